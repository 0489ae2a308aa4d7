// The currency bar (Kit/CurrencyBar): two counters, their shortcuts, and the icons that fly to them.
#pragma once

#include <vector>

#include "client/player/currency_type.h"
#include "framework/util/singleton.h"
#include "screens/main/common/screen.h"

namespace UI {

// Ins() is the oldest living bar, which is the main board's.
class CoinDiamond : public Singleton<CoinDiamond> {
 public:
  // A burst from the middle of the screen, if the bar is there to see it.
  static void Burst(CurrencyType type, int min = 20, int max = 30);

  void Bind(Binder& bind) override;

  // Sends from `min` to `max` - 1 icons from a world position to their counter, and never more than `max`.
  void GetCurrencyEff(Vec3 posSpawn, CurrencyType type, int min, int max);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void RefreshInfo();
  void BtnAddCoin();
  void BtnAddDiamond();
  Routine Fly(Handle<SceneObject> icon, Vec3 target);

  Handle<Text> txtCoin, txtDiamond;
  Handle<SceneObject> trsCoin, trsDiamond;
  std::vector<Handle<SceneObject>> goEffs;
};

}  // namespace UI
