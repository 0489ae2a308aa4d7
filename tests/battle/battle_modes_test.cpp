/*
 * Runs whole battles and checks what a player would notice: the waves of the idle battle, and the
 * start, outcome and aftermath of boss fights. The idle fixture waits for waves and their enemies,
 * while the boss fixture starts a fight and waits until a result screen is recorded in
 * screens->shown. Many checks count what the pools have handed out, because a figure returned
 * twice, late or not at all shows there first. Time limits sit just either side of a delay, so
 * they fail when it becomes shorter or longer.
 */
#include "battle/game_info_normal.h"
#include "battle/maps/map_manager.h"
#include "battle/maps/pos_manager.h"
#include "client/bonds/fetter_module.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "support/battle_test.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class IdleBattleTest : public BattleTest {
 protected:
  static int Waves() { return dynamic_cast<GameInfoNormal&>(Battle()).Waves; }
  bool WaitForEnemies() {
    return RunUntil([] { return Battle().EnemyTeam.IsAnyAlive(); }, 3.1);
  }
  bool WaitForWave(int wave) {
    // The limit grows with the number: 60 seconds for wave 1, 900 for wave 15.
    return RunUntil([&] { return Waves() == wave; }, 60.0 * wave);
  }
};

TEST_F(IdleBattleTest, WavesComeFromEachSideInTurnAndNeverHurtTheHeroes) {
  for (int wave = 1; wave <= 3; ++wave) {
    ASSERT_TRUE(WaitForWave(wave));
    // The wave is counted before its enemies appear: 2.9 seconds later the field must still be
    // empty, and WaitForEnemies then allows 3.1 more.
    RunSeconds(2.9);
    EXPECT_FALSE(Battle().EnemyTeam.IsAnyAlive());
    ASSERT_TRUE(WaitForEnemies());
    for (const auto& enemy : Battle().EnemyTeam.Members()) {
      // Odd waves come from the right, around x = 5, and even ones from the left, around x = -5.
      EXPECT_LE(Length(enemy->Position() - Vec3{wave % 2 ? 5 : -5, -6, 0}), 3);
    }
    EXPECT_EQ(Battle().AllCharacters.size(), Heroes().BattleTeam.Count() + Heroes().NowHookMapData()->EnemiesID.size());
    EXPECT_EQ(Hero(0).health->HP, Hero(0).health->MaxHP);
  }
}

TEST_F(IdleBattleTest, EveryHitTakesASixthOfAnEnemy) {
  ASSERT_TRUE(WaitForEnemies());
  // With 600 health a sixth is 100. The two hits below, one of a million and one against a dodge
  // of a million, must take 100 each: 600, 500, 400.
  Enemy(0).health->HP = Enemy(0).health->MaxHP = 600;
  Enemy(0).health->RealDamage(Hero(0), 1'000'000);
  Enemy(0).health->Dodge = 1'000'000;
  Enemy(0).health->Damage(Hero(0));
  EXPECT_EQ(Enemy(0).health->HP, 400);
}

TEST_F(IdleBattleTest, StartingItAgainOnTheSameMapStillBringsEnemies) {
  Director().CreateGame(GameMode::Normal);
  EXPECT_TRUE(WaitForEnemies());
}

TEST_F(IdleBattleTest, PausingStopsOnlyItsSkills) {
  Director().PauseFight(true);
  EXPECT_FALSE(Hero(0).skill->IsActive);
  EXPECT_TRUE(Hero(0).attack->IsActive);
  StandStill({{0, 0}}, {});
  // The same call after StandStill must leave the skills on, which ties the stop to the idle
  // battle.
  Director().PauseFight(true);
  EXPECT_TRUE(Hero(0).skill->IsActive);
}

TEST_F(IdleBattleTest, NothingPilesUpOverManyWaves) {
  ASSERT_TRUE(WaitForWave(15));
  // Counted after fifteen waves, so that what is made once and kept for reuse is already there.
  // Thirty waves later a fifth more is allowed; a leak in each wave would pass that.
  const int objects = World::Get().ObjectCount();
  ASSERT_TRUE(WaitForWave(45));
  // Brings the count to the gap before the enemies appear, when just the heroes should be out of
  // the pool.
  RunSeconds(2.9);
  EXPECT_LE(World::Get().ObjectCount(), objects * 1.2);
  EXPECT_LE(Routines::Count(), 10);
  EXPECT_EQ(Tweens::Count(), 0);
  EXPECT_EQ(Director().HerosPool->SpawnedCount(), Heroes().BattleTeam.Count());
}

