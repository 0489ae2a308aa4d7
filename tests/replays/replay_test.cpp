// Plays each folder of tests/replays: a fault once mended, kept as the taps that showed it, the digest of the game's
// state after each of them, and the values that must hold at their end. README.md there says how to add one.
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "drive/objects.h"
#include "drive/pinned_machine.h"
#include "engine/core/strings.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/text.h"
#include "framework/json/json.h"
#include "framework/save_store/player_prefs_aes.h"
#include "support/scenario_test.h"

namespace Drive {
namespace {

namespace fs = std::filesystem;
using namespace Engine;

std::string ReadAll(const fs::path& path) {
  std::ifstream file(path);
  if (!file) return {};
  return {std::istreambuf_iterator<char>(file), {}};
}

// Set, the replays write down their digests instead of checking them.
constexpr const char* kRecordVariable = "EMBERLINE_RECORD_DIGESTS";

// The game's state after one line of a script, by the line's number from 1.
struct Step {
  int Line = 0;
  std::string Digest;

  bool operator==(const Step&) const = default;
};

// One step a line: its number and its digest.
std::vector<Step> ReadSteps(const fs::path& file) {
  std::vector<Step> steps;
  std::ifstream in(file);
  for (Step step; in >> step.Line >> step.Digest;) steps.push_back(step);
  return steps;
}

void WriteSteps(const fs::path& file, const std::vector<Step>& steps) {
  std::ofstream out(file);
  for (const Step& step : steps) out << step.Line << ' ' << step.Digest << '\n';
}

// The first step where `played` parts from `recorded`; none when they agree throughout.
std::optional<size_t> FirstDifference(const std::vector<Step>& recorded, const std::vector<Step>& played) {
  const auto [mine, theirs] = std::ranges::mismatch(played, recorded);
  if (mine == played.end() && theirs == recorded.end()) return std::nullopt;
  return mine - played.begin();
}

std::vector<std::string> Replays() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(EMBERLINE_REPLAYS_DIR)) {
    if (entry.is_directory()) names.push_back(entry.path().filename());
  }
  std::ranges::sort(names);
  return names;
}

class ReplayPlay : public ScenarioTest {
 protected:
  // Plays the lines from `first` on, one at a time, and notes the digest after each. `isOnCourse` hears each step as
  // it is played, and ends the play by saying no.
  std::vector<Step> PlaySteps(const std::vector<std::string_view>& lines, size_t first,
                              const std::function<bool(const Step&)>& isOnCourse = {}) {
    std::vector<Step> steps;
    for (size_t index = first; index < lines.size(); ++index) {
      const std::string_view line = Trim(lines[index]);
      if (line.empty() || line.starts_with('#')) continue;
      Play(line);
      steps.push_back({static_cast<int>(index + 1), StateDigest()});
      if (isOnCourse && !isOnCourse(steps.back())) break;
    }
    return steps;
  }

  // The saved values come first; the game starts at the first line that is none. Returns that line's index.
  size_t PlaySavedValues(const std::vector<std::string_view>& lines) {
    size_t first = 0;
    for (; first < lines.size(); ++first) {
      const std::string_view line = Trim(lines[first]);
      if (!line.empty() && !line.starts_with('#') && !line.starts_with("set ")) break;
      Play(line);
    }
    return first;
  }

  fs::path Folder() const { return fs::path(EMBERLINE_REPLAYS_DIR) / name; }

  std::vector<std::string_view> Lines() {
    script = ReadAll(Folder() / "script");
    return Split(script, '\n');
  }

  // From a new game: the folder's options, then its saved values, then its other lines one at a time.
  std::vector<Step> PlayReplay(const std::vector<std::string_view>& lines,
                               const std::function<bool(const Step&)>& isOnCourse = {}) {
    const bool pastTutorial = ApplyOptions();
    Reopen();
    const size_t first = PlaySavedValues(lines);
    if (pastTutorial) driver->StartPastTutorial();
    return PlaySteps(lines, first, isOnCourse);
  }

