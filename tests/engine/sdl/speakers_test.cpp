#include "engine/sdl/speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "support/engine_test.h"
#include "support/patience.h"

namespace Engine {
namespace {

Asset<AudioClip> Clip(const std::string& name) {
  std::ifstream file(TestContentDir() / "resources/Audio" / (name + ".ogg"), std::ios::binary);
  return AudioClip::Decode({"Audio/" + name, {std::istreambuf_iterator<char>(file), {}}});
}

// SDL's disk driver writes what the card would play to a file, here as fast as it can.
std::vector<int16_t> Record(const std::filesystem::path& file, auto play) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  play(*OpenSpeakers());
  for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"}) unsetenv(name);
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(int16_t));
  return samples;
}

// How often the speakers are polled here; the game does it once a frame.
constexpr double kPollSeconds = 0.001;

// Polls the speakers until `isDone`, bounded in real time.
bool PlayUntil(AudioDevice& speakers, const std::function<bool()>& isDone) {
  return RunUntilInRealTime([&] { speakers.Poll(); }, kPollSeconds, isDone);
}

// Polls the speakers for `length` of real time, and on until the card has written that much sound more to `file`: on a
// busy machine its thread may have had little time meanwhile.
void Play(AudioDevice& speakers, const std::filesystem::path& file, RealTime length) {
  constexpr double kBytesPerSecond = 44100 * 2 * sizeof(int16_t);
  const auto bytes = [&] {
    std::error_code unknown;
    const uintmax_t size = std::filesystem::file_size(file, unknown);
    return unknown ? 0 : size;
  };
  const uintmax_t enough = bytes() + static_cast<uintmax_t>(kBytesPerSecond * length.count());
  RunForRealTime([&] { speakers.Poll(); }, kPollSeconds, length);
  EXPECT_TRUE(PlayUntil(speakers, [&] { return bytes() >= enough; })) << "the card wrote too little";
}

// The level just before the first silence after the music has begun. A loop cut off mid-wave ends at the level of
// the music, about 0.05.
double LevelBeforeFirstSilence(const std::vector<int16_t>& samples) {
  constexpr size_t kQuiet = 256, kBefore = 2048;
  size_t start = 0;
  while (start < samples.size() && samples[start] == 0) ++start;
  size_t zeros = 0, gap = start;
  for (; gap < samples.size() && zeros < kQuiet; ++gap) zeros = samples[gap] == 0 ? zeros + 1 : 0;
  if (gap == samples.size() || gap < start + kQuiet + kBefore) return 1;
  double energy = 0;
  for (size_t i = gap - kQuiet - kBefore; i < gap - kQuiet; ++i) energy += std::pow(samples[i] / 32768.0, 2);
  return std::sqrt(energy / kBefore);
}

class SpeakersTest : public testing::Test {
 protected:
  std::vector<int16_t> Record(auto play) {
    std::vector<int16_t> samples = Engine::Record(file, play);
    std::filesystem::remove(file);
    return samples;
  }
  void Play(AudioDevice& speakers, RealTime length) const { Engine::Play(speakers, file, length); }

  // Tests run side by side, each in a process of its own.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("emberline-speakers-" + std::to_string(getpid()) + "-" +
                                                testing::UnitTest::GetInstance()->current_test_info()->name() + ".raw");

  const Asset<AudioClip> town = Clip("bg"), arena = Clip("pvp");
};

TEST_F(SpeakersTest, ANewLoopFollowsTheOldOneWithoutAClick) {
  const std::vector<int16_t> samples = Record([&](AudioDevice& speakers) {
    speakers.PlayLoop(town);
    Play(speakers, RealTime(0.1));
    speakers.PlayLoop(arena);
    Play(speakers, RealTime(0.3));
  });
  EXPECT_LT(LevelBeforeFirstSilence(samples), 0.01);
}

TEST_F(SpeakersTest, MutingTheMusicMakesNoClick) {
  const std::vector<int16_t> samples = Record([&](AudioDevice& speakers) {
    speakers.PlayLoop(town);
    Play(speakers, RealTime(0.1));
    speakers.SetLoopVolume(0);
    // The volume glides down over as many polls as it takes; a busy machine polls less often.
    EXPECT_TRUE(PlayUntil(speakers, [] { return Mix_VolumeMusic(-1) == 0; }));
    Play(speakers, RealTime(0.3));
  });
  EXPECT_LT(LevelBeforeFirstSilence(samples), 0.01);
}

}  // namespace
}  // namespace Engine
