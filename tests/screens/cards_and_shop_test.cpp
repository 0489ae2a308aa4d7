/*
 * Plays the card and item shops by taps and checks what each purchase does to diamonds, heroes and
 * bag. SetUp enters the game past the tutorial, so every test starts from the same 2080 diamonds
 * and two heroes, and the expected sums are reckoned from there.
 */
#include "client/bag/bag_module.h"
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "client/player/player_module.h"
#include "host/video_network.h"
#include "support/scenario_test.h"

namespace Drive {
namespace {

using namespace GameClient;

class CardsAndShopTest : public ScenarioTest {
 protected:
  void SetUp() override { driver->StartPastTutorial(); }
  static int Diamonds() { return Client::Ins()->Player->Diamond(); }
  static size_t HeroCount() { return Client::Ins()->Game->HeroInfos.size(); }
};

TEST_F(CardsAndShopTest, TenCardsAreDealtAndMustAllBeTurnedBeforeLeaving) {
  Play("tap MenuButton\ntap RewardBox/Ten\nwait 2\ntap PrizeRewardItem\nwait 1\nback");
  EXPECT_EQ(Diamonds(), 2080 - 1888);
  // The two heroes of the start and the ten drawn.
  EXPECT_EQ(HeroCount(), 12u);
  EXPECT_TRUE(IsShown("PrizeBoard") && !IsShown("ExitBtn"));
  Play("tap QuickPrizeBtn\nwait 3.5\ntap ExitBtn\ntap RewardBox/BlueIconButton");
  EXPECT_FALSE(IsShown("PrizeBoard")) << "192 diamonds buy no draw";
}

TEST_F(CardsAndShopTest, VideosPayDiamondsAndADrawAndAForcedBoxGivesItsHero) {
  const std::string video = fmt::format("wait {}", Host::VideoNetwork::VideoSeconds + 1);
  Play("tap MenuButton\ntap DiamondBox/BlueIconButton\n" + video);
  // The video pays 50 on top of 2080.
  EXPECT_EQ(Diamonds(), 2130);
  Play("tap RewardBox/Video\n" + video +
       "\nwait 1\ntap PrizeRewardItem\nwait 1\ntap ExitBtn\ntap SuperBox/Force\ntap SuperBox/Claim");
  // The forced box costs 500 of the 2130, while the draw by video costs nothing. Two heroes, one
  // drawn and one from the box make four.
  EXPECT_EQ(Diamonds(), 1630);
  EXPECT_EQ(HeroCount(), 4u);
}

TEST_F(CardsAndShopTest, AnOfferSellsOnceUntilTheShopIsRestocked) {
  Play("tap MenuButton (4)\ntap Slot0\nwait 0.3\ntap Buy\ntap Slot0");
  EXPECT_EQ(Client::Ins()->Bag->FindItemByID(401)->Amount, 60);
  EXPECT_TRUE(IsShown("Slot0/goSoldOut") && !IsShown("ItemShopBuyDialog"));
  Play("tap Slot2\nwait 0.3\ntap Buy");
  EXPECT_TRUE(IsShown("ItemShopBuyDialog")) << "it stays open for want of coins";
  Play("back\ntap Bottom/Refresh\nwait 0.3\ntap Bottom/YellowButton");
  EXPECT_FALSE(IsShown("Slot0/goSoldOut") || IsShown("ShopRefreshDialog"));
  // The two purchases leave 1680; the offer in Slot2, which was not bought, takes no diamonds.
  EXPECT_EQ(Diamonds(), 2080 - 300 - 100);
}

}  // namespace
}  // namespace Drive
