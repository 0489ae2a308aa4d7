#include "client/client.h"
#include "drive/samples.h"
#include "platform/adverts/ads_module.h"
#include "screens/main/account/brivo_ad_dialog.h"
#include "screens/main/account/bv_pass_ui.h"
#include "screens/main/developer/main_board.h"
#include "screens/main/settings/profile_dialogs.h"
#include "screens/main/settings/setting_dialog.h"
#include "screens/modes/shop/redeem_code_dialog.h"
#include "screens/modes/shop/shop_dialog.h"

namespace Drive {
namespace {

using namespace UI;

// Without a television and a service, an advert that has no picture stands in. It is taken away again at once, so that
// closing the dialog fetches nothing.
void ShowHouseAdvert() {
  AdsModule& ads = *Client::Ins()->Ads;
  if (ads.BrivoAdInfo()) return BrivoAdDialog::Show({});
  auto client = std::exchange(ads.BrivoAds, std::make_unique<BrivoAds>());
  ads.BrivoAds->AdInfo = std::make_shared<BrivoAdInfo>(JObject{{"id", 1}, {"type", BrivoAdType::Install}});
  BrivoAdDialog::Show({});
  ads.BrivoAds = std::move(client);
}

const Sample kSettings("UI/SettingDialog", SettingDialog::Show);
const Sample kProfile("UI/AvatarDialog", AvatarDialog::Show);
const Sample kFlag("UI/SetNameFlagDialog", [] { SetNameFlagDialog::Show({}, "Wanderers", 0); });
const Sample kAccount("UI/BVPass", [] { BVPassUI::Show(Client::Ins()->Config.BrivoAppID, {}, BVPassUIType::Login); });
// The longer form, for a page that this device could not open.
const Sample kCode("UI/QRCodeDialog",
                   [] { QRCodeDialog::ShowUnopened("https://example.com/ucenter/user/license.html"); });
const Sample kAdvert("UI/BrivoAdDialog", ShowHouseAdvert);
const Sample kRedeem("UI/RedeemCodeDialog", RedeemCodeDialog::Show);
const Sample kDiamonds("UI/Menu/ShopDialog", ShopDialog::Show);
const Sample kDevBoard("UI/MainBoard", MainBoard::Show);
const Sample kTranslations("UI/LocalizationBoard", LocalizationBoard::Show);

}  // namespace
}  // namespace Drive
