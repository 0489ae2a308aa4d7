#include "screens/modes/shop/redeem_code_dialog.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "client/client.h"
#include "client/player/player_module.h"
#include "client/util/saturate.h"
#include "engine/core/log.h"
#include "engine/ui/input_field.h"
#include "framework/game_centre/vorq_game_center.h"
#include "framework/localisation/localization.h"
#include "platform/purchases/iap_module.h"
#include "screens/main/board/coin_diamond.h"

namespace UI {
namespace {

// No real code grants more than a few pairs; each credit shows a tip and flies a burst of icons.
constexpr int kMaxRedeemPairs = 100;

// Why the rewards of a code are not to be credited, or nothing when they are.
std::optional<std::string> Refusal(const JArray& rewards) {
  if (rewards.Count() > kMaxRedeemPairs)
    return fmt::format("its {} pairs are more than {}", rewards.Count(), kMaxRedeemPairs);
  int64_t coins = 0;
  int64_t diamonds = 0;
  for (const JToken& reward : rewards) {
    const int amount = IAPModule::AmountOf(reward);
    if (amount == 0) continue;
    const std::string name = reward[0].OptString();
    if (name == "diamond") diamonds += amount;
    if (name == "coin") coins += amount;
  }
  if (std::max(coins, diamonds) > std::numeric_limits<int>::max()) return "its amounts would overflow a balance";
  return std::nullopt;
}

// The service has spent the code by now, so the rewards outlast the dialog and even a change of language.
Routine Credit(JArray rewards, Bound<> then) {
  if (!Client::IsInited()) co_await Until([] { return Client::IsInited(); });
  PlayerModule& player = *Client::Ins()->Player;
  int coins = 0;
  int diamonds = 0;
  for (const JToken& reward : rewards) {
    const int amount = IAPModule::AmountOf(reward);
    if (amount == 0) continue;
    if (const std::string name = reward[0].OptString(); name == "diamond") {
      diamonds = SaturatedSum(diamonds, amount);
      player.AddDiamond(amount, true);
      CoinDiamond::Burst(CurrencyType::Diamond);
    } else if (name == "coin") {
      coins = SaturatedSum(coins, amount);
      player.AddCoin(amount, true);
      CoinDiamond::Burst(CurrencyType::Coin);
    }
  }
  if (coins > 0 && diamonds > 0) ShowTip("UI_REDEEMCODEDIALOG_GETREDEEMREWARD", diamonds, coins);
  then();
}

void OnReply(const Bound<>& then, const ApiReply& reply) {
  if (reply.ApiError && !reply.ApiError->empty()) return TipDisplay::Get().Show(*reply.ApiError);
  const std::optional<JArray> rewards = reply.Payload.GetArray();
  if (!rewards) return ShowTip("UI_REDEEMCODEDIALOG_UNREACHABLE");
  if (rewards->Count() == 0) return;
  // A reward beyond reason is refused whole, and the player is told that it was, not to try again.
  if (const std::optional<std::string> refusal = Refusal(*rewards)) {
    Log::Error("Client.UseRedeemCode: refused the reward, since {}", *refusal);
    return ShowTip("UI_REDEEMCODEDIALOG_REFUSED");
  }
  StartFreeRoutine(Credit(*rewards, then));
}

}  // namespace

void RedeemCodeDialog::Bind(Binder& bind) {
  bind.Field("inputField", inputField);
  bind.Action("BtnOK", &RedeemCodeDialog::BtnOK);
}

void RedeemCodeDialog::BtnOK() {
  const std::string code = inputField->Value();
  code.empty() ? ShowTip("UI_REDEEMCODEDIALOG_BTNOK") : GetRedeemReward(code);
}

void RedeemCodeDialog::GetRedeemReward(const std::string& redeemCode) {
  const VorqGameConfig& app = VorqGameCenter::RequireAppConfig();
  const JObject parameters{{"appId", app.AppID()},
                           {"pkgType", app.PkgType()},
                           {"uid", VorqGameCenter::CurUid()},
                           {"code", redeemCode},
                           {"lang", Localization::LanguageStr()}};
  // The client owns the answer, so that a code spent at the service is credited whatever became of the dialog.
  VorqGameCenter::RequestAPI("Client.UseRedeemCode", parameters,
                             {*Client::Ins(), std::bind_front(OnReply, Bound<>(*this, &RedeemCodeDialog::Close))});
}

const ComponentType<RedeemCodeDialog> kRedeemCodeDialog("RedeemCodeDialog");

}  // namespace UI
