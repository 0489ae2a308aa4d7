// Every button that takes a price: a double tap pays once, a slower second tap pays nothing more, and a tap that must
// be refused takes nothing.
#include "client/bag/bag_module.h"
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "client/player/player_module.h"
#include "drive/objects.h"
#include "engine/ui/input.h"
#include "framework/save_store/player_prefs_aes.h"
#include "modes/shop/shop_module.h"
#include "modes/tasks/task_module.h"
#include "support/scenario_test.h"

namespace Drive {
namespace {

using namespace GameClient;
using testing::HasSubstr;

constexpr int kDiamonds = 10'000;

enum class Taps { Double, TwiceSlowly };

std::string NameOf(Taps taps) { return taps == Taps::Double ? "Double" : "TwiceSlowly"; }
void PrintTo(Taps taps, std::ostream* out) { *out << NameOf(taps); }

class GuardsTest : public ScenarioTest {
 protected:
  void SetUp() override {
    Play(fmt::format("set Diamond {0}\nset Coin {0}", kDiamonds));
    driver->StartPastTutorial();
  }

  static int Diamonds() { return Client::Ins()->Player->Diamond(); }
  static size_t Heroes() { return Client::Ins()->Game->HeroInfos.size(); }
  static ShopModule& Shop() { return *Client::Ins()->Shop; }

  // Two presses on the spot where `path` is: at once, as a player's double tap, or a little later, when whatever the
  // first opened or closed has settled.
  void TapTwice(std::string_view path, Taps taps) {
    const Vec2 spot = FindTapPoint(path);
    for (int press = 0; press < 2; ++press) {
      Input::PointerDown(spot);
      Input::PointerUp(spot);
      Play(taps == Taps::Double ? "wait 0.05" : "wait 0.6");
    }
    Play("wait 0.5");
  }