TEST_F(IdleBattleTest, TheSameSeedGivesTheSameFight) {
  const auto play = [this] {
    Restart();
    LoadGameScene();
    RunSeconds(25);
    std::string state;
    for (const auto& figure : Battle().AllCharacters) {
      state += fmt::format("{} {} {}; ", figure->Position().x, figure->Position().y, figure->health->HP);
    }
    return state;
  };
  Restart();  // The second start of a save restocks the shop, which draws random numbers.
  const std::string first = play();
  EXPECT_EQ(play(), first);
  // A different seed must change the outcome; otherwise the equality above could hold because no
  // random number reaches the fight.
  ++*options.Seed;
  EXPECT_NE(play(), first);
}

TEST_F(IdleBattleTest, TheRoadSlidesToTheCurrentNodeAsFarAsItsEdgeAllows) {
  MapTile& map = *MapManager::Ins()->NowMap;
  // The first node lies at x = 1, so the road slides by -1 to centre it. The second would need a
  // slide of 40, which the edge of the road cuts short.
  map.MapPos = {{1, 0, 0}, {-40, 0, 0}};
  screens->hookingNode = 0;
  MapManager::Ins()->ShowHookMap(map.MapID);
  EXPECT_FLOAT_EQ(map.TopMap->Position().x, -1);
  screens->hookingNode = 1;
  MapManager::Ins()->ShowHookMap(map.MapID);
  EXPECT_NEAR(map.LeftTopBoard->Position().x, -6.75f, 0.001f);

  EXPECT_THAT([] { MapManager::Ins()->ShowMap(77); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("MapID: 77")));
  // The failed switch must leave the current map showing.
  EXPECT_TRUE(map.IsActive());
}

TEST_F(IdleBattleTest, AFigureOnAScreenNeverFights) {
  Character& figure = Director().SpawnBattleTeamCharacter(Hero(0).HeroInfo, 7);
  // Long enough for a figure with a working search or walk to have left its place; this one must
  // still stand idle at the origin.
  RunSeconds(5);
  EXPECT_NE(&figure, &Hero(0));
  EXPECT_EQ(figure.Position(), Vec3{0});
  EXPECT_EQ(figure.animation->animatiorController->Object().Layer(), Layer::UI);
  EXPECT_EQ(figure.animation->animatiorController->AnimationName(), "idle");
  EXPECT_EQ(figure.animation->SortingOrder(), 7);
  Director().DespawnBattleTeamCharacter(figure);
  EXPECT_EQ(Director().UIPool->SpawnedCount(), 0);
}

class BossBattleTest : public BattleTest {
 protected:
  void Begin() {
    Heroes().FightBoss();
    RunSeconds(0.25);
  }
  bool WaitForResult(double seconds) {
    return RunUntil([&] { return !screens->shown.empty(); }, seconds);
  }
};

TEST_F(BossBattleTest, TheStartersWinTheFirstMapAndMoveOn) {
  int passes = 0;
  GameModule::PassMainLevel.Register(&Director(), [&] { ++passes; });
  Begin();
  EXPECT_EQ(MapManager::Ins()->NowMap->MapID, 6);
  // A faster fight must not speed up what follows: the scale is back at 1 when the game ends, and
  // the result comes between 2.9 and 3.1 seconds later.
  Time::SetScale(1.5f);
  ASSERT_TRUE(RunUntil([] { return Battle().IsGameEnd; }, 60));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(WaitForResult(2.9));
  ASSERT_TRUE(WaitForResult(0.2));
  EXPECT_THAT(screens->shown, ElementsAre("first win 1001"));
  EXPECT_EQ(passes, 1);

  Heroes().BackToNormal();
  EXPECT_EQ(MapManager::Ins()->NowMap->MapID, 2);
  // What is out of the pool must be just what stands on the field, so no boss or fallen hero was
  // left behind.
  EXPECT_EQ(Director().HerosPool->SpawnedCount(), std::ssize(Battle().AllCharacters));
}

