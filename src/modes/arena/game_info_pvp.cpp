/*
 * Runs the arena battle from the spawning of both sides to the result. Init spawns the player's
 * heroes and the rivals that PVPModule has prepared, so the match must be made before it. The
 * result goes back to PVPModule, and the exit drops the buff.
 */
#include "modes/arena/game_info_pvp.h"

#include "battle/figures/components.h"
#include "battle/maps/map_manager.h"
#include "client/client.h"
#include "client/defines.h"
#include "client/heroes/game_module.h"
#include "modes/arena/pvp_module.h"

namespace Game {
namespace {

constexpr Vec2 kCampCorner{3.2f, -5};
constexpr Vec2 kCampSize{2.4f, 6};

PVPModule& Arena() { return *Client::Ins()->PVP; }

// The rivals stand in even files on the right of the field, about twice as many in a file as there are files.
Vec3 RivalPosition(int index, int count) {
  // For 10 rivals, sqrt(10) / 2 is 1.58, which gives 2 files of 5. Index 3 gets the cell {1.5,
  // 1.5} and stands at x = 5, y = -3.2. A count of 0 would divide by zero, but the loop in
  // InitEnemies then makes no call.
  const int files = static_cast<int>(std::ceil(std::sqrt(count) / 2));
  const int perFile = (count + files - 1) / files;
  const Vec2 cell{index % files + 0.5f, index / files + 0.5f};
  return {kCampCorner + kCampSize * cell / Vec2(files, perFile), 0};
}

}  // namespace

GameInfoPVP::GameInfoPVP() : GameInfoTimed(Defines::PVPTime) {}

void GameInfoPVP::Init() {
  GameInfoTimed::Init();
  SpawnHeros(Client::Ins()->Game->HeroInfos);
  SpawnEnemyFigures(Arena().AIHeros);
  MapManager::Ins()->ShowPVPMap();
}

void GameInfoPVP::InitHeros() {
  for (const auto& hero : MyTeam.Members()) {
    Rally(*hero);
    if (Arena().NowBuff) Arena().NowBuff->Affect(*hero);
    // Comes after the buff, which may have raised HP but leaves MaxHP as it was.
    hero->health->MaxHP = hero->health->HP;
  }
}

void GameInfoPVP::InitEnemies() {
  const int count = static_cast<int>(EnemyTeam.Members().size());
  for (int i = 0; i < count; ++i) {
    Character& rival = *EnemyTeam.Members()[i];
    // Pairs by index, so the enemy team must keep the order of AITempInfos.
    const HeroInfo& model = *Arena().AITempInfos.at(i);
    Deploy(rival, RivalPosition(i, count));
    rival.HeroInfo->SetAttr(model.NowAttr * Arena().AIAttrRate, model.ExtraAttr * Arena().AIAttrRate);
    SendIn(rival);
    rival.animation->SetDirection(MoveDirection::Left);
  }
}

void GameInfoPVP::OnEnd(bool isWin) {
  PlayVictory(isWin);
  Arena().GameEnd(isWin);
}

Stage GameInfoPVP::DrawnStage() const {
  return {.Bounds = Rect::Between({-6.2f, -9.3f}, {6.2f, 0.9f}), .InRanks = true};
}

void GameInfoPVP::OnGameExit() {
  GameInfoTimed::OnGameExit();
  Arena().ClearPVPBuff();
}

}  // namespace Game