  // One option a line: past-tutorial, tv, seed N, now TIME, lang LANG, size WxH.
  bool ApplyOptions() {
    bool pastTutorial = false;
    const std::string text = ReadAll(Folder() / "options");
    for (const std::string_view line : Split(text, '\n')) {
      const std::string_view trimmed = Trim(line);
      const size_t space = trimmed.find(' ');
      const std::string_view name = trimmed.substr(0, space);
      const std::string value(space == std::string_view::npos ? "" : Trim(trimmed.substr(space)));
      if (name.empty() || name.starts_with('#')) continue;
      if (name == "past-tutorial") {
        pastTutorial = true;
      } else if (name == "tv") {
        options.Television = true;
      } else if (name == "seed") {
        options.Seed = std::stoull(value);
      } else if (name == "now") {
        options.UnixTime = WallClock::FromLocal(DateTime::Parse(value).value());
      } else if (name == "lang") {
        options.Language = value;
      } else if (name == "size") {
        options.ScreenSize = {std::stof(value), std::stof(value.substr(value.find('x') + 1))};
      } else {
        ADD_FAILURE() << "unknown option " << name;
      }
    }
    return pastTutorial;
  }

  // KEY, or KEY and a path into the saved JSON text, such as "Heros_0 Level".
  static std::string SavedValue(std::string_view keyAndPath) {
    const size_t space = keyAndPath.find(' ');
    const std::string text = VorqPlugin::PlayerPrefsAES::GetString(std::string(keyAndPath.substr(0, space)));
    if (space == std::string_view::npos) return text;
    const VorqPlugin::JObject record = VorqPlugin::JObject::OptParse(text);
    const VorqPlugin::JToken found = record.Get(Trim(keyAndPath.substr(space)));
    return found.IsValue() ? found.OptString() : found.ToString();
  }

  // `KEY=VALUE` or `KEY PATH=VALUE` for a saved value; `shown PATH`, `hidden PATH` and `text PATH=TEXT` for what is on
  // the screen.
  void CheckExpectations() {
    int checks = 0;
    const std::string text = ReadAll(Folder() / "expect");
    for (const std::string_view line : Split(text, '\n')) {
      const std::string_view trimmed = Trim(line);
      if (trimmed.empty() || trimmed.starts_with('#')) continue;
      ++checks;
      SCOPED_TRACE(trimmed);
      if (trimmed.starts_with("text ")) {
        const std::string_view check = Trim(trimmed.substr(5));
        const size_t equals = check.find('=');
        EXPECT_EQ(TextAt(Trim(check.substr(0, equals))), check.substr(equals + 1));
      } else if (trimmed.starts_with("shown ")) {
        EXPECT_TRUE(IsShown(Trim(trimmed.substr(6))));
      } else if (trimmed.starts_with("hidden ")) {
        EXPECT_FALSE(IsShown(Trim(trimmed.substr(7))));
      } else if (const size_t equals = trimmed.find('='); equals != std::string_view::npos) {
        EXPECT_EQ(SavedValue(Trim(trimmed.substr(0, equals))), trimmed.substr(equals + 1));
      } else {
        ADD_FAILURE() << "neither KEY=VALUE, KEY PATH=VALUE, shown PATH, hidden PATH nor text PATH=TEXT";
      }
    }
    EXPECT_GT(checks, 0) << "a replay without expectations cannot fail";
  }

  // The folder's name.
  std::string name;
  std::string script;
};

class ReplayTest : public ReplayPlay, public testing::WithParamInterface<std::string> {
 protected:
  ReplayTest() { name = GetParam(); }
};

TEST_P(ReplayTest, KeepsItsFaultMended) {
  const std::vector<std::string_view> lines = Lines();
  ASSERT_FALSE(script.empty()) << "no script in " << Folder();
  const fs::path digests = Folder() / "digests";
  const std::vector<Step> recorded = ReadSteps(digests);
  const bool isRecording = std::getenv(kRecordVariable) != nullptr;
  // Play stops at the first step that parts from the recording: the steps after it only follow it, and may fail for
  // want of what it should have shown.
  size_t step = 0;
  const std::vector<Step> played = PlayReplay(lines, [&](const Step& reached) {
    return isRecording || (step < recorded.size() && recorded[step++] == reached);
  });
  if (isRecording) {
    WriteSteps(digests, played);
  } else if (recorded.empty() && !played.empty()) {
    FAIL() << "no digests in " << Folder() << ": record them with " << kRecordVariable << "=1";
  } else if (const std::optional<size_t> differs = FirstDifference(recorded, played)) {
    const int line = *differs < played.size() ? played[*differs].Line : recorded[*differs].Line;
    FAIL() << "play first parts from its recording after line " << line << ": \"" << Trim(lines.at(line - 1))
           << "\". Where the change is meant, record the digests again with " << kRecordVariable << "=1";
  }
  CheckExpectations();
}

