#include "bot/session.h"

#include "app/modules.h"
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

namespace Bot {
namespace {

using namespace Game;

// A frame of a fight at double speed, which is the default.
constexpr double kFrame = 1.0 / 30;
constexpr double kLongestWaitSeconds = 600;

class BossResults : public BattleScreens {
 public:
  explicit BossResults(std::optional<bool>& outcome) : outcome(outcome) {}

  void ShowBossWin(const RowPtr<MapData>& wonMap) override {
    Heroes().GetPassReward(*wonMap);
    Heroes().GetPassEquip(*wonMap);
    outcome = true;
  }
  void ShowBossLose() override { outcome = false; }

 private:
  std::optional<bool>& outcome;
};

void FindBonds(const GameTeam& team, bool isMyTeam) {
  HeroList records;
  for (const Character* figure : team.Members()) records.push_back(figure->HeroInfo);
  Client::Ins()->Fetter->FindFetters(records, isMyTeam);
}

}  // namespace

Session::Session(RuntimeOptions options) : runtime(std::move(options)) {
  App::WireModules();
  BattleScreens::Install<BossResults>(outcome);
  ClientBattles::Install<DirectedBattles>();
  LString::Load(LanguageEnum::en);
  Client::Create().Init();
  RunUntil(Client::IsInited);

  const auto camera = Template::Decode({"Bot", R"(<Object layer="UI"><Camera shows="UI"/></Object>)"});
  Scenes::KeepAcrossLoads(camera->Instantiate(nullptr));
  Scenes::Load(Defines::GameScene);
  RunUntil([] { return GameManager::GameInfo() != nullptr; });
}

void Session::Skip(double seconds) {
  // Long enough for the timer that notices a new day.
  constexpr double kTimerPass = 1.1;
  WallClock::Advance(seconds - kTimerPass);
  runtime.Step(kTimerPass);
}

bool Session::FightBoss(const HeroList& lineUp) {
  Heroes().BattleTeam = BattleTeam(lineUp);
  Heroes().BattleTeam.Save(GameModule::BattleTeamKey);
  outcome.reset();
  Heroes().FightBoss();
  Watch([this] { return outcome.has_value(); });
  return *outcome;
}

void Session::RunUntil(const std::function<bool()>& condition) {
  for (double waited = 0; !condition(); waited += kFrame) {
    if (waited > kLongestWaitSeconds) throw std::runtime_error("the game is stuck");
    runtime.Step(kFrame);
  }
}

void Session::Watch(const std::function<bool()>& isOver) {
  FindBonds(GameManager::GameInfo()->MyTeam, true);
  FindBonds(GameManager::GameInfo()->EnemyTeam, false);
  RunUntil(isOver);
  Heroes().BackToNormal();
}

}  // namespace Bot
