// Every text of every screen that takes more than one line, in each language on a phone, with its breaks: for a
// reader to go through. No button's label wraps. Set EMBERLINE_LINE_BREAKS to a file's path to have them written
// there.
#include <fstream>
#include <regex>

#include "client/client.h"
#include "client/heroes/game_module.h"
#include "drive/objects.h"
#include "drive/samples.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/localisation/localized_util.h"
#include "support/scenario_test.h"

namespace Drive {
namespace {

using namespace GameClient;
namespace fs = std::filesystem;

// The label of a button of the kit: named so, on the button or on the row of its face.
bool IsButtonLabel(const Engine::SceneObject& object) {
  if (object.Name() != "Label") return false;
  const Engine::SceneObject* above = object.Parent();
  for (int level = 0; above && level < 2; ++level, above = above->Parent()) {
    if (above->GetComponent<Engine::Button>()) return true;
  }
  return false;
}

class LineBreaksSweepTest : public ScenarioTest, public testing::WithParamInterface<std::string> {
 protected:
  void Start() {
    Reopen();
    driver->StartPastTutorial();
  }

  // Writes down each text of the screen that takes more than one line, and checks the labels of its buttons.
  void Read(const std::string& where) {
    Play("wait 0.3");
    for (Engine::SceneObject* object : ActiveUiObjects()) {
      Engine::Text* text = object->GetComponent<Engine::Text>();
      if (!text || text->Value().empty()) continue;
      const std::vector<Engine::Text::Line> lines = text->Lines();
      if (IsButtonLabel(*object)) {
        EXPECT_EQ(lines.size(), 1u) << object->Path() << " on " << where << ": " << ShownText(*text);
        EXPECT_GE(text->DrawnSize(), text->Style.MinSize) << object->Path() << " on " << where;
      }
      if (lines.size() > 1) found.push_back(fmt::format("{} | {} | {}", where, object->Path(), ShownText(*text)));
    }
  }

  std::vector<std::string> found;
};

TEST_P(LineBreaksSweepTest, EveryTextOfMoreThanOneLineIsWrittenOutAndNoLabelWraps) {
  options.Language = GetParam();
  options.ScreenSize = {540, 960};
  Start();
  for (const char* item : {"MenuButton", "MenuButton (1)", "MenuButton (3)", "MenuButton (4)", "MenuButton (2)"}) {
    Play(fmt::format("tap MenuButtons/{}\nwait 0.5", item));
    Read(item);
  }
  for (const std::string& path : ScreenTemplates()) {
    SCOPED_TRACE(path);
    const std::string screen = fs::path(path).filename();
    Play("open " + path);
    Read(screen);
    Client::Ins()->Game->BackToNormal();
    Play("wait 0.1");
    if (screen != "GameBoard" && IsShown(screen)) Start();
  }
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  // Every language has texts that wrap; none would mean that the sweep saw no screen.
  EXPECT_THAT(found, testing::Not(testing::IsEmpty()));

  if (const char* file = std::getenv("EMBERLINE_LINE_BREAKS")) {
    std::ofstream out(fmt::format("{}.{}", file, GetParam()));
    for (const std::string& line : found) out << line << '\n';
  }
}

// Also the buttons that no sample shows: each coloured button of every template, its label laid out in the room that
// the button leaves it, at the label's size and down to the smallest readable one, on one line.
TEST_P(LineBreaksSweepTest, EveryButtonLabelOfEveryTemplateFitsOnOneLine) {
  options.Language = GetParam();
  Start();
  const std::regex button(R"(<(Green|Blue|Plum|Red|Yellow|Text)Button\b([^>]*)>)");
  const std::regex attribute(R"re(\b(key|size|font|icon)="([^"]*)")re");
  const std::regex argument(R"(\{\d[^}]*\})");
  int labels = 0;
  for (const auto& file : fs::recursive_directory_iterator(TestContentDir() / "resources")) {
    if (file.path().extension() != ".xml" || file.path().parent_path().filename() == "Kit") continue;
    std::ifstream in(file.path());
    const std::string xml{std::istreambuf_iterator<char>(in), {}};
    for (std::sregex_iterator use(xml.begin(), xml.end(), button), end; use != end; ++use) {
      std::map<std::string, std::string> given;
      const std::string attributes = (*use)[2];
      for (std::sregex_iterator found(attributes.begin(), attributes.end(), attribute), last; found != last; ++found)
        given[(*found)[1]] = (*found)[2];
      // A key that a widget passes on is checked where the widget is used.
      if (given["key"].empty() || given["key"].find("${") != std::string::npos || !given["icon"].empty()) continue;
      float width = 380, height = 120;
      if (!given["size"].empty()) std::sscanf(given["size"].c_str(), "%f %f", &width, &height);
      if (width <= 0) continue;  // It fills a row, whose width the screen decides.
      Engine::TextStyle style;
      style.Size = given["font"].empty() ? 44 : std::stof(given["font"]);
      style.MinSize = std::min(style.Size, 28.0f);
      style.Wrap = false;
      const std::string text = std::regex_replace(VorqPlugin::LocalizedUtil::T(given["key"]), argument, "99");
      Engine::TextLayout layout;
      layout.Build(text, style, {width - 40, height - 24});
      EXPECT_TRUE(layout.Fits()) << file.path().filename() << " " << given["key"] << ": \"" << text << "\" in " << width
                                 << " x " << height;
      ++labels;
    }
  }
  EXPECT_GT(labels, 40);
}

INSTANTIATE_TEST_SUITE_P(, LineBreaksSweepTest, testing::Values("en", "zh", "zht"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Drive
