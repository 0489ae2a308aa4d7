// The cards of a won challenge: dealt face down, one to be taken, the rest then shown.
#pragma once

#include "screens/main/common/screen.h"

namespace GameClient {
struct PVEReward;
}

namespace UI {

class RewardItem;

class PVERewardCard : public Component {
 public:
  void Bind(Binder& bind) override;

  // Flies to its place from a world position.
  void Deal(Vec3 deck, float delay);
  // A card that was not taken is dimmed.
  void TurnOver(const PVEReward& reward, float delay);

 private:
  Handle<SceneObject> goCard, goBack, goTaken, goMissed;
  Handle<RewardItem> rewardItem;
  Handle<Text> txtName;
};

// However it is closed, the battle is left, and that pays a card if none was taken.
class PVERewardDialog : public UIBehaviour {
 public:
  static void Show() { ShowModal<PVERewardDialog>(); }
  void Bind(Binder& bind) override;

 private:
  void OnUIShow(const UIArgs& args) override;
  void OnUIClosed() override;
  void OnCardClick(int index);

  std::vector<Handle<PVERewardCard>> cards;
  Handle<SceneObject> goDeck, goContinue;
  Handle<Text> txtHint;
};

}  // namespace UI