TEST_F(BossBattleTest, WinningTheLastMapStaysOnItAndIsAFirstWinOnlyOnce) {
  Heroes().SetNowHookMapID(Heroes().MaxMapID);
  for (int fight = 0; fight < 2; ++fight) {
    // The first win finishes the road, so the second fight begins with it done and is reported as
    // a plain win.
    EXPECT_EQ(Heroes().IsRoadDone(), fight > 0);
    Begin();
    for (const auto& enemy : Battle().EnemyTeam.Members()) enemy->health->Death();
    ASSERT_TRUE(RunUntil([&] { return std::ssize(screens->shown) > fight; }, 3.1));
    Heroes().BackToNormal();
    RunSeconds(0.5);
  }
  const std::string last = std::to_string(Heroes().MaxMapID);
  EXPECT_THAT(screens->shown, ElementsAre("first win " + last, "win " + last));
  EXPECT_EQ(Heroes().NowHookMapID(), Heroes().MaxMapID);
  EXPECT_TRUE(Heroes().IsMapPassed(Heroes().MaxMapID));
  EXPECT_EQ(Director().Mode, GameMode::Normal);
  EXPECT_EQ(Battle().EnemyTeam.Members().size(), 5u) << "the idle fight goes on at the last map, with its bosses";
}

TEST_F(BossBattleTest, BondsAndTheMapScaleTheFighters) {
  Heroes().SetNowHookMapID(1030);
  const MapData& map = *Heroes().NowHookMapData();
  const RowPtr<FetterData> bond = Client::Ins()->Fetter->GetFetterData(FetterType::Normal, 3);
  Client::Ins()->Fetter->MyFetters = Client::Ins()->Fetter->EnemyFetters = {bond};
  // Both sides hold the same bond, but the map's parameters apply to the enemies alone. Their
  // products are rounded down: 101 health times 1.5 would give 151.
  const Attr hero = Hero(0).HeroInfo->NowAttr * bond->AttrPercent;
  const Attr enemy = HeroInfo(map.EnemyLevel, Heroes().HeroDatas[map.EnemiesID[0]]).NowAttr * bond->AttrPercent;
  Begin();
  EXPECT_EQ(Hero(0).attack->Attack, hero.Attack);
  EXPECT_EQ(Enemy(0).health->MaxHP, std::floor(enemy.HP * map.HPParam));
  EXPECT_EQ(Enemy(0).attack->Attack, std::floor(enemy.Attack * map.AttackParam));
  EXPECT_EQ(Enemy(0).health->M_Armor, std::floor(enemy.M_Armor * map.ArmorParam));

  ASSERT_TRUE(WaitForResult(60));
  EXPECT_THAT(screens->shown, ElementsAre("lose"));
  EXPECT_EQ(Heroes().NowHookMapID(), 1030);
}

TEST_F(BossBattleTest, RunningOutOfTimeIsOneLossAndEachHeroDiesOnce) {
  Begin();
  int deaths = 0;
  // Listeners are added before the first death, so that the hero killed by hand is counted once
  // and a second death at the time limit would show.
  for (const auto& hero : Battle().MyTeam.Members())
    hero->health->OnDeath.Add(Director(), [&](Character&) { ++deaths; });
  Hero(0).health->Death();
  RunSeconds(2);
  Battle().LimitTime = 0.1f;
  // Longer than the wait for a result screen, so a second loss, if there were one, would be in the
  // list too.
  RunSeconds(6);
  EXPECT_EQ(deaths, Heroes().BattleTeam.Count());
  EXPECT_THAT(screens->shown, ElementsAre("lose"));
}

TEST_F(BossBattleTest, LeavingAtAnyMomentReturnsEverything) {
  // The moments are the very start, shortly after it, and deep in the fight with a hero just
  // killed, whose return to the pool may still be under way.
  for (const double seconds : {0.0, 0.3, 4.0}) {
    Heroes().FightBoss();
    RunSeconds(seconds);
    if (seconds > 1) Hero(0).health->Death();
    Director().CreateGame(GameMode::MazeBoss);
    EXPECT_EQ(GameManager::GameInfo(), nullptr);
    EXPECT_EQ(Director().HerosPool->SpawnedCount() + Director().SkillsPool->SpawnedCount(), 0);
    Heroes().BackToNormal();
    RunSeconds(2.5);  // Long enough for a stale return to the pool to show.
    EXPECT_TRUE(Hero(0).health->IsAlive());
    EXPECT_EQ(Director().HUDPool->SpawnedCount(), Heroes().BattleTeam.Count());
  }
}

}  // namespace
}  // namespace Game