  void Open(std::string_view script) { Play(fmt::format("{}\nwait 0.5", script)); }
};

class ShopGuardsTest : public GuardsTest, public testing::WithParamInterface<std::tuple<int, Taps>> {};

// Slot 0 is an item and slot 6 a piece of equipment, both for diamonds.
TEST_P(ShopGuardsTest, AnOfferIsPaidForOnce) {
  const auto [slot, taps] = GetParam();
  const ShopInfo& offer = *Shop().ShopInfos.at(slot);
  const int price = offer.Price();
  Open(fmt::format("tap MenuButton (4)\ntap Slot{}", slot));
  TapTwice("Buy", taps);
  EXPECT_EQ(Diamonds(), kDiamonds - price);
  EXPECT_TRUE(offer.SellOut);
  // Nor does the second half of a double tap reach the cell that was under the button.
  if (taps == Taps::Double) {
    EXPECT_FALSE(IsShown("AlphaBG"));
  }
}

INSTANTIATE_TEST_SUITE_P(, ShopGuardsTest,
                         testing::Combine(testing::Values(0, 6), testing::Values(Taps::Double, Taps::TwiceSlowly)),
                         [](const auto& info) {
                           return fmt::format("Slot{}{}", std::get<0>(info.param), NameOf(std::get<1>(info.param)));
                         });

// The dialog was opened before the slot sold, as by a second dialog or a restock that came and went.
TEST_F(GuardsTest, ASoldOutSlotTakesNoPayment) {
  Open("tap MenuButton (4)\ntap Slot0");
  Shop().ShopInfos.at(0)->SellOut = true;
  Play("tap Buy\nwait 0.5");
  EXPECT_EQ(Diamonds(), kDiamonds);
  EXPECT_EQ(Client::Ins()->Bag->FindItemByID(401), nullptr);
}

TEST_F(GuardsTest, ARestockIsPaidForOnce) {
  Open("tap MenuButton (4)\ntap Bottom/Refresh");
  TapTwice("Bottom/YellowButton", Taps::Double);
  EXPECT_EQ(Diamonds(), kDiamonds - 100);
  EXPECT_EQ(Shop().TodayRefreshTimes.Get(), 1);
}

TEST_F(GuardsTest, ADrawIsPaidForOnceAndNotWithoutItsPrice) {
  Open("tap MenuButton");
  const size_t before = Heroes();
  TapTwice("RewardBox/Ten", Taps::Double);
  EXPECT_EQ(Diamonds(), kDiamonds - 1888);
  EXPECT_EQ(Heroes(), before + 10);

  Client::Ins()->Player->SetDiamond(199);
  Play("tap QuickPrizeBtn\nwait 3.5\ntap ExitBtn\nwait 0.5\ntap RewardBox/BlueIconButton\nwait 0.5");
  EXPECT_FALSE(IsShown("PrizeBoard"));
  EXPECT_EQ(Diamonds(), 199);
}

TEST_F(GuardsTest, ASuperBoxIsForcedOnceAndOpensOnce) {
  Open("tap MenuButton");
  const SuperBoxTaskInfo* box = Client::Ins()->Task->GetShowSuperShowInfo();
  TapTwice("SuperBox/Force", Taps::Double);
  EXPECT_EQ(Diamonds(), kDiamonds - box->ForceCost());
  const size_t before = Heroes();
  TapTwice("SuperBox/Claim", Taps::Double);
  EXPECT_TRUE(box->IsRewared());
  EXPECT_EQ(Heroes(), before + 1);
}

// The VIP draw is for a player who has opened every super box. Shown too early, by a fault or a page not yet redrawn,
// its button still refuses.
TEST_F(GuardsTest, TheVipDrawWaitsForEverySuperBox) {
  Open("tap MenuButton");
  EXPECT_FALSE(IsShown("VipBox/Draw"));
  FindAll("CardPage/Content").front()->Find("VipBox")->SetActive(true);
  Play("wait 0.1\ntap VipBox/Draw\nwait 0.5");
  EXPECT_EQ(Diamonds(), kDiamonds);
  EXPECT_FALSE(IsShown("PrizeBoard"));

  for (const auto& box : Client::Ins()->Task->SuperBoxTaskInfos) {
    VorqPlugin::PlayerPrefsAES::SetBool(fmt::format("Task_IsRewared{}", box->TaskID()), true);
  }
  Play("restart");
  driver->StartPastTutorial();
  Open("tap MenuButton");
  const size_t before = Heroes();
  TapTwice("VipBox/Draw", Taps::Double);
  EXPECT_EQ(Diamonds(), kDiamonds - 3280);
  EXPECT_EQ(Heroes(), before + 10);
}

// The confirmation reads the materials again: one that has gone since the dialog opened stops the grade.
TEST_F(GuardsTest, AGradeNeedsItsMaterialsWhenItIsConfirmed) {
  GameModule& game = *Client::Ins()->Game;
  const HeroPtr main = game.HeroInfos.front();
  const HeroPtr twin = game.AddHero(main->Data->ID, false);
  const HeroPtr other = game.AddHero(main->Data->ID, false);
  main->Level = main->GetLevelLimit();
  Open("tap MenuButton (1)\ntap HeroManagerPage/Tabs/Grade");
  const auto tapHero = [&](const HeroPtr& hero) {
    const HeroList& heroes = game.BagSortHeros();  // In the order of the page's list.
    const auto place = std::ranges::find(heroes, hero);
    Play(fmt::format("tap Scroller_CellGroupPrefab/{}\nwait 0.5", place - heroes.begin()));
  };
  tapHero(main);
  tapHero(twin);
  tapHero(other);
  Open("tap goItemsParent/UpGrade");
  game.RemoveHero(twin);  // As a player would by another way; the list still names it.
  Play("tap HeroUpGradeInfoDialog/Content/Bottom/GreenButton\nwait 0.5");
  EXPECT_EQ(main->Grade, GradeType::Green);
  EXPECT_TRUE(game.GetMyHeroInfo(other->HeroInfoID));
  EXPECT_THAT(TextAt("CommonTip"), testing::Not(testing::IsEmpty()));
}

}  // namespace
}  // namespace Drive
