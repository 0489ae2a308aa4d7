// What the maze's rules ask of the screens.
#pragma once

#include <functional>
#include <vector>

#include "client/bag/item_data.h"
#include "client/port.h"
#include "engine/core/handle.h"

namespace GameClient {

class BattleMazeMapInfo;
class BusinessManMazeMapInfo;
class RandomEventMazeMapInfo;
class RewardMazeMapInfo;
class SpaMazeMapInfo;

class MazeScreens : public Port<MazeScreens> {
 public:
  // The dialog of a cell that has been entered.
  virtual void ShowCell(BattleMazeMapInfo& /*cell*/) {}
  virtual void ShowCell(BusinessManMazeMapInfo& /*cell*/) {}
  virtual void ShowCell(RandomEventMazeMapInfo& /*cell*/) {}
  virtual void ShowCell(RewardMazeMapInfo& /*cell*/) {}
  virtual void ShowCell(SpaMazeMapInfo& /*cell*/) {}

  virtual void ShowWin(const std::vector<ItemAmount>& /*rewards*/) {}
  virtual void ShowLose() {}
  virtual void OfferTreasures() {}
  virtual void ShowFloorReward(const std::vector<ItemAmount>& /*rewards*/, Bound<> /*onClose*/) {}

  virtual void ShowNewFloor() {}
  virtual void BackToMazeBoard() {}
};

}  // namespace GameClient
