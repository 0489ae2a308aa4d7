// A figure with all its components, for sources that use several of them.
#pragma once

#include "battle/figures/character_ai.h"
#include "battle/figures/character_animation.h"
#include "battle/figures/character_attack.h"
#include "battle/figures/character_health.h"
#include "battle/figures/character_move.h"
#include "battle/figures/character_skill.h"
#include "battle/figures/character_state.h"
