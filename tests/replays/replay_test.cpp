// Plays each folder of tests/replays: a fault once mended, kept as the taps that showed it and the values that must
// hold at their end. README.md there says how to add one.
#include <filesystem>
#include <fstream>

#include "engine/core/strings.h"
#include "engine/time/wall_clock.h"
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

std::vector<std::string> Replays() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(EMBERLINE_REPLAYS_DIR)) {
    if (entry.is_directory()) names.push_back(entry.path().filename());
  }
  std::ranges::sort(names);
  return names;
}

class ReplayTest : public ScenarioTest, public testing::WithParamInterface<std::string> {
 protected:
  fs::path Folder() const { return fs::path(EMBERLINE_REPLAYS_DIR) / GetParam(); }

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

  // `KEY=VALUE` or `KEY PATH=VALUE` for a saved value, `shown PATH` and `hidden PATH` for what is on the screen.
  void CheckExpectations() {
    int checks = 0;
    const std::string text = ReadAll(Folder() / "expect");
    for (const std::string_view line : Split(text, '\n')) {
      const std::string_view trimmed = Trim(line);
      if (trimmed.empty() || trimmed.starts_with('#')) continue;
      ++checks;
      SCOPED_TRACE(trimmed);
      if (trimmed.starts_with("shown ")) {
        EXPECT_TRUE(IsShown(Trim(trimmed.substr(6))));
      } else if (trimmed.starts_with("hidden ")) {
        EXPECT_FALSE(IsShown(Trim(trimmed.substr(7))));
      } else if (const size_t equals = trimmed.find('='); equals != std::string_view::npos) {
        EXPECT_EQ(SavedValue(Trim(trimmed.substr(0, equals))), trimmed.substr(equals + 1));
      } else {
        ADD_FAILURE() << "neither KEY=VALUE, KEY PATH=VALUE, shown PATH nor hidden PATH";
      }
    }
    EXPECT_GT(checks, 0) << "a replay without expectations cannot fail";
  }
};

TEST_P(ReplayTest, KeepsItsFaultMended) {
  const std::string script = ReadAll(Folder() / "script");
  ASSERT_FALSE(script.empty()) << "no script in " << Folder();
  const bool pastTutorial = ApplyOptions();
  Reopen();
  // The saved values come first; the game starts at the first line that is none.
  std::string saved, played;
  for (const std::string_view line : Split(script, '\n')) {
    const std::string_view trimmed = Trim(line);
    const bool isSaving = trimmed.empty() || trimmed.starts_with('#') || trimmed.starts_with("set ");
    (played.empty() && isSaving ? saved : played).append(line).push_back('\n');
  }
  Play(saved);
  if (pastTutorial) driver->StartPastTutorial();
  Play(played);
  CheckExpectations();
}

INSTANTIATE_TEST_SUITE_P(, ReplayTest, testing::ValuesIn(Replays()), [](const auto& info) {
  std::string name = info.param;
  std::ranges::replace(name, '-', '_');
  return name;
});

}  // namespace
}  // namespace Drive
