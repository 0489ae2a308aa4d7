/*
 * Pairs the names of card and shop screens with functions that put them up. The two pages are
 * reached through the game board's handler for a click on a main item, while the boards and
 * dialogs are shown directly, with any data they take coming from the prize and shop modules or
 * written out here.
 */
#include "client/client.h"
#include "drive/samples.h"
#include "modes/cards/prize_module.h"
#include "modes/shop/shop_module.h"
#include "screens/main/board/game_board.h"
#include "screens/modes/cards/prize_page_board.h"
#include "screens/modes/shop/buy_dialogs.h"
#include "screens/modes/shop/shop_page.h"

namespace Drive {
namespace {

using namespace UI;

const Sample kCardPage("UI/Pages/CardPage", [] { GameBoard::Ins()->OnMainItemClick(MainItemType::Card); });
const Sample kPrizeBoard("UI/PrizeBoard", [] {
  PrizeModule& prize = *Client::Ins()->Prize;
  PrizePageBoard::Show(prize.GetLotteryReward(prize.Lottery(LotteryType::VipTen, 1)));
});
const Sample kPool("UI/RewardHerosDialog",
                   [] { RewardHerosDialog::Show(Client::Ins()->Prize->GetShowRewards(LotteryType::NomalTen)); });

const Sample kShopPage("UI/Pages/ShopPage", [] { GameBoard::Ins()->OnMainItemClick(MainItemType::Shop); });
const Sample kRestock("UI/ShopRefreshDialog", ShopRefreshDialog::Show);
// This takes the first shop entry and the next sample the last, so ShopInfos must not be empty.
const Sample kBuyItem("UI/ItemShopBuyDialog", [] { ItemShopBuyDialog::Show(*Client::Ins()->Shop->ShopInfos.front()); });
const Sample kBuyPiece("UI/EquipShopDialog", [] { EquipShopDialog::Show(*Client::Ins()->Shop->ShopInfos.back()); });
const Sample kBuy("UI/ItemBuyDialog", [] { ItemBuyDialog::Show({102, 3}, 120, CurrencyType::Diamond, {}); });

}  // namespace
}  // namespace Drive
