// Every screen, in every language and window shape. A missing text, sprite or glyph, or a text that doesn't fit its
// box, is a logged error.
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "drive/objects.h"
#include "drive/samples.h"
#include "engine/ui/layout.h"
#include "support/scenario_test.h"

namespace Drive {
namespace {

using namespace GameClient;
using testing::IsEmpty;
namespace fs = std::filesystem;

struct Shape {
  int Width, Height;
  bool IsTelevision = false;
};

void PrintTo(const Shape& shape, std::ostream* out) {
  *out << shape.Width << "x" << shape.Height << (shape.IsTelevision ? " television" : "");
}

class EveryScreenTest : public ScenarioTest, public testing::WithParamInterface<std::tuple<std::string, Shape>> {
 protected:
  void Start() {
    Reopen();
    driver->StartPastTutorial();
  }

  // No row or column runs past its ends, as six hero cards did on a narrow phone: what lies past the edge can be
  // neither read nor reached.
  void ExpectRowsFit(std::string_view where) {
    constexpr float kTolerance = 1;  // units
    Play("wait 0.1");
    for (Engine::SceneObject* object : ActiveUiObjects()) {
      Engine::ForEachRunning<Engine::LineLayout>(*object, [&](const Engine::LineLayout& line) {
        EXPECT_LE(line.Overflow(), kTolerance) << object->Path() << " on " << where;
      });
    }
  }

  // The host's sheets, tips and the like are not on the stack, and only a new start takes them away.
  void ReturnToMainBoard(const std::string& screen) {
    Client::Ins()->Game->BackToNormal();
    Play("wait 0.1");
    if (screen != "GameBoard" && IsShown(screen)) Start();
  }
};

TEST_P(EveryScreenTest, OpensWithoutAnError) {
  const auto& [language, shape] = GetParam();
  options.Language = language;
  options.ScreenSize = {shape.Width, shape.Height};
  options.Television = shape.IsTelevision;
  Start();
  EXPECT_THAT(TakeErrors(), IsEmpty()) << "the start";

  for (const char* item : {"MenuButton", "MenuButton (1)", "MenuButton (3)", "MenuButton (4)", "MenuButton (2)"}) {
    Play(fmt::format("tap MenuButtons/{}\nwait 0.5", item));
    EXPECT_THAT(TakeErrors(), IsEmpty()) << "the page of " << item;
    ExpectRowsFit(item);
  }
  for (const std::string& path : ScreenTemplates()) {
    SCOPED_TRACE(path);
    const std::string screen = fs::path(path).filename();
    EXPECT_NO_THROW(Play("open " + path));
    EXPECT_TRUE(IsShown(screen));
    ExpectRowsFit(screen);
    ReturnToMainBoard(screen);
    EXPECT_THAT(TakeErrors(), IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryScreenTest,
                         testing::Combine(testing::Values("en", "zh", "zht"),
                                          testing::Values(Shape{540, 960}, Shape{450, 975}, Shape{768, 1024},
                                                          Shape{2048, 2048}, Shape{1280, 720},
                                                          Shape{1920, 1080, true})),
                         [](const auto& info) {
                           const Shape shape = std::get<Shape>(info.param);
                           return fmt::format("{}_{}x{}{}", std::get<std::string>(info.param), shape.Width,
                                              shape.Height, shape.IsTelevision ? "_tv" : "");
                         });

// Backdrops, cells and pages are seen through the screens that hold them.
TEST(ScreenSamples, EveryScreenTemplateHasOne) {
  std::vector<std::string> screens;
  for (const std::string folder : {"UI", "UI/Menu"}) {
    for (const auto& file : fs::directory_iterator(TestContentDir() / "resources" / folder)) {
      const std::string name = file.path().stem();
      const bool isPart = name.starts_with("AlphaBG") || name.ends_with("Item");
      if (file.path().extension() == ".xml" && !isPart) screens.push_back(folder + "/" + name);
    }
  }
  ASSERT_THAT(screens, testing::Contains("UI/GameBoard"));
  std::erase(screens, "UI/PrizeRewardItem");  // A card of the prize board.
  for (const std::string& sampled : ScreenTemplates()) std::erase(screens, sampled);
  EXPECT_THAT(screens, IsEmpty());
}

}  // namespace
}  // namespace Drive
