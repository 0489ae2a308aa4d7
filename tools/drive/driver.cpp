/*
 * Turns one line of script into a call on the game. Run splits off the first word, looks it up in
 * a table, and for commands that need the game starts it first and draws the scene afterwards.
 * Most of those commands feed Input and then step frames of 1/60 second, so waiting is counted in
 * frames and not in real time. The application is built in the constructor but started on first
 * need, which lets a script change the save beforehand. Restart puts a new application in its
 * place while the Driver lives on.
 */
#include "drive/driver.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <stdexcept>

#include "client/start/loading_bg.h"
#include "drive/objects.h"
#include "drive/samples.h"
#include "engine/assets/parse.h"
#include "engine/core/log.h"
#include "engine/leftovers.h"
#include "engine/render/drawable.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/sdl/window.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/input.h"
#include "engine/ui/raycast.h"
#include "framework/save_store/player_prefs_aes.h"
#include "framework/save_store/saved.h"

namespace Drive {
namespace {

using namespace Engine;
using VorqPlugin::PlayerPrefsAES;

constexpr float kPatience = 10;  // Seconds.
constexpr int kPressFrames = 2;
constexpr int kDragFrames = 15;
constexpr int kOpeningFrames = 45;  // Enough for a screen's entrance.

// The first word and the rest.
std::pair<std::string_view, std::string_view> TakeWord(std::string_view text) {
  // Without a blank the search gives npos, and min turns that into the whole length: "back" yields
  // "back" and an empty rest.
  const std::size_t end = std::min(text.find_first_of(" \t"), text.size());
  return {text.substr(0, end), Trim(text.substr(end))};
}

// Scripts measure from the top left, as a screenshot does.
std::vector<Vec2> ParsePoints(std::string_view text, std::size_t count) {
  const auto numbers = Parsed<std::vector<float>>(text);
  if (numbers.size() != 2 * count) throw std::invalid_argument(fmt::format("needs {} numbers", 2 * count));
  std::vector<Vec2> points;
  for (std::size_t i = 0; i < numbers.size(); i += 2) {
    // The engine's y grows upwards, so it is flipped: on a screen 1920 high, a script's y of 100
    // becomes 1820.
    points.emplace_back(numbers[i], Runtime::Get().ScreenSize().y - numbers[i + 1]);
  }
  return points;
}

bool IsStartingUp() {
  const auto* loading = World::Get().Top().GetComponentInChildren<UI::LoadingBG>();
  return loading && loading->IsRunning();
}

long ResidentKilobytes() {
  long pages = 0;
  // The second field of statm is the resident size, so the second read overwrites the first. It
  // counts pages: with pages of 4096 bytes, each adds 4 kB.
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

// The seed is read from the member, since runOptions has been moved from by then. This relies on
// options being declared before monkeyRandom.
Driver::Driver(RuntimeOptions runOptions, std::function<void(std::string_view)> print)
    : options(std::move(runOptions)), print(std::move(print)), monkeyRandom(options.Seed.value_or(0)) {
  game.emplace(options);
}

Driver::~Driver() { EndGame(); }

void Driver::EndGame() {
  // What was left alive can be told only once the game is destroyed, so the reset comes first.
  game.reset();
  if (const Leftovers& leftovers = LastRunLeftovers(); !leftovers.IsEmpty()) {
    Log::Error("The game left alive {}", leftovers.Describe());
  }
}

void Driver::Run(std::string_view line) {
  enum class Takes { Nothing, Something, Either };
  struct Command {
    std::string_view Name;
    void (Driver::*Do)(Argument);
    Takes Argument;
    bool NeedsGame = true;
  };
  static constexpr Command kCommands[] = {
      {"set", &Driver::Set, Takes::Something, false}, {"get", &Driver::Get, Takes::Something, false},
      {"wait", &Driver::Wait, Takes::Something},      {"skip", &Driver::Skip, Takes::Something},
      {"tap", &Driver::Tap, Takes::Something},        {"tap-at", &Driver::TapAt, Takes::Something},
      {"drag", &Driver::Drag, Takes::Something},      {"type", &Driver::Type, Takes::Either},
      {"back", &Driver::Back, Takes::Nothing},        {"guide", &Driver::Guide, Takes::Nothing},
      {"open", &Driver::Open, Takes::Either},         {"tree", &Driver::Tree, Takes::Nothing},
      {"shot", &Driver::Shot, Takes::Something},      {"monkey", &Driver::Monkey, Takes::Something},
      {"restart", &Driver::Restart, Takes::Either},   {"stats", &Driver::Stats, Takes::Nothing},
      {"digest", &Driver::Digest, Takes::Nothing},
  };

  const auto [name, argument] = TakeWord(Trim(line));
  // Blank lines and comments return before Start, so they leave the game unstarted.
  if (name.empty() || name.starts_with('#')) return;
  const Command* command = std::ranges::find(kCommands, name, &Command::Name);
  if (command == std::end(kCommands)) throw std::invalid_argument("there is no such command");
  if (command->Argument == Takes::Nothing && !argument.empty()) throw std::invalid_argument("takes no argument");
  if (command->Argument == Takes::Something && argument.empty()) throw std::invalid_argument("needs an argument");

  // Commands marked false in the table skip this, so "set" can fill the save before the game's
  // first frame.
  if (command->NeedsGame) Start();
  (this->*command->Do)(argument);
  if (command->NeedsGame) Draw();
}

void Driver::Start() {
  // The flag is set before the call, so a start that throws is not tried again.
  if (std::exchange(isStarted, true)) return;
  game->Start();
  RunFrames(2);
}

void Driver::StartPastTutorial() {
  // Writes flags such as ShopGuideIsEnd before Start, so that they are in the save when the game
  // begins.
  for (const char* guide : {"Shop", "FightBoss", "Task", "FastHook", "HeroEquip", "HeroGrade", "HookReward"}) {
    VorqPlugin::WriteSaved(fmt::format("{}GuideIsEnd", guide), true);
  }
  Start();
  AwaitStartUp();
}

void Driver::AwaitStartUp() {
  if (!RunUntil([] { return !IsStartingUp(); }, kPatience)) throw std::runtime_error("the game did not start up");
}

void Driver::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    game->Runtime().Step(1.0 / kFramesPerSecond);
    // Goes by the game's frame number and not by i, so many short runs in a row still draw once in
    // 60 frames.
    if (Time::Frame() % kFramesPerSecond == 0) Draw();
  }
}

bool Driver::RunUntil(const std::function<bool()>& isDone, float seconds) {
  for (int frame = 0; !isDone(); ++frame) {
    // The test comes before this limit: 10 seconds allow 600 frames and 601 tests, and 0 seconds
    // still allow one test.
    if (frame >= seconds * kFramesPerSecond) return false;
    RunFrames(1);
  }
  return true;
}

void Driver::Draw() { DrawScene(drawList); }

void Driver::Press(Vec2 pixel) {
  Input::PointerDown(pixel);
  RunFrames(kPressFrames);
  Input::PointerUp(pixel);
  RunFrames(kPressFrames);
}

void Driver::Set(Argument keyAndValue) {
  const auto [key, value] = TakeWord(keyAndValue);
  PlayerPrefsAES::SetString(key, value);
}

void Driver::Get(Argument key) { print(fmt::format("{}={}", key, PlayerPrefsAES::GetString(key))); }

void Driver::Wait(Argument seconds) {
  constexpr float kLongest = 30 * kSecondsPerDay;
  const float length = Parsed<float>(seconds);
  if (length < 0 || length > kLongest) throw std::invalid_argument("cannot wait that long");
  // 30 days are 155,520,000 frames. That fits an int but is past 2^24, where a float no longer
  // holds every whole number, hence the double.
  RunFrames(static_cast<int>(std::lround(double{length} * kFramesPerSecond)));
}

void Driver::Skip(Argument seconds) { WallClock::Advance(Parsed<int>(seconds)); }

void Driver::Tap(Argument path) {
  Input::AllowRepeatOfTap();  // It names its object, so it is meant however soon it comes.
  Press(FindTapPoint(path));
}

void Driver::TapAt(Argument point) { Press(ParsePoints(point, 1)[0]); }

void Driver::Drag(Argument points) {
  const auto ends = ParsePoints(points, 2);
  Input::PointerDown(ends[0]);
  RunFrames(1);
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    // Frame 3 is a fifth of the way, and frame 15 is exactly the end point, so the pointer has
    // arrived a frame before it is released.
    Input::PointerMove(Lerp(ends[0], ends[1], static_cast<float>(frame) / kDragFrames));
    RunFrames(1);
  }
  Input::PointerUp(ends[1]);
  RunFrames(1);
}

