/*
 * Plays sounds through the real audio manager into a device that only takes notes, then compares
 * the notes with what should be audible. Volumes are set on the two players, and Restart shows
 * which of them were saved.
 */
#include "client/audio/audio_manager.h"
#include "engine/assets/template.h"
#include "engine/ui/raycast.h"
#include "host/video_network.h"
#include "support/client_test.h"

namespace UI {
namespace {

using testing::ElementsAre;

// A null clip stands for silence and is noted as an empty path.
struct RecordingSpeakers : AudioDevice {
  void PlayOnce(const Asset<AudioClip>& clip, float) override { effects.push_back(clip->Path); }
  void PlayLoop(const Asset<AudioClip>& clip) override { music = clip ? clip->Path : ""; }
  void SetLoopVolume(float volume) override { musicVolume = volume; }

  std::vector<std::string> effects;
  std::string music;
  float musicVolume = 0;
};

class AudioTest : public ClientTest {
 protected:
  // The device must be in place before AudioManager is created, since background music starts
  // without any request from a test.
  void InstallPorts() override {
    AudioDevice::Install(std::make_unique<RecordingSpeakers>());
    Resources::Require<Template>("AudioManager")->Instantiate();
  }

  static RecordingSpeakers& Heard() { return static_cast<RecordingSpeakers&>(AudioDevice::Get()); }
  static AudioPlayer& Music() { return *AudioManager::Ins()->MusicPlayer; }
  static AudioPlayer& Effects() { return *AudioManager::Ins()->SfxPlayer; }
};

// The click at volume zero leaves no trace, nor does a path without a clip. AutoAudioBtn replaces
// the usual click sound with its own.
TEST_F(AudioTest, ButtonsAndTriggersSoundUnlessMuted) {
  SceneObject& button = Build("<Object><Button/></Object>");
  Effects().SetVol(0);
  SendClick(button);
  Effects().SetVol(1);
  SendClick(button);
  SendClick(Build(R"(<Object><PlaySfxOnEnable clip="Audio/win"/><AutoAudioBtn AudioClipPath="Audio/card"/></Object>)"));
  AudioManager::PlaySfx("Audio/nothing");
  EXPECT_THAT(Heard().effects, ElementsAre("Audio/btndown", "Audio/win", "Audio/card"));
}

TEST_F(AudioTest, EachPlayerRemembersItsVolumeAndMusicWaitsToBeUnmuted) {
  EXPECT_EQ(Heard().music, "Audio/bg");
  Music().SetVol(0);
  Restart();
  EXPECT_EQ(Effects().Vol(), 1);
  AudioManager::PlayMusic("Audio/pvp");
  EXPECT_EQ(Heard().music, "");
  Music().SetVol(1);
  EXPECT_EQ(Heard().music, "Audio/pvp");
}

// At full volume the video mutes the music and pvp is no longer the track afterwards; at 0.5 it
// plays on.
TEST_F(AudioTest, AVideoSilencesOnlyFullMusicAndNeverSavesThat) {
  for (const auto& [volume, during] : {std::pair{0.5f, 0.5f}, {1.0f, 0.0f}}) {
    Music().SetVol(volume);
    AudioManager::PlayMusic("Audio/pvp");
    Player().ShowVideo({});
    RunSeconds(1);
    EXPECT_EQ(Heard().musicVolume, during);
    // Together with the second above, this ends 0.2 seconds after the video.
    RunSeconds(Host::VideoNetwork::VideoSeconds - 0.8);
    EXPECT_EQ(Heard().musicVolume, volume);
    EXPECT_EQ(Heard().music == "Audio/pvp", volume < 1);
  }
  // Restarting in mid-video must bring back 1, not the temporary zero.
  Player().ShowVideo({});
  RunSeconds(1);
  Restart();
  EXPECT_EQ(Music().Vol(), 1);
}

}  // namespace
}  // namespace UI
