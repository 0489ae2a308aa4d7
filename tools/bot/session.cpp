#include "bot/session.h"

#include "app/modules.h"
#include "app/wiring.h"
#include "battle/battle_screens.h"
#include "battle/figures/character.h"
#include "battle/game_info_base.h"
#include "battle/game_manager.h"
#include "bot/modules.h"
#include "client/bonds/fetter_module.h"
#include "client/start/l_string.h"
#include "engine/assets/template.h"
#include "engine/scene/scenes.h"
#include "engine/time/wall_clock.h"
#include "framework/localisation/localization.h"
#include "modes/arena/pvp_module.h"
#include "modes/maze/maze_module.h"
#include "modes/maze/maze_screens.h"
#include "modes/pve/pve_module.h"

namespace Bot {
namespace {

using namespace Game;

// A frame of a fight at double speed, which is the default.
constexpr double kFrame = 1.0 / 30;
// Counted in stepped time, not real time: about 18,000 frames.
constexpr double kLongestWaitSeconds = 600;

// Like the three classes below, it keeps a reference to the session's `outcome`, so the session
// must stay at its address while they are installed.
class BossResults : public BattleScreens {
 public:
  explicit BossResults(std::optional<bool>& outcome) : outcome(outcome) {}

  void ShowBossWin(const RowPtr<MapData>& wonMap, bool isFirstWin) override {
    // The rewards belong to the first win alone; any other win only sets the outcome.
    if (isFirstWin) {
      Heroes().GetPassReward(*wonMap);
      Heroes().GetPassEquip(*wonMap);
    }
    outcome = true;
  }
  void ShowBossLose() override { outcome = false; }

 private:
  std::optional<bool>& outcome;
};

class ArenaResults : public ArenaScreens {
 public:
  explicit ArenaResults(std::optional<bool>& outcome) : outcome(outcome) {}
  void ShowResult(bool isWin, int /*addScore*/) override { outcome = isWin; }

 private:
  std::optional<bool>& outcome;
};

// Leaving the battle pays a card.
class ChallengeResults : public PVEScreens {
 public:
  explicit ChallengeResults(std::optional<bool>& outcome) : outcome(outcome) {}
  void ShowCards() override { outcome = true; }
  void ShowLoss() override { outcome = false; }

 private:
  std::optional<bool>& outcome;
};

class MazeResults : public MazeScreens {
 public:
  explicit MazeResults(std::optional<bool>& outcome) : outcome(outcome) {}
  void ShowWin(const std::vector<ItemAmount>& /*rewards*/) override { outcome = true; }
  void ShowLose() override { outcome = false; }

 private:
  std::optional<bool>& outcome;
};

// Reads the teams of the running battle, so it must be called after that battle was created. The
// flag passed with each team tells whether it is the player's.
void FindBonds() {
  const GameInfoBase& battle = *GameManager::GameInfo();
  for (const GameTeam* team : {&battle.MyTeam, &battle.EnemyTeam}) {
    HeroList records;
    for (const auto& figure : team->Members()) records.push_back(figure->HeroInfo);
    Client::Ins()->Fetter->FindFetters(records, team == &battle.MyTeam);
  }
}

}  // namespace

Session::Session(RuntimeOptions options) : runtime(std::move(options)) {
  App::WireModules();
  BattleScreens::Install<BossResults>(outcome);
  ArenaScreens::Install<ArenaResults>(outcome);
  PVEScreens::Install<ChallengeResults>(outcome);
  MazeScreens::Install<MazeResults>(outcome);
  App::WireBattles();
  LString::Load(LanguageEnum::en);
  Client::Create().Init();
  // Initialising takes frames, so the runtime is stepped until the client reports that it is done.
  RunUntil(Client::IsInited);

  const auto camera = Template::Decode({"Bot", R"(<Object layer="UI"><Camera shows="UI"/></Object>)"});
  // Without this the camera would go with the scene change on the next line.
  Scenes::KeepAcrossLoads(camera->Instantiate(nullptr));
  Scenes::Load(Defines::GameScene);
  RunUntil([] { return GameManager::GameInfo() != nullptr; });
}

void Session::Skip(double seconds) {
  // Long enough for the timer that notices a new day.
  constexpr double kTimerPass = 1.1;
  // The jump stops short by the step that follows, so the two add up: of 18,000 seconds, 17,998.9
  // are jumped and 1.1 are played.
  WallClock::Advance(seconds - kTimerPass);
  runtime.Step(kTimerPass);
}

bool Session::FightBoss(const HeroList& lineUp) {
  Heroes().BattleTeam = BattleTeam(lineUp);
  // Replaces the saved team too, so the line-up of the last attempt is the one that stays.
  Heroes().BattleTeam.Save(GameModule::BattleTeamKey);
  Heroes().FightBoss();
  FindBonds();
  return Watch();
}

bool Session::FightInArena(bool withBuff) {
  if (withBuff) Client::Ins()->PVP->GetRandomBuff();
  Client::Ins()->PVP->InitMatch();
  Client::Ins()->PVP->StartFight();
  return Watch();
}

bool Session::FightChallenge() {
  Client::Ins()->PVE->PVEStart();
  return Watch();
}

bool Session::FightInMaze(const HeroList& lineUp, const BattleTeam& enemies) {
  Client::Ins()->Maze->MyTeam = BattleTeam(lineUp);
  Client::Ins()->Maze->EnemyTeam = enemies;
  // Both teams are set before this call, and the bonds are looked up after it, when the battle's
  // own teams exist.
  GameManager::Ins()->CreateGame(GameMode::MazeBattle);
  FindBonds();
  return Watch();
}

void Session::RunUntil(const std::function<bool()>& condition) {
  // The condition is tested before the first step, so one that already holds costs no frame.
  for (double waited = 0; !condition(); waited += kFrame) {
    if (waited > kLongestWaitSeconds) throw std::runtime_error("the game is stuck");
    runtime.Step(kFrame);
  }
}

bool Session::Watch() {
  RunUntil([this] { return outcome.has_value(); });
  Heroes().BackToNormal();
  // Empties `outcome` as it is read. Otherwise the next Watch would return at once with this
  // battle's result.
  return *std::exchange(outcome, std::nullopt);
}

}  // namespace Bot
