// The one damage formula. It changes nobody's health: the caller applies the result.
#pragma once

#include "battle/figures/character.h"

namespace Game {

// The kinds of floating number.
enum class DamageType { Normal, Critical, Dodge, Cure };

namespace DamageHelper {

// The rating that stands for 100%.
constexpr float kFullRating = 1888;

// 0 for a miss. `isDedog` lets the target dodge, `isCritical` allows a critical strike, which ignores armour.
int DamageCalc(const Character& maker, const Character& target, int attack, bool isDedog, bool isCritical,
               bool isShowHUD);

// A critical strike, without any roll.
int DamageCalcMustCritical(const Character& maker, const Character& target, int attack, bool isShowHUD);

}  // namespace DamageHelper
}  // namespace Game
