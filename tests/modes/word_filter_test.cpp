/*
 * Loads a small word list with mixed line endings, a blank line and a lone asterisk, then checks
 * which texts the filter masks and what its result string holds.
 */
#include "engine/assets/resources.h"
#include "modes/word_filter/word_filter_module.h"
#include "support/client_test.h"

namespace GameClient {
namespace {

class WordFilterTest : public ClientTest {
  void InstallPorts() override { Resources::Provide("WordFilter.txt", "bad\r\n\n坏蛋\nÉVIL\n*\n"); }
};

TEST_F(WordFilterTest, MasksWordsByCharacterWithSmallGapsInAnyCase) {
  RunFrames(2);
  const WordFilterModule& filter = *Client::Ins()->WordFilter;
  // One stray character between letters is masked along with them, two break the match, and é
  // costs one asterisk although it takes two bytes.
  const std::pair<std::string, std::string> cases[] = {
      {"Bad", "***"},       {"bXaXd", "*****"},        {"bXXad", "bXXad"}, {"bXXbad", "bXXbad"},
      {"badbad", "******"}, {"大坏的蛋糕", "大***糕"}, {"dévil", "d****"}, {"\xff{0}", "\xff{0}"},
  };
  std::string result;
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(filter.Filter(text, result), text != expected) << text;
    EXPECT_EQ(result, expected);
  }
  EXPECT_TRUE(filter.Filter(" xbadx ", result, 1, /*checkOnly=*/true, /*trim=*/true));
  EXPECT_EQ(result, "xbadx");
}

}  // namespace
}  // namespace GameClient
