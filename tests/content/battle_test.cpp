/*
 * Checks the shipped figures and maps against what a battle needs: animations, a strike that ends,
 * maps under their own numbers and places for both sides.
 */
#include "support/battle_test.h"

#include "battle/maps/map_manager.h"
#include "battle/maps/pos_manager.h"
#include "engine/animation/skeleton.h"

namespace Game {
namespace {

using BattleContentTest = BattleTest;

TEST_F(BattleContentTest, EveryFigureHasItsAnimationsAndStrikesWithSomethingThatLands) {
  for (const auto& data : Heroes().HeroDatas) {
    SCOPED_TRACE(data->Name);
    const Character& figure = Director().SpawnCharacter(std::make_shared<HeroInfo>(1, data), true);
    for (const std::string name : {"idle", "move", "atk", "show", "die", "win", data->SkillAnimation.c_str()}) {
      EXPECT_TRUE(figure.animation->animatiorController->HasAnimation(name)) << name;
    }
    StandStill({{0, 0}}, {{5, 1}});
    // A separate copy of the slot, so that the strike can be bound to the two standing fighters
    // rather than to the spawned figure.
    SkillSlot strike = figure.attack->AttackSkill;
    strike.Init(&Hero(0), &Enemy(0));
    strike.Spawn();
    EXPECT_EQ(Director().SkillsPool->SpawnedCount(), 1);
    RunSeconds(1);
    // Within a second the strike must have gone back to the pool; one that never lands would still
    // be counted here.
    EXPECT_EQ(Director().SkillsPool->SpawnedCount(), 0);
  }
}

TEST_F(BattleContentTest, EveryMapLoadsUnderItsOwnNumberAndEverySideHasSixPlaces) {
  for (const int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 3001, 3002, 3003, 3004, 3005}) {
    MapManager::Ins()->ShowMap(id);
    EXPECT_EQ(MapManager::Ins()->NowMap->MapID, id);
    // The maps 1 to 5 carry five positions each, the others none.
    EXPECT_EQ(MapManager::Ins()->NowMap->MapPos.size(), id <= 5 ? 5u : 0u);
  }
  const PosManager& field = *PosManager::Ins();
  for (const auto& points : {field.hookHeroPos, field.hookEnemyPos, field.battleHeroPos, field.battleEnemyPos,
                             field.bossHeroPos, field.bossEnemyPos}) {
    EXPECT_EQ(points.size(), 6u);
  }
}

}  // namespace
}  // namespace Game
