// Equipment and items.
#include "client/client_ports.h"
#include "support/client_test.h"

namespace GameClient {
namespace {

using namespace testing;

class EquipmentTest : public ClientTest {
 protected:
  // The tables are replaced before the base SetUp, so that the client starts with them.
  void SetUp() override {
    CloseShop();
    ReplaceTable("EquipGrade", R"({
      "Columes": ["GradeLevel", "Probability", "AttrRate", "AttrCount", "ExtraAttrCount", "ShopProbability"],
      "Values": [[0, 50, 1, "2", "0", 9], [1, 30, 2, "9", "1", 9], [2, 15, 1, "2", "0", 1], [3, 5, 1, "2", "0", 1]]})");
    ReplaceTable("EquipSpecial", R"({"Columes": ["ID", "Name", "AddValue", "Random", "Critical"],
                                     "Values": [[4, "Keen", 2, "0.5|1.5", 5]]})");
    ClientTest::SetUp();
  }

  // A dropped piece belongs to nobody until SaveEquip, so it is first stripped to a known kind and
  // health, and only then put into the bag.
  static EquipPtr Own(int dataID, int hp) {
    const EquipPtr piece = Equipment().DropEquip(1, 0, 0);
    piece->Data = Equipment().EquipDatas[dataID];
    piece->BaseAttr = {.HP = hp};
    piece->ExtraAttr = {};
    Equipment().SaveEquip(piece);
    return piece;
  }
};

// The range 0 to 2 includes both ends, and the weights 50, 30 and 15 add up to 95. Of 9500 draws
// 5000 and 3000 are therefore expected for the first two grades, and the margin of 200 is about
// four standard deviations.
TEST_F(EquipmentTest, GradesAreDrawnByWeightWithinTheRange) {
  constexpr int kDraws = 9500;
  std::array<int, 4> drawn{};
  for (int i = 0; i < kDraws; ++i) {
    ++drawn.at(Equipment().DropEquipGrade(0, 2)->GradeLevel);
    ASSERT_GE(Equipment().DropShopEquipGrade(2)->GradeLevel, 2);
  }
  EXPECT_NEAR(drawn[0], 5000, 200);
  EXPECT_NEAR(drawn[1], 3000, 200);
  EXPECT_EQ(drawn[3], 0);
  // A range beyond the table falls back to the highest grade there is.
  EXPECT_EQ(Equipment().DropEquipGrade(7, 8)->GradeLevel, 3);
}

// Five of the nine rates are positive. GetRate(2) keeps two of them and GetRate(5) has nothing to
// drop.
TEST_F(EquipmentTest, ADropFollowsItsLevelGradeAndSlot) {
  const EquipRate rates(EquipType::Ring1, {1, 0, 2, 3, 0, 4, 5, 0, 0});
  EXPECT_THAT(rates.GetRate(2).GetValues(), Contains(Gt(0)).Times(2));
  EXPECT_EQ(rates.GetRate(5).GetValues(), rates.GetValues());

  for (const EquipPtr& piece : Equipment().DropEquips(30, 50, 50, 1, 1)) {
    EXPECT_LE(piece->Data->MinLevel, 30);
    // The 2 is the AttrRate of grade 1. The piece may differ from this by a tenth either way, with
    // 1 more for rounding up.
    const float typical = Equipment().EquipAttrs[30]->BaseAttr.HP * 2 * Equipment().EquipRates[piece->Pos()]->HPRate;
    EXPECT_THAT(piece->BaseAttr.HP, AllOf(Ge(typical * 0.9F), Le(typical * 1.1F + 1)));
    // The affix starts at 5 and gains AddValue 2 for each level above the first: 5 + 29 x 2 = 63.
    EXPECT_EQ(piece->EquipSpecials.at(0).ToString(), "[Keen]Crit rate 63");
  }
  // The scaled affix is a copy; writing the 63 back into the table would make later drops grow
  // from it.
  EXPECT_EQ(Equipment().EquipSpecials[4]->ExtraAttr.Critical, 5);
  EXPECT_THAT(Bag().Bags, IsEmpty());
}

