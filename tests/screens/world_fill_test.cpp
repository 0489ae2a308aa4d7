// The world behind the screens reaches every edge of the fitted game, on every shape of screen and in every battle.
#include <set>

#include "battle/game_info_base.h"
#include "battle/game_manager.h"
#include "battle/maps/map_manager.h"
#include "battle/maps/map_tile.h"
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "client/maps/map_data.h"
#include "client/util/utility.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/runtime.h"
#include "modes/arena/pvp_module.h"
#include "modes/maze/battle_maze_map_info.h"
#include "modes/maze/maze_info.h"
#include "modes/maze/maze_module.h"
#include "modes/pve/pve_module.h"
#include "support/scenario_test.h"

namespace Drive {
namespace {

using namespace Game;
using namespace GameClient;
using Shape = std::pair<int, int>;

constexpr Vec2 kTallest{1125, 2436};
constexpr float kWidest = 3.0f / 4;
constexpr std::array kArenaMaps{3001, 3002, 3003, 3004, 3005};

GameManager& Director() { return *GameManager::Ins(); }
MazeModule& Maze() { return *Client::Ins()->Maze; }

class WorldFill : public ScenarioTest {
 protected:
  void Open(Shape shape) {
    options.ScreenSize = {shape.first, shape.second};
    Reopen();
    Play("set NowHookMapID 1021");
    driver->StartPastTutorial();
  }

  // Worked out here from the shape alone: the screen, cut down to the tallest and the widest shapes that the game
  // allows, in its middle.
  Rect ExpectedGameArea() const {
    const Vec2 screen = options.ScreenSize;
    const float pixelsPerUnit = std::min(screen.x / kReferenceCanvas.x, screen.y / kReferenceCanvas.y);
    const Vec2 canvas = screen / pixelsPerUnit;
    const Vec2 area =
        Vec2{std::min(canvas.x, canvas.y * kWidest), std::min(canvas.y, canvas.x * kTallest.y / kTallest.x)};
    return {(screen - area * pixelsPerUnit) / 2.0f, area * pixelsPerUnit};
  }

  // The pixels of the game area where nothing of the world is drawn, with the screens taken away.
  int UnfilledPixels(const std::string& what) {
    const std::string file = (dataDir.Path() / "world.png").string();
    Camera* screens = Utility::UICamera();
    screens->SetEnabled(false);
    Play("shot " + file);
    screens->SetEnabled(true);
    const auto shot = Bitmap::Load(file);
    if (!shot) throw std::runtime_error("no picture of " + what);
    if (shot->Width != options.ScreenSize.x || shot->Height != options.ScreenSize.y)
      throw std::runtime_error(fmt::format("picture {}x{}", shot->Width, shot->Height));
    const Rect area = ExpectedGameArea();
    int unfilled = 0;
    // A pixel in from each edge, for the rounding of the bars.
    for (int y = static_cast<int>(area.min.y) + 1; y < static_cast<int>(area.Max().y) - 1; ++y) {
      for (int x = static_cast<int>(area.min.x) + 1; x < static_cast<int>(area.Max().x) - 1; ++x) {
        const uint8_t* pixel = &shot->Pixels[shot->Offset(x, y)];
        unfilled += pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0;
      }
    }
    return unfilled;
  }

  void ExpectFilled(const std::string& what) {
    Play("wait 0.5");
    SCOPED_TRACE(fmt::format("{} on map {}", what, MapManager::Ins()->NowMap->MapID));
    EXPECT_EQ(UnfilledPixels(what), 0);
  }

  void Start(GameMode mode) {
    Director().CreateGame(GameMode::Normal);
    Director().CreateGame(mode);
  }
};

class WorldFillTest : public WorldFill, public testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override { Open(GetParam()); }
};

TEST_F(WorldFill, AWindowMadeWiderHasItsRoadCentredAgain) {
  Open({540, 960});
  Client::Ins()->Game->SetNowHookMapID(1001);
  Start(GameMode::Normal);
  ExpectFilled("the narrow window");
  for (const Vec2 screen : {Vec2{2048, 2048}, Vec2{1280, 720}, Vec2{540, 960}}) {
    Runtime::Get().SetScreen(screen);
    options.ScreenSize = screen;
    ExpectFilled(fmt::format("the window made {}x{}", screen.x, screen.y));
  }
}

TEST_P(WorldFillTest, TheWorldFillsTheGameInEveryBattle) {
  GameModule& heroes = *Client::Ins()->Game;
  Client::Ins()->PVE->NowPveMapData = *Client::Ins()->PVE->PVEMapDatas.begin();
  const auto firstCell = [](MazeType type) {
    for (const auto& cell : Maze().NowMazeInfo->MazeMapInfos) {
      if (cell->Type == type) return cell.get();
    }
    throw std::runtime_error("the floor has no such cell");
  };
  Maze().MyTeam.AddMember(heroes.HeroInfos.front());

  // Each land of a chapter's maps slides its road to a node of its own, and lends its sky to a boss's lair.
  for (const auto& map : heroes.GetChapterMaps(1)) {
    heroes.SetNowHookMapID(map->MapID);
    Start(GameMode::Normal);
    ExpectFilled("the idle battle");
    Start(GameMode::Boss);
    ExpectFilled("the chapter's boss");
  }
  Start(GameMode::Pve);
  ExpectFilled("the trials");
  for (const MazeType cell : {MazeType::BattleNormal, MazeType::Boss}) {
    Maze().NowBattleMazeMapInfo = dynamic_cast<BattleMazeMapInfo&>(*firstCell(cell));
    Start(GameMode::MazeBattle);
    ExpectFilled(cell == MazeType::Boss ? "the maze's boss" : "a maze battle");
  }
  // The arena draws its field.
  std::set<int> seen;
  for (int tries = 0; tries < 100 && seen.size() < kArenaMaps.size(); ++tries) {
    Client::Ins()->PVP->InitMatch();
    Start(GameMode::Pvp);
    if (seen.insert(MapManager::Ins()->NowMap->MapID).second) ExpectFilled("the arena");
  }
  EXPECT_EQ(seen, std::set<int>(kArenaMaps.begin(), kArenaMaps.end()));
}

// The reference; a phone's tallest and one beyond it; a tablet's widest and one beyond it; a television.
INSTANTIATE_TEST_SUITE_P(, WorldFillTest,
                         testing::Values(Shape{540, 960}, Shape{1125, 2436}, Shape{1080, 2640}, Shape{768, 1024},
                                         Shape{2048, 2048}, Shape{1280, 720}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

}  // namespace
}  // namespace Drive
