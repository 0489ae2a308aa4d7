// Every text of every screen that takes more than one line, in each language on a phone, with its breaks: for a
// reader to go through. No button's label wraps. Set EMBERLINE_LINE_BREAKS to a file's path to have them written
// there.
#include <fstream>

#include "client/client.h"
#include "client/heroes/game_module.h"
#include "drive/objects.h"
#include "drive/samples.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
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

INSTANTIATE_TEST_SUITE_P(, LineBreaksSweepTest, testing::Values("en", "zh", "zht"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Drive
