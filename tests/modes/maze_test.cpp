/*
 * Puts the maze through its rules on a real client: how cells touch and show, when the boss opens,
 * what springs, merchants and chests do, and what is kept over a restart or a change of day. The
 * helpers look everything up through the current client, since a restart makes new modules.
 * FieldHeroes writes a team with its carried health, a test acts on one cell or plays a fight, and
 * Healths reads the result back. MazeBattleTest adds a running battle that is entered from a cell
 * and won by killing the enemy team.
 */
#include "modes/maze/battle_maze_map_info.h"
#include "modes/maze/game_info_battle_maze.h"
#include "modes/maze/maze_info.h"
#include "modes/maze/maze_module.h"
#include "support/battle_test.h"

namespace Game {
namespace {

using namespace testing;

MazeModule& Maze() { return *Client::Ins()->Maze; }

BaseMazeMapInfo& CellAt(int pos) { return *Maze().NowMazeInfo->MazeMapInfos.at(pos); }

// Stops at the lowest position holding the type. A floor without that type ends in the exception
// of at(), not in an endless loop. The cast is unchecked, so Cell must be the class that belongs
// to the type.
template <class Cell>
Cell& First(MazeType type) {
  int pos = 0;
  while (CellAt(pos).Type != type) ++pos;
  return static_cast<Cell&>(CellAt(pos));
}

// Fills the maze team with the roster, and gives each hero its carried health.
void FieldHeroes(const std::vector<float>& healths) {
  GameModule& game = *Client::Ins()->Game;
  while (game.HeroInfos.size() < healths.size()) game.AddHero(2005, false);
  for (size_t i = 0; i < healths.size(); ++i) {
    Maze().MyTeam.AddMember(game.HeroInfos[i]);
    Maze().SetHeroHP(healths[i], game.HeroInfos[i]->HeroInfoID);
  }
}

// One rate for each hero of the whole roster, in the team or not: -1 is a hero without a wound, 0
// a fallen one, and anything between is the share of health left.
std::vector<float> Healths() {
  std::vector<float> healths;
  for (const HeroPtr& hero : Client::Ins()->Game->HeroInfos) healths.push_back(Maze().GetHeroHpRate(hero->HeroInfoID));
  return healths;
}

// Pointwise also compares the lengths, so an expected list must name every hero in the roster.
auto AreNear(const std::vector<float>& values) { return Pointwise(FloatNear(1e-4f), values); }

using MazeTest = ClientTest;

// Cells lie in rows of three, the middle one shifted towards the next row. So 4, at a side,
// touches 1 and 2 behind it but only 7 ahead, while 5, in the middle, touches only 2 behind but 7,
// 8 and 9 ahead. 22 and 23 are in the last row and have nothing ahead.
TEST_F(MazeTest, CellsTouchAsHexagons) {
  EXPECT_THAT(BaseMazeMapInfo::Neighbours(4), UnorderedElementsAre(5, 7, 1, 2));
  EXPECT_THAT(BaseMazeMapInfo::Neighbours(5), UnorderedElementsAre(4, 6, 8, 2, 7, 9));
  EXPECT_THAT(BaseMazeMapInfo::Neighbours(22), UnorderedElementsAre(23, 19, 20));
  EXPECT_THAT(BaseMazeMapInfo::Neighbours(23), UnorderedElementsAre(22, 24, 20));
}

// The start and the whole first row are shown at first, then what touches a passed cell. An empty cell counts as
// passed from the start, so here none is.
TEST_F(MazeTest, AFreshFloorShowsItsFirstRowAndAPassedCellShowsItsNeighbours) {
  for (const auto& cell : Maze().NowMazeInfo->MazeMapInfos) cell->IsPass = false;
  const auto shown = [] {
    std::set<int> cells;
    for (const auto& cell : Maze().NowMazeInfo->MazeMapInfos) {
      // Left out because they show whatever has been passed, and would hide what the neighbours
      // decide.
      const bool isAlwaysShown = cell->Type == MazeType::Boss || cell->Type == MazeType::End;
      if (cell->IsShow() && !isAlwaysShown) cells.insert(cell->PosIndex);
    }
    return cells;
  };
  EXPECT_THAT(shown(), ElementsAre(0, 1, 2, 3));
  CellAt(1).IsPass = true;
  EXPECT_THAT(shown(), ElementsAre(0, 1, 2, 3, 4));
  CellAt(22).IsPass = true;  // Beside the boss, who is always shown.
  EXPECT_THAT(shown(), ElementsAre(0, 1, 2, 3, 4, 19, 20, 22));
}

// The boss opens at the seventh won battle, not the sixth; a passed boss is not one of them.
TEST_F(MazeTest, TheBossWaitsForSevenWonBattles) {
  MazeInfo& floor = *Maze().NowMazeInfo;
  int won = 0;
  for (const auto& cell : floor.MazeMapInfos) {
    const bool isBattle = cell->Type == MazeType::BattleNormal || cell->Type == MazeType::BattlePro;
    // Must stand before the continue, or a boss met after the seventh win would stay unpassed and
    // the final count would prove nothing.
    if (cell->Type == MazeType::Boss) cell->IsPass = true;
    if (!isBattle || won == MazeInfo::PassBattleCount) continue;
    EXPECT_FALSE(floor.CanEnterEnd()) << won;
    cell->IsPass = true;
    ++won;
  }
  EXPECT_EQ(floor.PassCount(), MazeInfo::PassBattleCount);
  EXPECT_TRUE(floor.CanEnterEnd());
}

TEST_F(MazeTest, SpringsAndMishapsChangeOnlyWhomTheyShould) {
  FieldHeroes({-1, 0, 0.5f, 0.9f});
  First<SpaMazeMapInfo>(MazeType::Spa).NormalSpa();
  // The spring adds 0.15 and stops at 1: 0.5 becomes 0.65, and 0.9 would be 1.05. It neither
  // raises the fallen nor touches the unhurt.
  EXPECT_THAT(Healths(), AreNear({-1, 0, 0.65f, 1}));

  auto& cell = First<RandomEventMazeMapInfo>(MazeType::RandomEvent);
  // Sets the event by hand instead of leaving it to chance. The table must hold a row of the
  // wanted type.
  const auto suffer = [&cell](MazeRandomEventType type) {
    cell.MazeRandomEventData = *std::ranges::find(Maze().MazeRandomEventDatas, type, &MazeRandomEventData::Type);
    cell.GetReward();
  };
  suffer(MazeRandomEventType::Hp);
  suffer(MazeRandomEventType::DeadOne);
  // Between them the two events take 5 percent from the third hero (0.65 * 0.95 = 0.6175) and kill
  // the first, who also leaves the team.
  EXPECT_THAT(Healths(), AreNear({0, 0, 0.6175f, 1}));
  EXPECT_FALSE(Maze().MyTeam.HasMember(Heroes().HeroInfos[0]));

  First<SpaMazeMapInfo>(MazeType::Spa).SuperSpa();
  // The great spring makes the living whole, written as -1 and not 1, but still leaves the dead at
  // 0.
  EXPECT_THAT(Healths(), AreNear({0, 0, -1, -1}));
}

TEST_F(MazeTest, HagglingStopsAtATenthAndPricesRoundUp) {
  auto& merchant = First<BusinessManMazeMapInfo>(MazeType::BusinessMan);
  // The first haggle brings the price to half, 49.5 rounded up to 50, and each later one takes off
  // another tenth of 99. The fifth reaches 9.9, so 10, and the sixth changes nothing.
  for (const int price : {50, 40, 30, 20, 10, 10}) {
    merchant.AddDiscount();
    EXPECT_EQ(merchant.PriceOf({1, 1, ShopCurrencyType::Diamond, 99}), price);
  }
}

TEST_F(MazeTest, AnOfferKeepsToItsGradesAndToOneUniqueTreasure) {
  const auto isUnique = Pointee(Property(&MazeTreasureData::IsUnique, true));
  // So many draws make it very unlikely that a unique treasure is missed by chance.
  const MazeTreasures offer = Maze().GetMazeTreasures(300, 1, 2);
  EXPECT_THAT(offer, AllOf(SizeIs(300), Contains(isUnique), Each(Pointee(Field(&MazeTreasureData::Grade, Ge(1))))));
  Maze().AddMyTreasure(Maze().MazeTreasureDatas.back());
  EXPECT_THAT(Maze().GetMazeTreasures(300, 1, 2), AllOf(SizeIs(300), Not(Contains(isUnique))));

  // One unique treasure is already held, so a table of nothing but unique ones has none left to
  // offer. The chest must then refuse and stay unpassed.
  std::erase_if(Maze().MazeTreasureDatas, [](const auto& row) { return !row->IsUnique(); });
  auto& chest = First<RewardMazeMapInfo>(MazeType::Reward);
  EXPECT_FALSE(chest.GetTreasureReward());
  EXPECT_FALSE(chest.IsPass);
}

TEST_F(MazeTest, AStartFinishesAnInterruptedFloorAndTheMapSetsGoRound) {
  Maze().MapID = Maze().MaxMapID;
  // The state left by quitting after the end is passed but before its OnExit moves the maze on.
  // The restart has to do that step, and from the last map set it goes round to 2.
  Maze().NowMazeInfo->EndMazeMapInfo->IsPass = true;
  Restart();
  EXPECT_EQ(Maze().NowMazeInfo->MapData->ID, 2);
  EXPECT_FALSE(Maze().NowMazeInfo->EndMazeMapInfo->IsPass);
}

TEST_F(MazeTest, TheDaysResetMakesEveryHeroWholeAndWritesOnlyWhatWasCarried) {
  FieldHeroes({0.5f, 0, -1});
  const HeroList& heroes = Client::Ins()->Game->HeroInfos;
  const auto key = [&](size_t i) { return fmt::format("MazeHP.{}", heroes.at(i)->HeroInfoID); };
  PlayerPrefsAES::SetString(key(1), "garbage");
  // Joins after the others had their health written, so this hero has no record, and the reset
  // must not make one.
  Client::Ins()->Game->AddHero(2005, false);
  // Makes the last refresh look long past, so that Refresh sees a new day.
  Maze().LastTime = 0;
  Maze().Refresh();
  EXPECT_THAT(Healths(), Each(FloatEq(-1)));
  for (size_t i = 0; i < heroes.size(); ++i) EXPECT_EQ(PlayerPrefsAES::HasKey(key(i)), i < 3) << i;
}

TEST_F(MazeTest, DamagedRecordsCountAsAbsent) {
  Maze().Refresh();
  const int pos = First<BattleMazeMapInfo>(MazeType::BattleNormal).PosIndex;
  PlayerPrefsAES::SetString("MazeBattleTeam", "[1,");
  PlayerPrefsAES::SetString("MazeTreasures", R"([1,{}])");
  // A well-formed list, yet it is refused as a whole: enemy 0 comes back with 1, not 0.5.
  PlayerPrefsAES::SetString(fmt::format("EnemyHps{}", pos), "[0.5]");
  Restart();
  EXPECT_EQ(Maze().MyTeam.Count(), 0);
  EXPECT_THAT(Maze().MyMazeTreasureDatas, IsEmpty());
  EXPECT_EQ(First<BattleMazeMapInfo>(MazeType::BattleNormal).GetEnemyHp(0), 1);
  EXPECT_THAT(TakeErrors(), SizeIs(3));
}

TEST_F(MazeTest, AConsumedHeroLeavesTheTeam) {
  FieldHeroes({-1, -1, 0.5f});
  Heroes().RemoveHero(Heroes().HeroInfos[2]);
  EXPECT_EQ(Maze().MyTeam.Count(), 2);
}

class MazeBattleTest : public BattleTest {
 protected:
  // Goes through the normal mode first, so a second call leaves the earlier maze fight before it
  // starts another. The cell is still unpassed then, so both calls enter the same one.
  BattleMazeMapInfo& StartFight() {
    GameManager::Register<GameInfoBattleMaze>(GameMode::MazeBattle);
    auto& cell = First<BattleMazeMapInfo>(MazeType::BattleNormal);
    cell.OnEnter();
    Director().CreateGame(GameMode::Normal);
    Director().CreateGame(GameMode::MazeBattle);
    EXPECT_TRUE(RunUntil([] { return Battle().MyTeam.IsAnyAlive(); }, 1));
    return cell;
  }
  static void Slay(const GameTeam& team) {
    for (const auto& member : team.LivingMembers()) member->health->Death();
  }
};

TEST_F(MazeBattleTest, HeroesBringTheirWoundsAndTreasuresAndTakeTheirHealthAway) {
  FieldHeroes({0.5f, -1, 0, -1});
  StartFight();
  // Measured in a fight without treasures, as the base for the 21 percent that the three treasures
  // add in the next.
  const int plainHP = Hero(0).health->MaxHP;
  for (const int id : {6, 6, 11}) Maze().AddMyTreasure(Maze().GetMazeTreasureById(id));
  const BattleMazeMapInfo& cell = StartFight();
  EXPECT_NEAR(Hero(0).health->MaxHP, plainHP * 1.21, 3);
  // Half of the raised maximum, rounded up: 101 would give 51.
  EXPECT_EQ(Hero(0).health->HP, (Hero(0).health->MaxHP + 1) / 2);
  EXPECT_FALSE(Hero(2).health->IsAlive());
  EXPECT_TRUE(Battle().Invincible);

  Hero(0).health->Cure(plainHP);
  Hero(3).health->Death();
  Slay(Battle().EnemyTeam);
  // Healed back to full, the first keeps the wound it came with.
  EXPECT_THAT(Healths(), AreNear({0.5f, -1, 0, 0}));
  // The hero who came in dead and the one who died here are both gone from the saved team.
  EXPECT_EQ(BattleTeam::Load("MazeBattleTeam").Count(), 2);
  EXPECT_TRUE(cell.IsPass);
}

TEST_F(MazeBattleTest, AFightThatOutlivesItsDayMarksAndPaysNothing) {
  FieldHeroes({-1, -1});
  // Only the position is kept, as Refresh can put a new floor under the fight. CellAt then finds
  // the cell that stands there now.
  const int pos = StartFight().PosIndex;
  const int coins = Player().Coin();
  Maze().Refresh();
  Slay(Battle().EnemyTeam);
  EXPECT_FALSE(CellAt(pos).IsPass);
  EXPECT_EQ(Player().Coin(), coins);
}

}  // namespace
}  // namespace Game
