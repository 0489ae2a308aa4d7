#include "battle/clutter.h"

#include "battle/game_info_base.h"
#include "battle/game_manager.h"

namespace Game {
namespace {

constexpr int kMostEffects = 80;
constexpr int kMostHUDTexts = 40;

}  // namespace

bool HasRoomForEffect() { return GameManager::Ins()->EffectPool->SpawnedCount() < kMostEffects; }

bool HasRoomForHUDText() {
  // The pool also holds a health bar for each figure.
  const GameInfoBase* battle = GameManager::GameInfo();
  const int bars = battle ? static_cast<int>(battle->AllCharacters.size()) : 0;
  return GameManager::Ins()->HUDPool->SpawnedCount() < bars + kMostHUDTexts;
}

}  // namespace Game
