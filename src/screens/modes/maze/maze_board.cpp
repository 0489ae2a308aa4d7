/*
 * Runs the maze page on top of an idle fight that it keeps paused. Showing the page refreshes the
 * maze module, has the map manager lay out the floor and plays the door; coming back to it redraws
 * only the progress, unless the module reports that a refresh is due. Despawning returns the tiles
 * and lets the fight go on. The countdown is rewritten from OnUpdate at a fixed interval.
 */
#include "screens/modes/maze/maze_board.h"

#include "battle/game_manager.h"
#include "client/audio/audio_manager.h"
#include "client/client.h"
#include "client/util/s_utility.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "modes/maze/maze_info.h"
#include "modes/maze/maze_module.h"
#include "screens/modes/maze/maze_info_dialogs.h"
#include "screens/modes/maze/maze_map_manager.h"

namespace UI {
namespace {

constexpr float kDoorSeconds = 2;
constexpr float kDoorShakeStrength = 10;
constexpr int kDoorJoltsPerSecond = 20;
constexpr float kDoorJoltDegrees = 90;

MazeModule& Maze() { return *Client::Ins()->Maze; }

void SlideOpen(SceneObject& half, Vec2 shut, const SceneObject& open) {
  // A slide still running from an earlier opening would fight with the new one, so it is stopped
  // before the half is put back to its shut place.
  Tweens::Kill(half);
  half.SetAnchoredPosition(shut);
  Tweens::AnchoredMove(half, open.AnchoredPosition(), kDoorSeconds).SetEase(Ease::InOutQuad);
}

}  // namespace

void MazeBoard::Bind(Binder& bind) {
  bind.Field("txtTitle", txtTitle);
  bind.Field("txtLeftTime", txtLeftTime);
  bind.Field("txtWonTimes", txtWonTimes);
  bind.Field("transDoor", transDoor);
  bind.Field("transTopDoor", transTopDoor);
  bind.Field("transDownDoor", transDownDoor);
  bind.Field("transTopPos", transTopPos);
  bind.Field("transDownPos", transDownPos);
  bind.Action("BtnBag", &MazeBoard::BtnBag);
  bind.Action("BtnReborn", &MazeBoard::BtnReborn);
  bind.Action("BtnHeroes", &MazeBoard::BtnHeroes);
  bind.Action("BtnRule", &MazeBoard::BtnRule);
}

void MazeBoard::OnCreate() {
  // Taken before the first DoorTween moves the halves. Later the same call would give a position
  // partway or fully open.
  originalPos = transTopDoor->AnchoredPosition();
  originalPos1 = transDownDoor->AnchoredPosition();
}

void MazeBoard::OnUIShow(const UIArgs& args) {
  SingleUiBehaviour::OnUIShow(args);
  if (Saved<bool> isFirstVisit("FirstEnterMaze", true); isFirstVisit) {
    // Cleared before the dialog opens, so the rules come up by themselves only once.
    isFirstVisit = false;
    MazeRuleDialog::Show();
  }
  // The module goes first, because Refresh reads the floor and its cells from NowMazeInfo.
  Maze().Refresh();
  Refresh();
  GameManager::Ins()->PauseFight(true);
}

void MazeBoard::OnUIResume(bool /*fromCover*/) {
  // The line-up board and the end of a fight both leave the idle battle running.
  GameManager::Ins()->PauseFight(true);
  if (!Maze().CheckRefresh()) return RefreshProgress();
  Maze().Refresh();
  Refresh();
}

void MazeBoard::OnUIDespawn() {
  MazeMapManager::Ins()->DespawnAll();
  GameManager::Ins()->PauseFight(false);
}

void MazeBoard::Refresh() {
  MazeMapManager::Ins()->InitMap(*Maze().NowMazeInfo);
  txtTitle->SetText(LocalizedUtil::T("UI_MAZEBOARD_REFRESH", Maze().NowMazeInfo->Floor));
  // Goes over the tiles that InitMap has just placed, so it has to follow it.
  RefreshProgress();
  DoorTween();
}

void MazeBoard::RefreshProgress() {
  MazeMapManager::Ins()->Refresh();
  txtWonTimes->SetText(
      LocalizedUtil::T("UI_MAZEBOARD_REFRESH_1", Maze().NowMazeInfo->PassCount(), MazeInfo::PassBattleCount));
}

void MazeBoard::DoorTween() {
  AudioManager::PlaySfx("Audio/mazeDoor");
  transDoor->SetActive(true);
  SlideOpen(*transTopDoor, originalPos, *transTopPos);
  SlideOpen(*transDownDoor, originalPos1, *transDownPos);
  Tweens::Kill(*transDoor);
  // A shake stopped midway leaves the door off centre, and the next shake would start from there.
  transDoor->SetAnchoredPosition(Vec2{0});
  Tweens::Shake(*transDoor, kDoorSeconds, kDoorShakeStrength, kDoorJoltsPerSecond, kDoorJoltDegrees, false);
}

void MazeBoard::OnUpdate() {
  // Counts down to the next rewrite. It starts at 0, so the first update fills the text at once;
  // after that, with 0.1 left, a frame of 0.3 gives -0.2, and the text is written and the wait set
  // back to 1.
  updateTime -= Time::Delta();
  if (updateTime > 0) return;
  updateTime = interval;
  const auto timeLeft = static_cast<float>(Maze().LeftTime());
  txtLeftTime->SetText(LocalizedUtil::T("UI_MAZEBOARD_UPDATE", SUtility::Kit_NumToTime(timeLeft)));
}

void MazeBoard::BtnReborn() {
  // Captures nothing of the board, so the payment does not depend on the page being there when the
  // video ends.
  video.Show([] {
    Maze().ClearHeroHp();
    ShowTip("UI_MAZEBOARD_BTNREBORN");
  });
}

void MazeBoard::BtnBag() { MazeBagDialog::Show(); }

void MazeBoard::BtnHeroes() { MazeHeroDialog::Show(); }

void MazeBoard::BtnRule() { MazeRuleDialog::Show(); }

const ComponentType<MazeBoard> kMazeBoard("MazeBoard");

}  // namespace UI
