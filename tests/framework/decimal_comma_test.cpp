// A player's machine may run with a C locale that writes a decimal comma. The game's numbers, on screen, in the save
// and in JSON, are read and written the same way under it.
#include <clocale>

#include "client/util/s_utility.h"
#include "framework/json/json.h"
#include "framework/save_store/player_prefs_aes.h"
#include "framework/util/format.h"
#include "support/engine_test.h"

namespace VorqPlugin {
namespace {

constexpr const char* kCommaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"};

class DecimalCommaTest : public EngineTest {
 protected:
  void SetUp() override {
    saved = std::setlocale(LC_ALL, nullptr);
    for (const char* name : kCommaLocales) {
      if (std::setlocale(LC_ALL, name)) return;
    }
    GTEST_SKIP() << "No locale with a decimal comma is installed (scripts/setup makes de_DE.UTF-8)";
  }
  void TearDown() override { std::setlocale(LC_ALL, saved.c_str()); }

  std::string saved;
};

TEST_F(DecimalCommaTest, NumbersAndTimesAreWrittenWithAPoint) {
  ASSERT_EQ(*std::localeconv()->decimal_point, ',') << "the locale is in force";
  using namespace GameClient::SUtility;
  const std::pair<std::string, std::string> cases[] = {
      {Kit_FormatBigNum(1500, 2), "1.5K"},
      {Kit_FormatBigNum(1234567, 2), "1.23M"},
      {Kit_FormatBigNum(9.99e25, 2), "99.9AD"},
      {Kit_NumToTime(3725.5f), "01:02:05"},
      {FormatList("{0:0.0}h", std::array<FormatArg, 1>{1.5}), "1.5h"},
      {ToText(75.6f, "0.00"), "75.60"},
      {ToText(0.25, ""), "0.25"},
      {ToInvariantText(1.234568f), "1.234568"},
      {JToken(0.5).ToString(), "0.5"},
      {JToken(1.5e300).ToString(), "1.5E+300"},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST_F(DecimalCommaTest, NumbersAreReadBackAsWritten) {
  EXPECT_EQ(TryParse<float>("0.1"), 0.1f);
  EXPECT_EQ(TryParse<double>("2.5"), 2.5);

  PlayerPrefsAES::SetFloat("f", 0.1f);
  PlayerPrefsAES::SetDouble("d", 1234.5678);
  EXPECT_EQ(PlayerPrefsAES::GetString("f"), "0.1");
  EXPECT_EQ(PlayerPrefsAES::GetFloat("f"), 0.1f);
  EXPECT_EQ(PlayerPrefsAES::GetDouble("d"), 1234.5678);

  // Beyond a float's range, in both directions, a number is read in full.
  const std::pair<const char*, double> numbers[] = {{"0.5", 0.5}, {"1.5e300", 1.5e300}, {"-2.5e200", -2.5e200}};
  for (const auto& [text, value] : numbers) {
    EXPECT_EQ(JArray::OptParse(fmt::format("[{}]", text))[0].OptDouble(), value) << text;
  }
  EXPECT_EQ(JArray::OptParse("[2.5e-50]")[0].OptDouble(-1), 0) << "too small for a float: nought, not 2";
}

}  // namespace
}  // namespace VorqPlugin
