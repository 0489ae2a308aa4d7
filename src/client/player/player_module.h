// The player's profile and currencies, the change of day, the reward for time away, and rewarded videos.
// Nothing else changes a balance; every change is saved at once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "client/base_module.h"
#include "client/events/client_event.h"
#include "client/player/currency_type.h"
#include "engine/core/handle.h"

namespace Engine {
class SpriteAtlas;
}

namespace GameClient {

class PlayerModule : public BaseModule {
 public:
  static constexpr int64_t OFFLINE_INTERNAL_TIME = 600;  // seconds away before there is a reward
  static constexpr int64_t OFFLINE_LIMIT_TIME = 480;     // minutes that are paid at most

  static inline const ClientEvent<> GetADCoins;
  static inline const ClientEvent<> PushWatchAD;  // nothing raises it
  static inline const ClientEvent<> EventOnTomorrow;
  static inline const ClientEvent<> EventOnRefreshCurrency;

  void Init(const JsonLiteDB& db, std::function<void()> done) override;
  void Destroy() override { MarkRun(); }

  int Coin() const { return coin; }
  int Diamond() const { return diamond; }
  int Exp() const { return exp; }
  // These save the balance and announce nothing.
  void SetCoin(int value);
  void SetDiamond(int value);
  void SetExp(int value);

  // Balances saturate.
  void AddCoin(int num, bool isTip = false);
  void AddExp(int num, bool isTip = false);
  void AddDiamond(int num, bool isTip = false);

  // When the player has too little, these show a tip, change nothing and return false.
  bool UseCoin(int num);
  bool UseExp(int num);
  bool UseDiamond(int num);
  bool UseCurrencyByType(CurrencyType type, int num);

  // Until the player picks one, the name is the default of the current language.
  std::string Name() const;
  void SetName(const std::string& name);
  int AvatarIndex() const;
  void SetAvatarIndex(int index);
  int FlagIndex() const;
  void SetFlagIndex(int index);
  // The last hint of the main board that the player closed.
  int Guide() const;
  void SetGuide(int index);

  // `onDone` hears whether the video was watched to its end. It comes on a later frame, unless there is no video or
  // another is playing, and not at all once its owner has gone. One video plays at a time.
  void ShowVideo(Bound<bool> onDone);

  // The local stamp of the last offline claim, or of the first start.
  int64_t OfflineTime() const;
  void SetOfflineTime(int64_t stamp);
  // Notes that the game runs now. It is noted while the game runs, and when it pauses or quits.
  void MarkRun() const;
  // The local stamp at which the run before this one was last noted; 0 for none.
  int64_t LastRunEnded() const { return lastRunEnded; }
  void SetLastRunEnded(int64_t stamp) { lastRunEnded = stamp; }
  // The seconds away that are paid for: since the claim, or since the game last ran before this start, whichever is
  // later.
  int64_t GetOfflineTime() const;
  // Sets RewardCoin for that many seconds and returns it.
  int GetOfflineReward(float hookTime);
  // Pays the multiple of RewardCoin that a video earns, and returns it.
  int AdsGetOfflineReward();
  int GetAddCoinReward() const { return 0; }

  // Raises EventOnTomorrow when today is a day not yet seen. A timer calls it every second.
  bool isTomorrow();
  void ComeBackFromWrongClock();

  // The atlases that the screens draw from, loaded on first use. Null for one that is missing.
  using AtlasPtr = std::shared_ptr<const SpriteAtlas>;
  static AtlasPtr CommonAtlas() { return LoadAtlas("UI"); }
  static AtlasPtr CharacterAtlas() { return LoadAtlas("Character"); }
  static AtlasPtr PVEAtlas() { return LoadAtlas("PVE"); }
  static AtlasPtr GradeAtlas() { return LoadAtlas("Grade"); }
  static AtlasPtr SkillAtlas() { return LoadAtlas("Skill"); }
  static AtlasPtr AvatarAtlas() { return LoadAtlas("Avatar"); }
  static AtlasPtr AttrAtlas() { return LoadAtlas("Attr"); }
  static AtlasPtr ItemAtlas() { return LoadAtlas("Items"); }
  static AtlasPtr EquipAtlas() { return LoadAtlas("Equip"); }
  static AtlasPtr PassiveSkillAtlas() { return LoadAtlas("PassiveSkill"); }
  static AtlasPtr HeroAtlas() { return LoadAtlas("HeroIcon"); }
  static AtlasPtr MazeAtlas() { return LoadAtlas("Maze"); }
  static AtlasPtr TaskAtlas() { return LoadAtlas("Task"); }

  int RewardCoin = 0;

 private:
  static AtlasPtr LoadAtlas(std::string_view path);
  bool IsDefaultName(std::string_view name) const;

  mutable std::vector<std::string> defaultNames;  // In every language; read when first needed.
  int64_t todayTime235959 = 0;
  int64_t lastRunEnded = 0;
  bool videoPlaying = false;
  int exp = 0;
  int coin = 0;
  int diamond = 0;
};

}  // namespace GameClient
