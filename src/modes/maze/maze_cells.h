// The cells of a maze floor. A cell is hidden until a neighbour is passed; then one tap opens it and the next enters
// it.
#pragma once

#include <array>
#include <vector>

#include "engine/core/handle.h"
#include "framework/save_store/saved.h"
#include "modes/maze/maze_data.h"

namespace GameClient {

class MazeInfo;

class BaseMazeMapInfo : public Tracked {
 public:
  BaseMazeMapInfo(GameClient::MazeInfo& mazeInfo, int pos, MazeType type);

  // Row 0 lies next to the start.
  static int GetPosIndex(int x, int y);
  // The grid cells that touch this one. The middle column stands half a row above the other two.
  static std::vector<int> Neighbours(int pos);

  virtual bool IsShow() const { return CheckShow(); }
  bool CheckShow() const;
  bool CanEnter() const { return IsShow() && !IsPass; }

  // Runs whenever the floor is built, which includes every start of the game.
  virtual void OnInit() {}
  virtual void OnEnter() {}
  virtual void OnExit() { IsPass = true; }
  virtual void ClearData();

  GameClient::MazeInfo& MazeInfo;
  const int PosIndex;
  const MazeType Type;
  Saved<bool> IsPass;
  Saved<bool> IsClicked;  // Opened, so that what it holds can be seen.
};

class EmptyMazeMapInfo : public BaseMazeMapInfo {
 public:
  using BaseMazeMapInfo::BaseMazeMapInfo;
  void OnInit() override { IsPass = true; }
  void OnEnter() override;
};

// A shut stall. Nothing passes it, so the way leads around.
class ShopMazeMapInfo : public BaseMazeMapInfo {
 public:
  using BaseMazeMapInfo::BaseMazeMapInfo;
};

class EndMazeMapInfo : public BaseMazeMapInfo {
 public:
  using BaseMazeMapInfo::BaseMazeMapInfo;
  bool IsShow() const override { return true; }
  void OnInit() override { IsClicked = true; }
  void OnEnter() override;
  // Moves on to the next floor, which is the end of this cell.
  void OnExit() override;
};

// Neither bath brings back the fallen.
class SpaMazeMapInfo : public BaseMazeMapInfo {
 public:
  using BaseMazeMapInfo::BaseMazeMapInfo;
  void OnEnter() override;
  void NormalSpa();
  void SuperSpa();
};

// Gives one of three things.
class RewardMazeMapInfo : public BaseMazeMapInfo {
 public:
  using BaseMazeMapInfo::BaseMazeMapInfo;
  void OnInit() override;
  void OnEnter() override;
  // False, and the cell stays, when there is no treasure that the player may take.
  bool GetTreasureReward();
  void GetNormalReward();
  void GetSuperReward();

  RowPtr<GameClient::MazeRewardData> MazeRewardData;
};

// The travelling merchant.
class BusinessManMazeMapInfo : public BaseMazeMapInfo {
 public:
  using BaseMazeMapInfo::BaseMazeMapInfo;
  void OnInit() override;
  void OnEnter() override;

  // The share of a price that is asked.
  float Discount() const { return discounts[discountIndex]; }
  bool IsMaxDiscount() const { return discountIndex + 1 == discounts.size(); }
  float AddDiscount();
  int PriceOf(const ShopItemAmount& offer) const;

  RowPtr<GameClient::MazeTravelData> MazeTravelData;

 private:
  static constexpr std::array discounts{1.0f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f};
  size_t discountIndex = 0;
};

class RandomEventMazeMapInfo : public BaseMazeMapInfo {
 public:
  using BaseMazeMapInfo::BaseMazeMapInfo;
  void OnInit() override;
  void OnEnter() override;
  // Lets the event happen, for better or worse.
  void GetReward();

  RowPtr<GameClient::MazeRandomEventData> MazeRandomEventData;
};

}  // namespace GameClient
