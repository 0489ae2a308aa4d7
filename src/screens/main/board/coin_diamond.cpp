/*
 * Keeps the two counters in step with the player's purse and sends icons flying to them. The texts
 * are redrawn when the bar is enabled and at each currency event. A burst spawns its icons, and
 * each is moved by a routine of its own, while goEffs lists those still in flight so that
 * disabling the bar can remove them. The flight is only for show: nothing here changes the purse.
 */
#include "screens/main/board/coin_diamond.h"

#include "client/client.h"
#include "client/player/player_module.h"
#include "client/tips/mod_tip.h"
#include "client/util/s_utility.h"
#include "engine/assets/template.h"
#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/time/time.h"
#include "screens/main/board/game_board.h"
#include "screens/modes/idle/fast_hook_dialog.h"

namespace UI {
namespace {

constexpr float kFlightSeconds = 1;
constexpr float kScatter = 5;  // world units

// From `start` to `end` by way of a random detour.
Curve Flight(float start, float end, float minDetour, float maxDetour) {
  Curve curve({{0, start}, {kFlightSeconds, end}});
  // The middle key is offset from `start`, not from the halfway point. With start 0, end 10 and a
  // detour of 3, the value is 3 at half a second and then covers the remaining 7.
  curve.AddKey(kFlightSeconds / 2, start + CosmeticRandom().Range(minDetour, maxDetour));
  return curve;
}

}  // namespace

void CoinDiamond::Burst(CurrencyType type, int min, int max) {
  if (const auto bar = Ins()) bar->GetCurrencyEff(Vec3{0}, type, min, max);
}

void CoinDiamond::Bind(Binder& bind) {
  // A bar may lack either text, which is why RefreshInfo tests both before writing.
  bind.Optional("txtCoin", txtCoin);
  bind.Optional("txtDiamond", txtDiamond);
  bind.Field("trsCoin", trsCoin);
  bind.Field("trsDiamond", trsDiamond);
  bind.Action("BtnAddCoin", &CoinDiamond::BtnAddCoin);
  bind.Action("BtnAddDiamond", &CoinDiamond::BtnAddDiamond);
}

void CoinDiamond::OnCreate() {
  if (!Ins()) Singleton::OnCreate();
}

void CoinDiamond::OnEnable() {
  PlayerModule::EventOnRefreshCurrency.Register(this, &CoinDiamond::RefreshInfo);
  RefreshInfo();
}

void CoinDiamond::OnDisable() {
  PlayerModule::EventOnRefreshCurrency.Remove(this);
  // The routines stop before their icons are destroyed, or Fly would go on moving an icon that is
  // gone.
  StopAllRoutines();
  for (const auto& icon : std::exchange(goEffs, {})) {
    if (icon) icon->Destroy();
  }
}

void CoinDiamond::RefreshInfo() {
  const PlayerModule& player = *Client::Ins()->Player;
  if (txtCoin) txtCoin->SetText(SUtility::Kit_FormatBigNum(player.Coin(), 2));
  if (txtDiamond) txtDiamond->SetText(player.Diamond());
}

void CoinDiamond::BtnAddCoin() { FastHookDialog::Show(); }

void CoinDiamond::BtnAddDiamond() {
  BackTo(GameBoard::Group.Get());
  if (const auto board = GameBoard::Ins()) board->OnMainItemClick(MainItemType::Card);
}

void CoinDiamond::GetCurrencyEff(Vec3 posSpawn, CurrencyType type, int min, int max) {
  const bool isCoin = type == CurrencyType::Coin;
  // Other currencies have no counter here, so a request for one is dropped, as is any request
  // while the bar is not running.
  if (!IsRunning() || (!isCoin && type != CurrencyType::Diamond)) return;
  const auto effect = Resources::Require<Template>(isCoin ? "Effect/Eff_Coin" : "Effect/Eff_Diamond");
  const Vec3 target{(isCoin ? trsCoin : trsDiamond)->WorldRect().Center(), 0};
  // A `min` above `max` is lowered to `max`, so the range is never reversed.
  for (int count = CosmeticRandom().Range(std::min(min, max), max); count > 0; --count) {
    goEffs.emplace_back(effect->Instantiate(&ModTip::Ins()->Object(), posSpawn));
    StartRoutine(Fly(goEffs.back(), target));
  }
}

Routine CoinDiamond::Fly(Handle<SceneObject> icon, Vec3 target) {
  const Vec3 start = icon->Position();
  const Curve x = Flight(start.x, target.x, -kScatter, kScatter);
  // The sideways detour goes either way, the one in y only toward smaller values.
  const Curve y = Flight(start.y, target.y, -kScatter, 0);
  const double startTime = Time::Now();
  // Moved every frame, since the fixed step is coarser than the display.
  for (float elapsed = 0; elapsed < kFlightSeconds;) {
    // The loop tests the time of the pass before, so the last position is drawn at or just after
    // the full second and stays for one frame.
    elapsed = static_cast<float>(Time::Now() - startTime);
    icon->SetPosition({x.Evaluate(elapsed), y.Evaluate(elapsed), 0});
    co_await NextFrame();
  }
  // The icon leaves the list before it is destroyed, so OnDisable cannot meet it again.
  std::erase(goEffs, icon);
  icon->Destroy();
}

const ComponentType<CoinDiamond> kCoinDiamond("CoinDiamond");

}  // namespace UI
