// Every screen of the driver's samples, in each language and on four shapes of window, looked over as a player reads
// it: no text lies under another element's picture, no two texts or icons lie over each other, and a tip stands in
// front of every dialog and clear of every title.
#include <map>

#include "client/client.h"
#include "client/heroes/game_module.h"
#include "client/start/mod_menu.h"
#include "client/tips/common_tip.h"
#include "drive/objects.h"
#include "drive/samples.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui_stack/ui_stack.h"
#include "support/scenario_test.h"

namespace Drive {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

// Of the smaller of the two, so that a touch of outlines or a corner's glow is no fault.
constexpr float kTextShare = 0.12f;
constexpr float kIconShare = 0.3f;
// Canvas units: a picture at most this large on either side is an icon.
constexpr float kIconSize = 200;
constexpr float kHidden = 0.05f;  // Alpha.

struct Shape {
  int Width, Height;
};

struct Piece {
  SceneObject* Object;
  Rect Drawn;  // In the UI world, cut to the masks above it.
  int Order;   // Later is in front.
  bool IsText, IsIcon;
};

float Area(const Rect& rect) { return rect.size.x * rect.size.y; }

float SharedShare(const Rect& a, const Rect& b) {
  const float smaller = std::min(Area(a), Area(b));
  return smaller > 0 ? Area(a.Intersection(b)) / smaller : 0;
}

bool IsAncestor(const SceneObject& older, const SceneObject* object) {
  for (; object; object = object->Parent()) {
    if (object == &older) return true;
  }
  return false;
}

// Canvas units: the pieces of a widget no larger than this, such as a cell with its marks or a button with its lock,
// are drawn over each other on purpose. A fault lies between two widgets, or between a widget and the screen's own.
constexpr float kWidgetSize = 400;

const SceneObject* CommonAncestor(const SceneObject& a, const SceneObject& b) {
  for (const SceneObject* above = a.Parent(); above; above = above->Parent()) {
    if (IsAncestor(*above, &b)) return above;
  }
  return nullptr;
}

// Two pictures side by side in one object, such as a badge's frame and its icon, are one design too.
bool AreOneWidget(const SceneObject& a, const SceneObject& b) {
  if (a.Parent() == b.Parent()) return true;
  const SceneObject* widget = CommonAncestor(a, b);
  while (widget && (widget->Size().x <= 0 || widget->Size().y <= 0)) widget = widget->Parent();
  return widget && widget->Size().x <= kWidgetSize && widget->Size().y <= kWidgetSize;
}

// Rays and glows are light: what lies under them stays readable.
bool IsLight(const Image& image) {
  const std::string& name = image.Sprite->Name;
  return image.Additive || name.ends_with("Rays") || name.ends_with("Glow");
}

// The order of drawing: canvases back to front, and within one its tree, parents first.
std::map<const SceneObject*, int> DrawingOrder() {
  std::vector<Canvas*> canvases(Canvas::All().begin(), Canvas::All().end());
  std::ranges::sort(canvases, [](const Canvas* a, const Canvas* b) { return b->IsInFrontOf(*a); });
  std::map<const SceneObject*, int> order;
  int next = 0;
  std::function<void(SceneObject&)> walk = [&](SceneObject& object) {
    order[&object] = next++;
    for (const auto& child : object.Children()) {
      if (child->IsActive() && !FindRunning<Canvas>(*child)) walk(*child);
    }
  };
  for (Canvas* canvas : canvases) walk(canvas->Object());
  return order;
}

std::optional<Rect> VisibleRect(SceneObject& object, Rect rect) {
  for (SceneObject* above = object.Parent(); above; above = above->Parent()) {
    if (const CanvasGroup* group = FindRunning<CanvasGroup>(*above); group && group->Alpha < kHidden) return {};
    bool clips = false;
    ForEachRunning<CanvasElement>(*above, [&](const CanvasElement& element) { clips |= element.ClipsChildren(); });
    if (clips) rect = rect.Intersection(above->WorldRect());
  }
  if (Area(rect) <= 0) return {};
  return rect;
}

std::optional<Piece> PieceOf(SceneObject& object, const std::map<const SceneObject*, int>& order) {
  const auto place = order.find(&object);
  if (place == order.end()) return {};
  if (Text* text = FindRunning<Text>(object); text && !text->Value().empty() && text->Color.a > kHidden) {
    const Rect box = object.LocalRect();
    const Vec2 size = Vec2{std::min(text->TextSize().x, box.size.x), std::min(text->TextSize().y, box.size.y)};
    const Rect drawn{box.min + (box.size - size) * text->Style.Align, size};
    if (auto rect = VisibleRect(object, object.ToWorld().Bounds(drawn)))
      return Piece{&object, *rect, place->second, true};
  }
  if (const Image* image = FindRunning<Image>(object);
      image && image->Sprite && image->Color.a > kHidden && !IsLight(*image)) {
    const bool isIcon = object.Size().x <= kIconSize && object.Size().y <= kIconSize;
    if (auto rect = VisibleRect(object, object.WorldRect())) return Piece{&object, *rect, place->second, false, isIcon};
  }
  return {};
}

std::string Name(const SceneObject& object) {
  std::string path = object.Path();
  return path.substr(path.find("(Clone)") == std::string::npos ? 0 : path.find('/', path.find("(Clone)")) + 1);
}

// What a player would frown at on the screen that is on top, one line each.
std::vector<std::string> Overlaps(SceneObject& screen) {
  UpdateLayout();
  const auto order = DrawingOrder();
  std::vector<Piece> pieces;
  screen.ForEachInTree([&](SceneObject& object) {
    if (!object.IsActiveInScene()) return;
    if (auto piece = PieceOf(object, order)) pieces.push_back(*piece);
  });
  std::vector<std::string> found;
  for (const Piece& a : pieces) {
    for (const Piece& b : pieces) {
      if (a.Order >= b.Order || IsAncestor(*a.Object, b.Object) || !a.Drawn.Overlaps(b.Drawn)) continue;
      const float share = SharedShare(a.Drawn, b.Drawn);
      std::string_view kind;
      if (a.IsText && b.IsText && share > kTextShare) kind = "two texts overlap";
      if (AreOneWidget(*a.Object, *b.Object)) {
        // Its pictures are one design; its texts are still to be read.
      } else if (a.IsText && !b.IsText && Area(a.Drawn.Intersection(b.Drawn)) > kTextShare * Area(a.Drawn)) {
        kind = "a text lies under a picture";
      } else if (a.IsIcon && b.IsIcon && share > kIconShare) {
        kind = "two icons overlap";
      }
      if (!kind.empty()) found.push_back(fmt::format("{}: {} under {}", kind, Name(*a.Object), Name(*b.Object)));
    }
  }
  return found;
}

class LayoutSweepTest : public ScenarioTest, public testing::WithParamInterface<std::tuple<std::string, Shape>> {
 protected:
  // The tip is in front of every canvas of the screens, and covers none of their titles.
  void ExpectTipInFront(std::string_view where) {
    GameClient::ShowTip("UI_REDEEMCODEDIALOG_BTNOK");
    Play("wait 0.3");
    const SceneObject& tip = UI::CommonTip::Ins()->Object();
    const Canvas& tipCanvas = *FindRunning<Canvas>(tip);
    const SceneObject& menu = UI::ModMenu::Ins()->Object();
    for (const Canvas* canvas : Canvas::All()) {
      if (IsAncestor(menu, &canvas->Object())) {
        EXPECT_TRUE(tipCanvas.IsInFrontOf(*canvas))
            << "the tip is behind " << canvas->Object().Path() << " on " << where;
      }
    }
    for (const UI::TitleBand* title : UI::TitleBand::Shown()) {
      if (!title->Object().IsActiveInScene() || !IsAncestor(menu, &title->Object())) continue;
      EXPECT_FALSE(tip.WorldRect().Overlaps(title->Object().WorldRect()))
          << "the tip covers " << title->Object().Path() << " on " << where;
    }
  }
};

TEST_P(LayoutSweepTest, NothingIsDrawnOverWhatAPlayerMustRead) {
  const auto& [language, shape] = GetParam();
  options.Language = language;
  options.ScreenSize = {shape.Width, shape.Height};
  Reopen();
  driver->StartPastTutorial();
  const auto board = [] { return UI::ModMenu::Ins()->Top()->gameObject.Get(); };
  for (const char* page : {"MenuButton", "MenuButton (1)", "MenuButton (3)", "MenuButton (4)", "MenuButton (2)"}) {
    Play(fmt::format("tap MenuButtons/{}\nwait 1.2", page));
    EXPECT_THAT(Overlaps(*board()), testing::IsEmpty()) << "the page of " << page;
  }
  for (const std::string& path : ScreenTemplates()) {
    if (path.starts_with("Host/")) continue;  // The desktop's own sheets, which stand for the system's.
    SCOPED_TRACE(path);
    Play("open " + path + "\nwait 1.2");
    const VorqUI::UIGroup* top = UI::ModMenu::Ins()->Top();
    ASSERT_TRUE(top && top->gameObject);
    EXPECT_THAT(Overlaps(*top->gameObject), testing::IsEmpty());
    ExpectTipInFront(path);
    GameClient::Client::Ins()->Game->BackToNormal();
    Play("wait 0.1");
    TakeErrors();
  }
}

// The figures of a full line-up stand in staggered rows, so that a tag at one's feet lies near the head of the one
// behind: each tag keeps off every other figure's head, which is the upper part of its place, and off the other tags.
TEST_P(LayoutSweepTest, ALineUpsTagsKeepOffTheFacesOfTheNextRow) {
  constexpr float kHeadShare = 0.45f;  // Of a place's height, from its top.
  const auto& [language, shape] = GetParam();
  options.Language = language;
  options.ScreenSize = {shape.Width, shape.Height};
  Reopen();
  driver->StartPastTutorial();
  Play("open UI/BattleTeamBoard\nwait 0.6");
  UpdateLayout();
  std::vector<SceneObject*> places;
  for (const auto& place : FindAll("MyBattlePosItems").at(0)->Children()) places.push_back(place.get());
  ASSERT_EQ(places.size(), 6u);
  for (SceneObject* place : places) {
    const Rect tag = place->Find("Tag")->WorldRect();
    for (SceneObject* other : places) {
      if (other == place) continue;
      Rect head = other->WorldRect();
      head.min.y += head.size.y * (1 - kHeadShare);
      head.size.y *= kHeadShare;
      EXPECT_FALSE(tag.Overlaps(head)) << place->Name() << "'s tag lies over the head of " << other->Name();
      EXPECT_FALSE(tag.Overlaps(other->Find("Tag")->WorldRect())) << place->Name() << " and " << other->Name();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, LayoutSweepTest,
                         testing::Combine(testing::Values("en", "zh", "zht"),
                                          testing::Values(Shape{540, 960}, Shape{960, 540}, Shape{800, 800},
                                                          Shape{375, 812})),
                         [](const auto& info) {
                           const Shape shape = std::get<Shape>(info.param);
                           return fmt::format("{}_{}x{}", std::get<std::string>(info.param), shape.Width, shape.Height);
                         });

}  // namespace
}  // namespace Drive