// A piece sells for half its score. Damage reduction counts a thousandfold and is cut to a whole
// number, so 0.05 gives 50 and 0.0009 gives 0.
TEST_F(EquipmentTest, ScoreWeighsThePieceAndItsAffixes) {
  const EquipPtr piece = Equipment().DropEquip(1, 1, 1);
  piece->BaseAttr = {.HP = 120, .Attack = 10};
  piece->ExtraAttr = {};
  EXPECT_EQ(piece->Score(), 420);
  EXPECT_EQ(BagItemInfo(piece).SellCoin(), 210);
  piece->EquipSpecials.clear();
  piece->BaseAttr = {.DamageReduction = 0.05F};
  EXPECT_EQ(piece->Score(), 50);
  piece->BaseAttr = {.DamageReduction = 0.0009F};
  EXPECT_EQ(piece->Score(), 0);
}

// The bag is empty after the restart, so the next ID has to come from a saved counter and not from
// the pieces that are left.
TEST_F(EquipmentTest, SellingAPieceNeverReusesItsId) {
  const EquipPtr piece = Own(601, 1);
  EXPECT_EQ(piece->ID, 1);
  EXPECT_TRUE(piece->Sell());
  EXPECT_FALSE(piece->Sell());
  Restart();
  EXPECT_THAT(Bag().Bags, IsEmpty());
  EXPECT_EQ(Own(601, 1)->ID, 2);
}

// Wand and helmet have more health but do not fit a sword hero's weapon slot. Of two equal swords
// the earlier wins, and once it is worn it no longer counts.
TEST_F(EquipmentTest, TheRecommendationIsTheBestFittingPieceInTheBagNow) {
  const auto best = [] { return Equipment().GetRecommondEquipByType(MainEquipType::Sword, EquipType::Weapon); };
  Own(101, 99);  // a wand
  Own(601, 99);  // a helmet
  const EquipPtr weak = Own(301, 1), first = Own(301, 5), second = Own(302, 5);
  EXPECT_EQ(best(), first);
  Heroes().HeroInfos[0]->Equip(first);
  EXPECT_EQ(best(), second);
  second->Sell();
  EXPECT_EQ(best(), weak);
  weak->Sell();
  EXPECT_EQ(best(), nullptr);
  // CanEquip also looks at the bag: with the swords worn or sold nothing fits that slot, while the
  // wand and the helmet still have takers.
  const auto fits = [](MainEquipType kind, EquipType slot) { return Equipment().CanEquip(kind, slot); };
  EXPECT_FALSE(fits(MainEquipType::Sword, EquipType::Weapon));
  EXPECT_TRUE(fits(MainEquipType::Wand, EquipType::Weapon));
  EXPECT_TRUE(fits(MainEquipType::Sword, EquipType::Helmet));
  EXPECT_FALSE(fits(MainEquipType::Wand, EquipType::Suit));
}

// The name is looked up in the table and goes missing, but the value 5 + 9 x 2 = 23 is saved with
// the piece.
TEST_F(EquipmentTest, AnAffixThatLeftTheTableKeepsItsValues) {
  Equipment().SaveEquip(Equipment().DropEquip(10, 1, 1));
  ReplaceTable("EquipSpecial", R"({"Columes": [], "Values": []})");
  Restart();
  EXPECT_EQ(Equipment().GetEquipByID(1)->EquipSpecials.at(0).ToString(), "[]Crit rate 23");
}

// Takes chance out of soul stones: whatever the kind, it adds the requested number of copies of
// hero 1001 to the roster.
struct StarterDraws : SoulStoneDraws {
  HeroList Draw(SoulStoneKind, int count) override {
    HeroList heroes;
    while (count-- > 0) heroes.push_back(Client::Ins()->Game->AddHero(1001, true));
    return heroes;
  }
};

class ItemsTest : public ClientTest {
 protected:
  // The values must match the IDs in the table below.
  enum Item { kCoins = 1, kCoinBox, kStone, kStrangeStone, kGearBox, kGreenGearBox };

