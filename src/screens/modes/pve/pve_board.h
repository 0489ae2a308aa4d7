// The way into the boss challenges: the chapters around the current one, the rules and the start button.
#pragma once

#include "engine/ui/slider.h"
#include "screens/main/common/screen.h"

namespace GameClient {
struct PVEMapData;
}

namespace UI {

// A chapter's panel. It hides itself when there is no such chapter.
class PVEItem : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetData();

  int ChapterOffset = 0;  // From the current chapter: -1, 0 or 1.

 private:
  void ShowBoss(const PVEMapData& level);

  Handle<Image> imgBG, imgTitle, imgBoss;
  Handle<Slider> sliBossHP, sliLevelProgress;
  Handle<Text> txtChapter, txtName, txtBossNameHP, txtBossLevel, txtLevelProgress;
  Handle<SceneObject> goBoss, goChapterLock, goChapterPass;
  Handle<Text> txtLockNeeds;
};

class PVEBoard : public UIBehaviour {
 public:
  static void Show() { ShowBoard<PVEBoard>(); }
  void Bind(Binder& bind) override;

 private:
  void OnUIShow(const UIArgs& args) override;
  void RefreshChallenges();
  void OnStartClick();
  void OnRuleClick();

  std::vector<Handle<PVEItem>> chapters;
  Handle<Text> txtLeft;
  Handle<Image> imgStart;
};

class PVERuleDialog : public UIBehaviour {
 public:
  static void Show() { ShowDialog<PVERuleDialog>(); }
  void Bind(Binder& bind) override { bind.Field("txtTip", txtTip); }

 private:
  void OnUIShow(const UIArgs& args) override;

  Handle<Text> txtTip;
};

}  // namespace UI