using ReplayStepsTest = ReplayPlay;

// The same play from the same start twice gives the same digests; a fault planted at one step is found at that step,
// and not at the end, while new wording is no fault.
TEST_F(ReplayStepsTest, APlayThatPartsFromItsRecordingIsFoundAtTheStepWhereItParts) {
  const std::vector<std::string_view> lines = Split("wait 1\ntap Settings\nwait 0.4\nback\nwait 2\ntap Settings", '\n');
  const auto playFromNew = [&](const std::function<bool(const Step&)>& afterStep) {
    const TempDir data;
    options.DataDir = data.Path();
    Reopen();
    driver->StartPastTutorial();
    std::vector<Step> steps = PlaySteps(lines, 0, afterStep);
    driver.reset();
    return steps;
  };
  const std::vector<Step> recorded = playFromNew({});
  ASSERT_EQ(recorded.size(), 6u);
  EXPECT_EQ(FirstDifference(recorded, playFromNew({})), std::nullopt);

  struct Plant {
    const char* Fault;
    std::function<void()> Make;
    std::optional<size_t> FoundAt;
  };
  const Plant plants[] = {
      // A value that no rule writes, as a faulty rule would change a balance.
      {"a saved value", [] { Preferences::SetString("Planted", "a coin too many"); }, 3},
      {"an object shown that should not be", [] { ActiveUiObjects().back()->SetActive(false); }, 3},
      // As a new translation would have it.
      {"every text worded anew",
       [] {
         for (SceneObject* object : ActiveUiObjects()) {
           if (Text* text = object->GetComponent<Text>()) text->SetText("");
         }
       },
       std::nullopt},
  };
  for (const Plant& plant : plants) {
    const std::vector<Step> played = playFromNew([&](const Step& step) {
      if (step.Line >= 3 && (step.Line == 3 || !plant.FoundAt)) plant.Make();
      return true;
    });
    EXPECT_EQ(FirstDifference(recorded, played), plant.FoundAt) << plant.Fault;
  }
}

// Another machine has another device identifier, locale and time zone. The driver and the tests start by pinning
// the last two, and the game plays on the device that they give it, so that none of them reaches its state.
TEST_F(ReplayStepsTest, AReplayGivesOneDigestOnAnyMachine) {
  struct Machine {
    const char* DeviceId;  // Empty for the one that the engine makes from this machine's.
    const char* Zone;
    const char* Locale;
  };
  const Machine machines[] = {{"0123456789abcdef", "UTC0", "C.UTF-8"},
                              {"", "Pacific/Chatham", "de_DE.UTF-8"},
                              {"fedcba9876543210", "America/St_Johns", "zh_TW.UTF-8"}};
  name = "only-time-away-is-offered-as-time-away";
  const std::vector<std::string_view> lines = Lines();
  const std::vector<Step> recorded = ReadSteps(Folder() / "digests");
  ASSERT_FALSE(recorded.empty());
  for (const Machine& machine : machines) {
    SCOPED_TRACE(machine.Zone);
    setenv("TZ", machine.Zone, 1);
    setenv("LANG", machine.Locale, 1);
    setenv("LC_ALL", machine.Locale, 1);
    tzset();
    std::setlocale(LC_ALL, "");  // Where the machine has that locale.
    PinTheMachine();
    const TempDir data;
    options.DataDir = data.Path();
    options.UnixTime = WallClock::FromLocal({2027, 1, 4, 12});
    options.DeviceId = machine.DeviceId;
    EXPECT_EQ(PlayReplay(lines), recorded);
    driver.reset();
  }
}

INSTANTIATE_TEST_SUITE_P(, ReplayTest, testing::ValuesIn(Replays()), [](const auto& info) {
  std::string name = info.param;
  std::ranges::replace(name, '-', '_');
  return name;
});

}  // namespace
}  // namespace Drive
