#include "engine/sdl/speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/log.h"
#include "engine/sdl/owned.h"

namespace Engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 24;
// A clip started again sooner than this would only be the same sound louder: six blows in one frame are heard as one.
constexpr Uint64 kShortestRepeatMs = 40;
constexpr int kFadeInMs = 400;
constexpr int kFadeOutMs = 250;
// The music's volume moves at most this fast, from silent to full, so that muting it makes no click.
constexpr float kVolumeRampMs = 120;
// A poll moves the volume no further than this much of the ramp, however late it comes: the card plays on between
// polls, and after a slow frame one long step would be the click the ramp is there to avoid. At sixty frames a second
// the glide takes twelve frames.
constexpr Uint64 kLongestRampStepMs = 10;

SDL_RWops* Stream(const AudioClip& clip) {
  return SDL_RWFromConstMem(clip.Bytes.data(), static_cast<int>(clip.Bytes.size()));
}

int MixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

class Speakers : public AudioDevice {
 public:
  Speakers() { Mix_AllocateChannels(kVoices); }

  ~Speakers() override {
    music.reset();
    effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void PlayOnce(const Asset<AudioClip>& clip, float volume) override {
    const auto [entry, isNew] = effects.try_emplace(clip);
    Effect& effect = entry->second;
    if (isNew) effect.samples.reset(Checked(Mix_LoadWAV_RW(Stream(*clip), SDL_TRUE), *clip));
    const Uint64 now = SDL_GetTicks64();
    const int voice = Mix_GroupAvailable(-1);
    if (!effect.samples || now < effect.notBefore || voice < 0) return;
    effect.notBefore = now + kShortestRepeatMs;
    Mix_Volume(voice, MixerVolume(volume));
    Mix_PlayChannel(voice, effect.samples.get(), 0);
  }

  // A loop cut off mid-wave clicks, so the old one fades out and the new one starts once it is silent.
  void PlayLoop(const Asset<AudioClip>& clip) override {
    nextClip = clip;
    isSwitching = true;
    if (Mix_PausedMusic() || heardVolume == 0) Mix_HaltMusic();  // It is silent already.
    if (!Mix_PlayingMusic()) return Poll();
    if (Mix_FadingMusic() != MIX_FADING_OUT) Mix_FadeOutMusic(kFadeOutMs);
  }

  void Poll() override {
    RampLoopVolume();
    if (!isSwitching || Mix_PlayingMusic()) return;
    isSwitching = false;
    music.reset();
    musicClip = std::exchange(nextClip, nullptr);
    if (musicClip) music.reset(Checked(Mix_LoadMUS_RW(Stream(*musicClip), SDL_TRUE), *musicClip));
    constexpr int kForever = -1;
    if (music) Mix_FadeInMusic(music.get(), kForever, kFadeInMs);
  }

  void SetLoopVolume(float volume) override { loopVolume = volume; }

  void SetPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

 private:
  void RampLoopVolume() {
    const Uint64 now = SDL_GetTicks64();
    const float step = static_cast<float>(std::min(now - lastPoll, kLongestRampStepMs)) / kVolumeRampMs;
    lastPoll = now;
    if (heardVolume == loopVolume) return;
    heardVolume =
        heardVolume < loopVolume ? std::min(loopVolume, heardVolume + step) : std::max(loopVolume, heardVolume - step);
    Mix_VolumeMusic(MixerVolume(heardVolume));
  }

  struct Effect {
    Owned<Mix_Chunk, Mix_FreeChunk> samples;
    Uint64 notBefore = 0;
  };

  template <class Sound>
  static Sound* Checked(Sound* sound, const AudioClip& clip) {
    if (!sound) Log::Error("{} cannot be played: {}", clip.Path, Mix_GetError());
    return sound;
  }

  std::map<Asset<AudioClip>, Effect> effects;
  Asset<AudioClip> musicClip;  // The music is unpacked from its bytes as it plays.
  Owned<Mix_Music, Mix_FreeMusic> music;
  Asset<AudioClip> nextClip;  // What follows the fade; null for silence.
  bool isSwitching = false;
  float loopVolume = 1;   // As asked for.
  float heardVolume = 1;  // On its way there.
  Uint64 lastPoll = 0;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSpeakers() {
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames) == 0) return std::make_unique<Speakers>();
  Log::Info("No sound: {}", Mix_GetError());
  return std::make_unique<AudioDevice>();
}

}  // namespace Engine
