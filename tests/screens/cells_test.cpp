/*
 * Spawns single cells outside their usual screens, fills them through SetData and reads back what
 * they draw. The bond ring and the bag cell are filled several times over, to show that nothing of
 * an earlier filling remains. The hero card is tied to a living fighter and followed through a
 * cast and a death.
 */
#include "battle/figures/components.h"
#include "battle/game_info_base.h"
#include "battle/game_manager.h"
#include "client/bag/bag_module.h"
#include "client/client.h"
#include "client/start/mod_menu.h"
#include "engine/ui/canvas.h"
#include "screens/main/cells/bag_item.h"
#include "screens/main/cells/fetter_item.h"
#include "screens/main/cells/hero_card_item.h"
#include "support/scenario_test.h"

namespace Drive {
namespace {

using namespace UI;

class CellTest : public ScenarioTest {
 protected:
  void SetUp() override { driver->StartPastTutorial(); }

  template <class Cell>
  static Cell& Make(const std::string& name) {
    // Require fetches the component that the test drives from the object just spawned.
    return ModMenu::Ins()->Spawn("UI/Cells/" + name).Require<Cell>();
  }
};

TEST_F(CellTest, TheBondRingDrawsTheLargerBondFirst) {
  const auto bond = [](FetterType type, int num) { return Client::Ins()->Fetter->GetFetterData(type, num); };
  const struct {
    FetterList Bonds;
    std::string Pips;
    // 30 for each pip after the first: five pips give 120, six give 150, and one or none gives 0.
    float Degrees;
  } cases[] = {
      {{bond(FetterType::Normal, 3), bond(FetterType::Devil, 2)}, "NNNDD.", 120},
      {{bond(FetterType::Normal, 3), bond(FetterType::Devil, 3)}, "DDDNNN", 150},
      {{bond(FetterType::Devil, 1)}, "D.....", 0},
      {{}, "......", 0},
  };
  // One item serves all cases, so a pip left lit by a fuller ring would show in the next one.
  FetterItem& item = Make<FetterItem>("FetterItem");
  SceneObject& ring = *item.Object().Find("ring");
  for (const auto& expected : cases) {
    item.SetData(expected.Bonds);
    std::string pips(6, '.');
    for (int i = 0; i < 6; ++i) {
      if (ring.Find("goNomals")->Child(i).IsActive()) pips[i] = 'N';
      if (ring.Find("goDevils")->Child(i).IsActive()) pips[i] = 'D';
    }
    EXPECT_EQ(pips, expected.Pips);
    EXPECT_EQ(ring.LocalRotation().z, expected.Degrees);
  }
}

TEST_F(CellTest, AReusedBagCellShowsNothingOfItsLastEntry) {
  BagItem& cell = Make<BagItem>("BagItem");
  cell.SetData(ItemAmount(401, 59));
  EXPECT_EQ(TextAt("BagItem"), "59/60");
  cell.SetData(Client::Ins()->Bag->GetCoinItem(7));
  EXPECT_EQ(TextAt("BagItem"), "7");
}

TEST_F(CellTest, AHeroCardFlashesForASkillAndGreysAtDeath) {
  const auto fighters = [] { return Game::GameManager::GameInfo()->MyTeam.Members(); };
  ASSERT_TRUE(driver->RunUntil([&] { return fighters().size() == 2; }, 5));
  Game::Character& hero = *fighters().back();
  HeroCardItem& card = Make<HeroCardItem>("HeroCardItem");
  const Canvas& canvas = *card.GetComponent<Canvas>();
  // Read before the card is given its hero, as the order it must return to after the flash.
  const int order = canvas.Above();
  card.SetData(hero);

  ASSERT_TRUE(driver->RunUntil([&] { return IsShown("HeroCardItem/goEffect"); }, 30));
  Play("wait 0.2");
  EXPECT_GT(card.Object().LocalRotation().y, 45);
  EXPECT_GT(canvas.Above(), order);
  // 1.3 after the flash was seen, turn, scale and order must be back exactly, not nearly.
  Play("wait 1.1");
  EXPECT_EQ(card.Object().LocalRotation(), Vec3{0});
  EXPECT_EQ(card.Object().LocalScale(), Vec3{1});
  EXPECT_EQ(canvas.Above(), order);

  // HP is written directly, with no blow struck, so the card has to notice it by itself within the
  // next frame.
  hero.health->HP = 0;
  driver->RunFrames(1);
  const Image& bar = card.Object().Find("imgFrame/Health/hpSlider")->Require<Image>();
  EXPECT_EQ(bar.FillAmount, 0);
  EXPECT_TRUE(bar.Grey);
}

}  // namespace
}  // namespace Drive
