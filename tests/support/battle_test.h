// The fixture for battles: the real client and the game scene, with the idle battle running, and a recorder in place of
// the screens.
#pragma once

#include "battle/battle_screens.h"
#include "battle/figures/components.h"
#include "battle/game_info_base.h"
#include "battle/game_manager.h"
#include "support/client_test.h"

namespace Game {

class BattleTest : public ClientTest {
 protected:
  struct Screens : BattleScreens {
    std::optional<int> HookingMapItem() override { return hookingNode; }
    void ShowBossWin(const RowPtr<MapData>& wonMap, bool isFirstWin) override {
      shown.push_back((isFirstWin ? "first win " : "win ") + std::to_string(wonMap->MapID));
    }
    void ShowBossLose() override { shown.push_back("lose"); }

    std::optional<int> hookingNode;
    std::vector<std::string> shown;
  };

  void SetUp() override;
  void InstallPorts() override;
  // Needed again after Restart().
  void LoadGameScene();

  static GameManager& Director() { return *GameManager::Existing(); }
  static GameInfoBase& Battle() { return *GameManager::GameInfo(); }
  static Character& Hero(int index) { return *Battle().MyTeam.Members().at(index); }
  static Character& Enemy(int index) { return *Battle().EnemyTeam.Members().at(index); }

  // False when that many seconds pass first.
  bool RunUntil(const std::function<bool()>& condition, double seconds);

  // Replaces the battle with one in which figures stand at these places and do nothing until told to. Each is of level
  // 1 and no element that matters, with 1000 health, 100 attack and no defences or ratings. Nothing ends that battle.
  // A `leader` takes the first hero's place, with the values of its own record.
  void StandStill(const std::vector<Vec2>& heroes, const std::vector<Vec2>& enemies, HeroPtr leader = nullptr);

  Screens* screens = nullptr;
};

}  // namespace Game