void Driver::Type(Argument text) {
  if (!Input::TextEntry()) throw std::runtime_error("no field has the keyboard");
  Input::Type(text);
  Input::Edit(Input::EditKey::Enter);
  RunFrames(kPressFrames);
}

void Driver::Back(Argument) {
  Input::BackKey();
  RunFrames(kPressFrames);
}

void Driver::Guide(Argument) {
  std::optional<GuidePointer> pointer;
  // A guide that doesn't show within kPatience is printed and not thrown, so the script goes on.
  if (!RunUntil([&] { return (pointer = FindGuidePointer()).has_value(); }, kPatience)) return print("guide: none");
  Draw();
  print("guide: " + pointer->TargetPath);
  Input::AllowRepeatOfTap();
  Press(pointer->Pixel);
}

void Driver::Open(Argument path) {
  if (path.empty()) {
    for (const std::string& screen : ScreenTemplates()) print(screen);
    return;
  }
  // Samples count on a started game, so the loading screen must be gone first.
  AwaitStartUp();
  OpenSample(path);
  RunFrames(kOpeningFrames);
}

void Driver::Tree(Argument) {
  Draw();
  for (SceneObject* object : ActiveUiObjects()) print(Describe(*object));
}

void Driver::Shot(Argument file) {
  // The screen may have changed its size since the last picture.
  const Vec2 screen = game->Runtime().ScreenSize();
  if (!window || Vec2(window->PixelSize()) != screen)
    window = std::make_unique<Window>("Emberline", screen, Window::Kind::Offscreen);
  Draw();
  window->Capture(drawList).SavePng(std::string(file));
}

