/*
 * Keeps the player's balances, profile, day mark and time away. Balances live in memory and are
 * written through to the save on each change, while name, pictures, guide and claim time are read
 * from the save whenever asked for. Init loads the state and starts two timers: one mends stamps
 * from a wrong clock and then looks for a new day, the other notes that the game is running. The
 * offline reward is computed first and kept in RewardCoin, from which the video reward is then
 * paid.
 */
#include "client/player/player_module.h"

#include <algorithm>
#include <limits>

#include "client/audio/audio_manager.h"
#include "client/client_ports.h"
#include "client/defines.h"
#include "client/tips/show_tip.h"
#include "client/util/s_utility.h"
#include "client/util/saturate.h"
#include "client/util/utility.h"
#include "engine/render/sprite.h"
#include "framework/json/json.h"
#include "framework/resources/u_resources.h"
#include "framework/save_store/saved.h"

namespace GameClient {
namespace {

constexpr char kCoinKey[] = "Coin";
constexpr char kDiamondKey[] = "Diamond";
constexpr char kExpKey[] = "Exp";
constexpr char kNameKey[] = "name";
constexpr char kDefaultNameKey[] = "NAMECLICK_ONENABLE";
constexpr char kAvatarKey[] = "AvatarIndex";
constexpr char kFlagKey[] = "imgIndex";
constexpr char kGuideKey[] = "Guide";
constexpr char kDayEndKey[] = "TodayTime235959";
constexpr char kOfflineKey[] = "OfflineTime";
constexpr char kLastRunKey[] = "LastRunTime";

constexpr int kLastAvatar = 4;  // The avatar pictures are numbered 0 to this.

constexpr int kStartCoins = 10000;
constexpr int kStartDiamonds = 2080;
constexpr int kSecondsPerMinute = 60;
constexpr int kOfflineVideoMultiplier = 4;
constexpr float kDayCheckInterval = 1;
// Real seconds. A game that is killed pays at most this much of its last run as time away.
constexpr float kRunMarkInterval = 30;

// A balance below -1 is one that once wrapped round.
int LoadBalance(const char* key, int start) {
  // A saved -1 is kept as it is, while -5 becomes the largest int and is saved again, so the next
  // start reads an ordinary balance.
  const int balance = ReadSaved(key, start);
  if (balance >= -1) return balance;
  WriteSaved(key, std::numeric_limits<int>::max());
  return std::numeric_limits<int>::max();
}

void Store(int& balance, const char* key, int value) {
  balance = value;
  WriteSaved(key, value);
}

bool Spend(int& balance, const char* key, int num, const char* shortTip) {
  if (balance < num) {
    ShowTip(shortTip);
    return false;
  }
  // The subtraction runs in 64 bits, so it can't overflow before Saturate brings the result back
  // to an int.
  Store(balance, key, Saturate(int64_t{balance} - num));
  // Raised after the store, so listeners that read the balance see the new one.
  PlayerModule::EventOnRefreshCurrency.Trigger();
  return true;
}

void ShowGainTip(int num) {
  ShowTip("GAMECLIENT_PLAYERMODULE_ADSGETOFFLINEREWARD", SUtility::Kit_FormatBigNum(num, 2));
}

}  // namespace

void PlayerModule::Init(const JsonLiteDB& /*db*/, std::function<void()> done) {
  todayTime235959 = ReadSaved<int64_t>(kDayEndKey, 0);
  // The clock is mended before the day is checked: a day mark far in the future would otherwise
  // keep isTomorrow false until that date.
  Utility::Ins()->AddUpdateTimer(kDayCheckInterval, *this, [this] {
    ComeBackFromWrongClock();
    isTomorrow();
  });
  coin = LoadBalance(kCoinKey, kStartCoins);
  diamond = LoadBalance(kDiamondKey, kStartDiamonds);
  exp = LoadBalance(kExpKey, 0);
  // A first start has no claim time. Without one GetOfflineTime returns 0, so counting begins
  // here.
  if (OfflineTime() <= 0) SetOfflineTime(SUtility::Stamp_NowDateTime());
  // Must be read before MarkRun below, which overwrites the same key with the present time and
  // would erase when the previous run ended.
  lastRunEnded = ReadSaved<int64_t>(kLastRunKey, 0);
  ComeBackFromWrongClock();
  MarkRun();
  Utility::Ins()->AddUpdateTimer(kRunMarkInterval, *this, [this] { MarkRun(); });
  done();
}

void PlayerModule::SetCoin(int value) { Store(coin, kCoinKey, value); }
void PlayerModule::SetDiamond(int value) { Store(diamond, kDiamondKey, value); }
void PlayerModule::SetExp(int value) { Store(exp, kExpKey, value); }

void PlayerModule::AddCoin(int num, bool isTip) {
  // The sum stops at the limits of int instead of wrapping round. The tip shows the amount asked
  // for, even when the balance took less.
  SetCoin(SaturatedSum(coin, num));
  if (isTip) ShowGainTip(num);
  EventOnRefreshCurrency.Trigger();
}

void PlayerModule::AddExp(int num, bool isTip) {
  SetExp(SaturatedSum(exp, num));
  if (isTip) ShowGainTip(num);
  EventOnRefreshCurrency.Trigger();
}

void PlayerModule::AddDiamond(int num, bool isTip) {
  SetDiamond(SaturatedSum(diamond, num));
  if (isTip) ShowTip("GAMECLIENT_PLAYERMODULE_ADDDIAMOND", num);
  EventOnRefreshCurrency.Trigger();
}

bool PlayerModule::UseCoin(int num) { return Spend(coin, kCoinKey, num, "GAMECLIENT_PLAYERMODULE_USECOIN"); }
bool PlayerModule::UseExp(int num) { return Spend(exp, kExpKey, num, "GAMECLIENT_PLAYERMODULE_USEEXP"); }
bool PlayerModule::UseDiamond(int num) {
  return Spend(diamond, kDiamondKey, num, "GAMECLIENT_PLAYERMODULE_USEDIAMOND");
}

// None, Ads and any number outside the enum pay nothing and return false, without the tip that a
// short balance shows.
bool PlayerModule::UseCurrencyByType(CurrencyType type, int num) {
  switch (type) {
    case CurrencyType::Coin:
      return UseCoin(num);
    case CurrencyType::Diamond:
      return UseDiamond(num);
    case CurrencyType::Exp:
      return UseExp(num);
    default:
      return false;
  }
}

// The default name is kept in no language of its own: none saved, or the default of any language (which the name label
// saves, and older saves hold), reads as the default of the current one.
std::string PlayerModule::Name() const {
  std::string saved = ReadSaved(kNameKey, std::string());
  return saved.empty() || IsDefaultName(saved) ? LocalizedUtil::T(kDefaultNameKey) : saved;
}

bool PlayerModule::IsDefaultName(std::string_view name) const {
  // Filled once. The current language's default goes in first, so the list is never empty
  // afterwards and the files aren't loaded again, even if no language has a readable table. A
  // language whose text is missing, unparsable or without the key is passed over.
  if (defaultNames.empty()) {
    defaultNames.push_back(LocalizedUtil::T(kDefaultNameKey));
    for (const char* language : Defines::Languages) {
      const auto texts = UResources::Load<TextAsset>(fmt::format("{}/ScriptText", language));
      const std::optional<JObject> table = texts ? JObject::Parse(texts->Text) : std::nullopt;
      if (table && (*table)[kDefaultNameKey].IsString()) defaultNames.push_back((*table)[kDefaultNameKey].AsString());
    }
  }
  return std::ranges::find(defaultNames, name) != defaultNames.end();
}

void PlayerModule::SetName(const std::string& name) { WriteSaved(kNameKey, name); }

// A saved number with no picture, as a damaged save may hold, shows the first one.
int PlayerModule::AvatarIndex() const {
  const int index = ReadSaved(kAvatarKey, 0);
  return index >= 0 && index <= kLastAvatar ? index : 0;
}
void PlayerModule::SetAvatarIndex(int index) { WriteSaved(kAvatarKey, index); }

int PlayerModule::FlagIndex() const { return ReadSaved(kFlagKey, 0); }
void PlayerModule::SetFlagIndex(int index) { WriteSaved(kFlagKey, index); }

int PlayerModule::Guide() const { return ReadSaved(kGuideKey, 0); }
void PlayerModule::SetGuide(int index) { WriteSaved(kGuideKey, index); }

void PlayerModule::ShowVideo(Bound<bool> onDone) {
  ClientAdverts& adverts = ClientAdverts::Get();
  // A second video beneath the first would play on unseen after the player closed the first, and pay.
  if (videoPlaying) return onDone(false);
  if (!adverts.IsVideoReady("")) {
    ShowTip("GAMECLIENT_PLAYERMODULE_SHOWVIDEO");
    onDone(false);
    return;
  }
  // Set before the advert starts and cleared in onFinish, so a second request in between is
  // refused at the top.
  videoPlaying = true;
  const auto onStart = [] {
    if (const auto audio = UI::AudioManager::Ins()) audio->VideoPlayStart();
  };
  const auto onFinish = [this, onDone = std::move(onDone)](bool watched) {
    videoPlaying = false;
    if (const auto audio = UI::AudioManager::Ins()) audio->VideoPlayCancel();
    // By the time the callback runs, videoPlaying is already false and the sound has been told of
    // the end, so the callback may ask for another video.
    if (onDone) CallAfter(*this, 0, std::bind_front(onDone, watched));
  };
  adverts.ShowVideo("defaule", {{*this, onStart}, {*this, onFinish}});
}

int64_t PlayerModule::OfflineTime() const { return ReadSaved<int64_t>(kOfflineKey, 0); }
void PlayerModule::SetOfflineTime(int64_t stamp) { WriteSaved(kOfflineKey, stamp); }

void PlayerModule::MarkRun() const { WriteSaved(kLastRunKey, SUtility::Stamp_NowDateTime()); }

// Counts from the later of the claim and the end of the previous run. With a claim at 1000, a run
// that ended at 5000 and the time now 9000, the result is 4000 seconds. The limit is 480 * 60 =
// 28800 seconds, and a clock set back gives 0 instead of a negative time. MarkRun writes only the
// saved key and leaves lastRunEnded alone, so marking the current run doesn't shorten the result.
int64_t PlayerModule::GetOfflineTime() const {
  if (OfflineTime() <= 0) return 0;
  const int64_t since = std::max(OfflineTime(), lastRunEnded);
  return std::clamp<int64_t>(SUtility::Stamp_NowDateTime() - since, 0, OFFLINE_LIMIT_TIME * kSecondsPerMinute);
}

int PlayerModule::GetOfflineReward(float hookTime) {
  // One coin for each whole minute: 150 seconds give 2 and 59 give 0. A negative time gives 0. The
  // result stays in RewardCoin for AdsGetOfflineReward.
  RewardCoin = std::max(0, FloorToInt(hookTime / kSecondsPerMinute));
  return RewardCoin;
}

int PlayerModule::AdsGetOfflineReward() {
  // Works from whatever GetOfflineReward stored last, so that must be called first. A RewardCoin
  // of 120 pays 480, and a product too large for an int stops at the limit.
  const int reward = SaturatedProduct(RewardCoin, kOfflineVideoMultiplier);
  AddCoin(reward, true);
  return reward;
}

PlayerModule::AtlasPtr PlayerModule::LoadAtlas(std::string_view path) { return UResources::Load<SpriteAtlas>(path); }

// A mark or time that only a wrong clock can have written starts again from now: the day counts as seen, and the time
// away as nothing.
void PlayerModule::ComeBackFromWrongClock() {
  using namespace SUtility;
  // The day mark normally holds the end of today, which lies ahead of the present moment, so it is
  // compared with that. The claim and run stamps lie in the past and are compared with now.
  const int64_t dayEnd = Stamp_Today_23_59_59();
  if (Stamp_IsFromWrongClock(todayTime235959, dayEnd)) {
    todayTime235959 = dayEnd;
    WriteSaved(kDayEndKey, todayTime235959);
  }
  const int64_t now = Stamp_NowDateTime();
  if (Stamp_IsFromWrongClock(OfflineTime(), now)) SetOfflineTime(now);
  // Only the copy in memory is mended here; the saved key gets a fresh stamp from the next
  // MarkRun.
  lastRunEnded = Stamp_Mended(lastRunEnded, now);
}

bool PlayerModule::isTomorrow() {
  // With the mark at the end of the 5th, the start of the 5th lies before it and nothing happens;
  // the start of the 6th lies after it, so the day is new. A mark of 0 also counts as a day not
  // yet seen.
  if (SUtility::Stamp_Today_00_00_00() < todayTime235959) return false;
  todayTime235959 = SUtility::Stamp_Today_23_59_59();
  WriteSaved(kDayEndKey, todayTime235959);
  // The new mark is stored and saved first, so a listener that calls isTomorrow gets false and the
  // event isn't raised again for the same day.
  EventOnTomorrow.Trigger();
  return true;
}

}  // namespace GameClient
