// What lies over an arena fight: who meets whom, and the time left.
#pragma once

#include "screens/main/common/screen.h"

namespace UI {

// The banner of that number. A number that has none, from a damaged save, gets the nearest.
std::string FlagSprite(int flagIndex);

class PVPFightInfoItem : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetData(int flagIndex, const std::string& name, int score);

 private:
  Handle<Image> imgFlag;
  Handle<Text> txtName, txtScore;
};

class PVPFightBoard : public UIBehaviour {
 public:
  static void Show() { ShowBoard<PVPFightBoard>(); }
  void Bind(Binder& bind) override;

 private:
  void OnUIShow(const UIArgs& args) override;
  Routine Announce();

  Handle<PVPFightInfoItem> enemyItem, heroItem;
  Handle<Text> txtEnemyName, txtMyName;
  Handle<SceneObject> goVs;
};

}  // namespace UI
