/*
 * Holds the rules of the floor's cells: which ones can be seen, and what each kind does when
 * entered. OnEnter usually only opens the cell's screen; the player's choice there calls a method
 * that pays, heals or harms and ends in OnExit, which marks the cell passed. Passing a cell is
 * what uncovers its neighbours. Hero health and the team live in the maze module, and the helpers
 * at the top change them there.
 */
#include "modes/maze/maze_cells.h"

#include <algorithm>
#include <cmath>

#include "client/bag/bag_module.h"
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "client/tips/show_tip.h"
#include "engine/core/log.h"
#include "modes/maze/maze_info.h"
#include "modes/maze/maze_module.h"
#include "modes/maze/maze_screens.h"

namespace GameClient {
namespace {

// Both are shares of the health that the hero has left.
constexpr float kSpaHealing = 0.3f;
constexpr float kEventWound = 0.05f;

MazeModule& Maze() { return *Client::Ins()->Maze; }

void Pay(const std::vector<ItemAmount>& rewards) { Client::Ins()->Bag->AddItemToBag(rewards); }

// Covers all of the player's heroes, in the maze team or not. Those at 0 are skipped, so healing
// does not revive them.
void HealTheWounded(float (*healed)(float health)) {
  for (const HeroPtr& hero : Client::Ins()->Game->HeroInfos) {
    const float health = Maze().GetHeroHpRate(hero->HeroInfoID);
    if (health > 0) Maze().SetHeroHP(healed(health), hero->HeroInfoID);
  }
}

// Takes the first hero in the player's list who has not fallen, even one outside the maze team.
// Does nothing when all have fallen.
void FellOneHero() {
  for (const HeroPtr& hero : Client::Ins()->Game->HeroInfos) {
    if (Maze().GetHeroHpRate(hero->HeroInfoID) == MazeModule::kFallen) continue;
    Maze().SetHeroHP(MazeModule::kFallen, hero->HeroInfoID);
    Maze().MyTeam.RemoveMember(hero);
    Maze().SaveMyTeam();
    return;
  }
}

// Looks only at the maze team and hurts the first member with health above 0. The loss is a share
// of what is left: 0.8 drops by 0.04 to 0.76, so this wound alone does not kill.
void HurtOneWoundedHero() {
  for (const HeroPtr& hero : Maze().MyTeam.Members()) {
    const float health = Maze().GetHeroHpRate(hero->HeroInfoID);
    if (health > 0) return Maze().SetHeroHP(health - kEventWound * health, hero->HeroInfoID);
  }
}

}  // namespace

// Empty cells start out passed and opened. The save keys hold only the position, as in 7IsPass, so
// floors share them and ClearData must wipe them between floors.
BaseMazeMapInfo::BaseMazeMapInfo(GameClient::MazeInfo& mazeInfo, int pos, MazeType type)
    : MazeInfo(mazeInfo),
      PosIndex(pos),
      Type(type),
      IsPass(fmt::format("{}IsPass", pos), type == MazeType::Empty),
      IsClicked(fmt::format("{}IsClicked", pos), type == MazeType::Empty) {}

// Positions count from 1, row by row: with three columns, x 1 and y 2 give 1 + 6 + 1 = 8.
int BaseMazeMapInfo::GetPosIndex(int x, int y) { return x + MazeInfo::kColumns * y + 1; }

std::vector<int> BaseMazeMapInfo::Neighbours(int pos) {
  const int x = (pos - 1) % MazeInfo::kColumns;
  const int y = (pos - 1) / MazeInfo::kColumns;
  // The raised middle column touches the side cells of its own row and the next; a side cell
  // touches the middle of its own row and the one before. With three columns and at least three
  // rows, cell 5 touches 4, 6, 8, 2, 7 and 9, while cell 4 touches 5, 7, 1 and 2. Places off the
  // grid are dropped below.
  const int slantedRow = x == 1 ? y + 1 : y - 1;
  const std::pair<int, int> around[] = {{x - 1, y}, {x + 1, y},          {x, y + 1},
                                        {x, y - 1}, {x - 1, slantedRow}, {x + 1, slantedRow}};
  std::vector<int> neighbours;
  for (const auto& [column, row] : around) {
    const bool isOnGrid = column >= 0 && column < MazeInfo::kColumns && row >= 0 && row < MazeInfo::kRows;
    if (isOnGrid) neighbours.push_back(GetPosIndex(column, row));
  }
  return neighbours;
}

bool BaseMazeMapInfo::CheckShow() const {
  // The first row is always in view, or there would be no way in.
  if (PosIndex <= MazeInfo::kColumns || IsPass) return true;
  return std::ranges::any_of(Neighbours(PosIndex),
                             [this](int pos) { return MazeInfo.MazeMapInfos.at(pos)->IsPass.Get(); });
}

void BaseMazeMapInfo::ClearData() {
  IsPass.Delete();
  IsClicked.Delete();
}

void EmptyMazeMapInfo::OnEnter() { Log::Info("EmptyMazeMap"); }

void EndMazeMapInfo::OnEnter() {
  if (IsPass) return;
  if (!MazeInfo.CanPass()) return Log::Info("Can't Enter Maze Boss.");
  Pay(MazeInfo.MapData->Rewards);
  // Set right after paying, so that a second tap cannot pay the floor's reward again.
  IsPass = true;
  MazeScreens::Get().ShowFloorReward(MazeInfo.MapData->Rewards, {*this, &EndMazeMapInfo::OnExit});
}

// Does not mark the cell, since OnEnter has done so already.
void EndMazeMapInfo::OnExit() { Maze().NowFloorPass(); }

void SpaMazeMapInfo::OnEnter() {
  if (CanEnter()) MazeScreens::Get().ShowCell(*this);
}

void SpaMazeMapInfo::NormalSpa() {
  // Health of 0.5 rises by 0.15 to 0.65, while 0.9 would reach 1.17 and is held at 1.
  HealTheWounded([](float health) { return std::min(1.0f, health + kSpaHealing * health); });
  ShowTip("GAMECLIENT_MAZE_SPAMAZEMAPINFO_NORMALSPA");
  OnExit();
}

void SpaMazeMapInfo::SuperSpa() {
  HealTheWounded([](float) { return MazeModule::kUntouched; });
  ShowTip("GAMECLIENT_MAZE_SPAMAZEMAPINFO_SUPERSPA");
  OnExit();
}

void RewardMazeMapInfo::OnInit() {
  MazeRewardData = Maze().GetMazeRewardData(MazeInfo.InitTeamMaxLevel, MazeInfo.Floor);
  // A missing row fails while the floor is being built, unlike the merchant's, which fails only on
  // entry.
  if (!MazeRewardData) throw std::runtime_error("MazeRewardData is null.");
}

void RewardMazeMapInfo::OnEnter() {
  if (CanEnter()) MazeScreens::Get().ShowCell(*this);
}

bool RewardMazeMapInfo::GetTreasureReward() {
  const MazeTreasures found = Maze().GetMazeTreasures(1, 1, 2);
  // Returning before OnExit leaves the cell unpassed, so the player can still take one of the
  // other rewards.
  if (found.empty()) return false;
  Maze().AddMyTreasure(found.front());
  OnExit();
  return true;
}

void RewardMazeMapInfo::GetNormalReward() {
  Pay(MazeRewardData->NormalRewards);
  OnExit();
}

void RewardMazeMapInfo::GetSuperReward() {
  Pay(MazeRewardData->SuperRewards);
  OnExit();
}

void BusinessManMazeMapInfo::OnInit() { MazeTravelData = Maze().GetMazeTravelData(MazeInfo.InitTeamMaxLevel); }

void BusinessManMazeMapInfo::OnEnter() {
  if (!MazeTravelData) throw std::runtime_error("table MazeTravel has no goods for this level");
  if (CanEnter()) MazeScreens::Get().ShowCell(*this);
}

// Steps from the full price to 0.5, then down by tenths to 0.1, where it stays. The step is not
// saved, so a rebuilt cell asks the full price again.
float BusinessManMazeMapInfo::AddDiscount() {
  if (!IsMaxDiscount()) ++discountIndex;
  return Discount();
}

int BusinessManMazeMapInfo::PriceOf(const ShopItemAmount& offer) const {
  // Rounds up, so a price above 0 never becomes free: 5 at a discount of 0.1 is 0.5 and costs 1.
  return static_cast<int>(std::ceil(Discount() * static_cast<float>(offer.Price)));
}

void RandomEventMazeMapInfo::OnInit() { MazeRandomEventData = Maze().GetMazeRandomEventData(); }

void RandomEventMazeMapInfo::OnEnter() {
  if (CanEnter()) MazeScreens::Get().ShowCell(*this);
}

void RandomEventMazeMapInfo::GetReward() {
  switch (MazeRandomEventData->Type) {
    case MazeRandomEventType::Reward:
      Pay(MazeRandomEventData->Rewards);
      break;
    case MazeRandomEventType::DeadOne:
      FellOneHero();
      ShowTip("GAMECLIENT_MAZE_RANDOMEVENTMAZEMAPINFO_GETREWARD");
      break;
    case MazeRandomEventType::Hp:
      HurtOneWoundedHero();
      ShowTip("GAMECLIENT_MAZE_RANDOMEVENTMAZEMAPINFO_GETREWARD_1");
      break;
  }
  // The cell counts as passed whatever the event did, even when it found no hero to harm.
  OnExit();
}

}  // namespace GameClient