void Driver::Monkey(Argument count) {
  constexpr int kLongestPause = 30;  // Frames.
  const int taps = Parsed<int>(count);
  if (taps < 0) throw std::invalid_argument("the count is negative");
  for (int i = 0; i < taps; ++i) {
    // Targets are collected anew for each tap, since the last tap may have closed some. With none,
    // only the pause runs.
    if (const auto targets = CollectTapTargets(); !targets.empty()) Press(ScreenCentreOf(*monkeyRandom.Pick(targets)));
    RunFrames(monkeyRandom.Range(1, kLongestPause));
    Draw();
    if (game->Runtime().IsQuitRequested()) Restart({});
  }
}

void Driver::Restart(Argument secondsAway) {
  const int away = secondsAway.empty() ? 0 : Parsed<int>(secondsAway);
  if (away < 0) throw std::invalid_argument("cannot come back before leaving");
  options.UnixTime = WallClock::UnixSeconds() + away;
  // Or each run would draw the same heroes and goods as the one before.
  if (options.Seed) options.Seed = RandomGenerator(*options.Seed).Bits();
  // Emplace alone would also destroy the old game, but without the check for leftovers. The clock
  // has to be read before this, while the old game still runs.
  EndGame();
  game.emplace(options);
  isStarted = false;
  Start();
}

void Driver::Digest(Argument) { print("digest=" + StateDigest()); }

void Driver::Stats(Argument) {
  Draw();
  print(fmt::format("objects={}", World::Get().ObjectCount()));
  print(fmt::format("routines={}", Routines::Count()));
  print(fmt::format("tweens={}", Tweens::Count()));
  print(fmt::format("draw_calls={}", drawList.Batches().size()));
  print(fmt::format("rss_kb={}", ResidentKilobytes()));
}

}  // namespace Drive
