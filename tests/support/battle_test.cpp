/*
 * Puts the game scene on top of a started client and can swap in a battle of figures without
 * skills at given places. SetUp() starts the client first, and that start calls InstallPorts(), so
 * the recorder and the directed battles are in place before the scene loads. StandStill()
 * registers its own battle for one game mode and then has the manager create it.
 */
#include "support/battle_test.h"

#include "battle/maps/map_manager.h"
#include "engine/scene/scenes.h"

namespace Game {
namespace {

constexpr int kNatureHero = 2005;

class StandingBattle : public GameInfoBase {
 public:
  StandingBattle(std::vector<Vec2> heroes, std::vector<Vec2> enemies, HeroPtr leader)
      : heroes(heroes), enemies(enemies), leader(leader) {}

  // Spawning comes before placing, since Place() finds each figure by its index in the team. A
  // leader needs at least one hero place, because it overwrites the first record.
  void Init() override {
    HeroList records = Records(heroes.size());
    if (leader) records.front() = leader;
    SpawnHeros(records);
    SpawnEnemyFigures(Records(enemies.size()));
    Place(MyTeam, heroes);
    Place(EnemyTeam, enemies);
    MapManager::Ins()->ShowMap(3001);
  }

 private:
  static HeroList Records(size_t count) {
    // Works on a copy, so that clearing the skills leaves the client's own table as it was. The
    // records of one call share this copy.
    auto data = std::make_shared<HeroData>(*Client::Ins()->Game->HeroDatas[kNatureHero]);
    data->Skills.clear();
    data->SkillEffects = {"", "GlacierKnock"};
    HeroList records;
    while (records.size() < count) records.push_back(std::make_shared<HeroInfo>(1, data));
    return records;
  }

  void Place(const GameTeam& team, const std::vector<Vec2>& places) const {
    for (size_t i = 0; i < places.size(); ++i) {
      Character& figure = *team.Members()[i];
      Deploy(figure, {places[i], 0});
      figure.Object().SetActive(true);
      if (figure.HeroInfo == leader) {
        figure.ApplyAttr(leader, true, true);
      } else {
        figure.SetAttr({.HP = 1000, .Attack = 100, .MoveSpeed = 2}, {});
      }
    }
  }

  std::vector<Vec2> heroes, enemies;
  HeroPtr leader;
};

}  // namespace

void BattleTest::SetUp() {
  ClientTest::SetUp();
  LoadGameScene();
}

void BattleTest::InstallPorts() {
  screens = &BattleScreens::Install<Screens>();
  ClientBattles::Install<DirectedBattles>();
}

void BattleTest::LoadGameScene() {
  Scenes::KeepAcrossLoads(Build(R"(<Object layer="UI"><Camera shows="UI"/></Object>)"));
  Scenes::Load("_Game/__Scenes/Game");
  RunFrames();
}

bool BattleTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  for (; seconds > 0 && !condition(); seconds -= kFrame) RunFrames();
  // Asks once more, so a condition that comes true in the last frame still counts. It may
  // therefore be called again after it has held.
  return condition();
}

void BattleTest::StandStill(const std::vector<Vec2>& heroes, const std::vector<Vec2>& enemies, HeroPtr leader) {
  // Captures by value, because the registered maker can outlive this call's arguments.
  GameManager::Register(GameMode::MazeBoss, [=] { return std::make_unique<StandingBattle>(heroes, enemies, leader); });
  Director().CreateGame(GameMode::MazeBoss);
}

}  // namespace Game
