/*
 * Checks the arithmetic, the saved form and the text of attributes.
 */
#include "framework/json/json.h"
#include "support/client_test.h"

namespace GameClient {
namespace {

// A field at zero stays there and a negative one becomes zero, so -1 + 3 gives 0 and not 2.
TEST(Attributes, AddingANumberRaisesOnlyPositiveFields) {
  EXPECT_EQ((Attr{0, 5, 0, 2.5F, -1, 1, 0, 0} + 3), (Attr{0, 8, 0, 5.5F, 0, 4, 0, 0}));
  EXPECT_EQ((ExtraAttr{2, 0, -1, 1} + 3), (ExtraAttr{5, 0, 0, 4}));
}

// 1.2F is a shade over 1.2, so 100 gives slightly more than 120 and rounds up to 121. A plain
// factor leaves range and speed alone.
TEST(Attributes, ProductsRoundUpInSinglePrecisionAndSaturate) {
  EXPECT_EQ((Attr{101, 10, 0, 0, 0, 3, 4, 0} * 1.2F), (Attr{122, 12, 0, 0, 0, 3, 4, 0}));
  EXPECT_EQ((Attr{.HP = 100} * 1.2F).HP, 121);
  EXPECT_EQ((Attr{.AttackRange = 3} * AttrPercent{.AttackRange = 1.5F}).AttackRange, 5);
  EXPECT_EQ((ExtraAttr{1, 1, 1, 1} * 0.01F), (ExtraAttr{1, 1, 1, 1}));
  EXPECT_EQ((Attr{.HP = 2'000'000'000} * 2.0F).HP, std::numeric_limits<int>::max());
}

// The fourth member, 2.5, is saved in seventh place. Too short an array is refused.
TEST(Attributes, AreSavedInTheirOwnOrder) {
  const Attr attr = Attr::FromJson(JObject::OptParse(R"({"Array": [100, 20, 1.5, 0.8, 2, 3, 2.5, 0.05]})"));
  EXPECT_EQ(attr, (Attr{100, 20, 1.5F, 2.5F, 0.8F, 2, 3, 0.05F}));
  EXPECT_EQ(attr.ToJson().ToString(), R"({"Array":[100,20,1.5,0.8,2,3.0,2.5,0.05]})");
  EXPECT_THROW(Attr::FromJson(JObject::OptParse(R"({"Array": [1, 2]})")), JsonException);
}

using AttributeText = ClientTest;

TEST_F(AttributeText, HasALineForEachPositiveField) {
  EXPECT_EQ((Attr{.HP = 7, .Attack = -1, .M_Armor = 3.5F}).ToString(), "Health 7\nMagic armour 3.5");
  EXPECT_EQ(ExtraAttr{}.ToString(), "");
}

}  // namespace
}  // namespace GameClient