  void SetUp() override {
    EmptyTheMaze();
    ReplaceTable("ItemData", R"({"Columes": ["ID", "ItemType", "Name", "Desc", "IconName", "Data"], "Values": [
      [1, 1001, "", "", "", ""], [2, 2, "", "", "", "1000000"], [3, 1, "", "", "", "4"], [4, 1, "", "", "", "6"],
      [5, 4, "", "", "", "12"], [6, 5, "", "", "", "12"]]})");
    ClientTest::SetUp();
  }
  void InstallPorts() override { SoulStoneDraws::Install<StarterDraws>(); }

  // Nothing when the use is refused.
  static std::optional<ItemReward> AddAndUse(Item item, int added, int uses) {
    Bag().AddItemToBag(ItemAmount(item, added));
    std::optional<ItemReward> result;
    Bag().FindItemByID(item)->Use(uses, [&](bool success, const ItemReward& reward) {
      if (success) result = reward;
    });
    return result;
  }
};

// The boxes, 3 and 5, merge into one saved stack of 8. The coins skip the bag and go straight to
// the player.
TEST_F(ItemsTest, ItemsStackAndCurrenciesAreCreditedAtOnce) {
  Bag().AddItemToBag({{kCoinBox, 3}, Bag().GetCoinItem(100), {kCoinBox, 5}});
  EXPECT_EQ(SavedText("BG_ITEM_KEY2"), R"({"Type":1,"ItemID":2,"ItemAmount":8})");
  EXPECT_THAT(Bag().Bags, SizeIs(1));
  EXPECT_EQ(Player().Coin(), 10100);
  EXPECT_THAT(TakeTips(), ElementsAre("You gained 100!"));
  EXPECT_THAT([] { ItemAmount(77, 1); }, ThrowsMessage<std::exception>(StrEq("ItemAmount Null. 77 can't find.")));
}

// 5000 boxes of 1,000,000 coins are worth 5 billion, more than an int holds, so the balance stops
// at its maximum.
TEST_F(ItemsTest, UsingTheLastBoxesEmptiesTheBagAndSaturates) {
  EXPECT_TRUE(AddAndUse(kCoinBox, 5000, 5000));
  EXPECT_EQ(Player().Coin(), std::numeric_limits<int>::max());
  EXPECT_THAT(Bag().Bags, IsEmpty());
  EXPECT_EQ(SavedText("BG_ITEM_KEY2"), "");
}

// One use costs 60 stones, so 119 do not cover two. The 2 added later make 121, of which 120 are
// spent and 1 remains.
TEST_F(ItemsTest, ARefusedUseTakesNothing) {
  EXPECT_FALSE(AddAndUse(kStone, 119, 2));
  EXPECT_FALSE(AddAndUse(kStrangeStone, 60, 1));
  EXPECT_FALSE(AddAndUse(kCoinBox, 1, -1));
  EXPECT_EQ(Bag().FindItemByID(kStrangeStone)->Amount, 60);
  EXPECT_THAT(AddAndUse(kStone, 2, 2).value().Heroes, SizeIs(2));
  EXPECT_EQ(Bag().FindItemByID(kStone)->Amount, 1);
}

// New pieces go to the end of the bag, so the last 3 of 20 + 3 are those the second box reported.
// Their level 12 comes from the item's Data.
TEST_F(ItemsTest, EveryEquipmentBoxGivesAPiece) {
  AddAndUse(kGreenGearBox, 20, 20);
  for (const EquipPtr& piece : Bag().GetEquipsInBag()) EXPECT_EQ(piece->GradeLevel, 0);
  const EquipList pieces = AddAndUse(kGearBox, 3, 3).value().Pieces;
  const EquipList unworn = Bag().GetEquipsInBag();
  ASSERT_THAT(unworn, SizeIs(23));
  EXPECT_THAT(pieces, ElementsAreArray(unworn.end() - 3, unworn.end()));
  EXPECT_EQ(pieces.back()->EquipLevel, 12);
}

}  // namespace
}  // namespace GameClient
