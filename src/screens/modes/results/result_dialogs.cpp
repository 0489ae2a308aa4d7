/*
 * Shows results and rewards, and takes the step that follows from OnUIClosed instead of from a
 * button. The win and lose dialogs ask which mode is being fought to find the module that goes
 * back to normal. GetRewardDialog knows nothing of modes and runs the action its caller passed.
 */
#include "screens/modes/results/result_dialogs.h"

#include "battle/game_manager.h"
#include "client/audio/audio_manager.h"
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "modes/maze/maze_module.h"
#include "screens/main/cells/fill_cells.h"

namespace UI {
namespace {

bool IsFighting(Game::GameMode mode) {
  const auto director = Game::GameManager::Existing();
  // The manager is tested before its mode is read, so without a battle the answer is no and
  // closing changes nothing.
  return director && director->Mode == mode;
}

}  // namespace

void GameWinDialog::Bind(Binder& bind) {
  bind.Field("rewardItems", rewardItems);
  bind.Action("BtnClose", &GameWinDialog::Close);
}

void GameWinDialog::OnUIShowArgs(std::vector<ItemAmount> rewards) {
  FillCells(rewardItems, rewards);
  AudioManager::PlaySfx("Audio/win");
}

void GameWinDialog::OnUIClosed() {
  if (IsFighting(Game::GameMode::MazeBattle)) Client::Ins()->Maze->BackToNormal();
}

void GameLoseDialog::OnUIShow(const UIArgs& /*args*/) { AudioManager::PlaySfx("Audio/fail"); }

void GameLoseDialog::OnUIClosed() {
  if (IsFighting(Game::GameMode::Boss)) Client::Ins()->Game->BackToNormal();
  // The manager is looked up afresh here, not remembered from before the call above.
  if (IsFighting(Game::GameMode::MazeBattle)) Client::Ins()->Maze->BackToNormal();
}

void GetRewardDialog::Bind(Binder& bind) {
  bind.Field("simpleScroller", simpleScroller);
  bind.Action("BtnClose", &GetRewardDialog::Close);
}

void GetRewardDialog::OnUIShowArgs(std::vector<Reward> rewards, Bound<> onClose) {
  action = std::move(onClose);
  simpleScroller->SetDatas(std::move(rewards));
}

// Called without a test, so the empty Bound that Show passes by default has to be callable too.
void GetRewardDialog::OnUIClosed() { action(); }

const ComponentType<GameWinDialog> kGameWinDialog("GameWinDialog");
const ComponentType<GameLoseDialog> kGameLoseDialog("GameLoseDialog");
const ComponentType<GetRewardDialog> kGetRewardDialog("GetRewardDialog");
const ComponentType<GetHeroRewardDialog> kGetHeroRewardDialog("GetHeroRewardDialog");

}  // namespace UI
