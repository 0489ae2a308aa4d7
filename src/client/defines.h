// Constants that several modules and screens share.
#pragma once

#include <array>

namespace GameClient::Defines {

// Save keys.
inline constexpr char SettingUDID[] = "UDID";
inline constexpr char SettingNotificatuons[] = "SettingNotificatuons";
inline constexpr char SettingVibration[] = "SettingVibration";
inline constexpr char SettingLanguage[] = "lang";

// Events of the host.
inline constexpr char LogoutEvent[] = "User.Logout";
inline constexpr char IAPUpdateEvent[] = "IAP.Update";
inline constexpr char IAPResultEvent[] = "IAP.Result";
inline constexpr char ConfigUpdateEvent[] = "Config.Update";

// Parameters of a share.
inline constexpr char ShareAssetsImage[] = "AssetImage";
inline constexpr char ShareMarketUrl[] = "MarketURL";

inline constexpr char StartScene[] = "Menu";
inline constexpr char GameScene[] = "_Game/__Scenes/Game";

inline constexpr int ALL_MAPS = 15;
inline constexpr int PVETime = 30;   // seconds
inline constexpr int PVPTime = 120;  // seconds

inline constexpr std::array Languages{"zh", "zht", "en"};

// Text keys, by EquipType and by ProfessionType.
inline constexpr std::array EquipTypeNames{"DEFINE_1", "DEFINE_2", "DEFINE_3", "DEFINE_4", "DEFINE_5", "DEFINE_5"};
inline constexpr std::array HeroTypeNames{"DEFINE_6", "DEFINE_7", "DEFINE_8", "DEFINE_9", "DEFINE_10"};

// Diamonds in the daily box, by the number of boxes already opened today.
inline constexpr std::array CardDiamondBoxReward{50, 100, 200, 400, 800, 0};
// Diamonds to force a super box open, by its reward level less one.
inline constexpr std::array SuperRewardBoxCost{500, 800, 1200};

}  // namespace GameClient::Defines
