// Masks forbidden words in a text that the player has typed. The words are the lines of the resource "WordFilter".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/base_module.h"

namespace GameClient {

class WordFilterModule : public BaseModule {
 public:
  void Ready() override;

  // A word matches when its characters occur in order, in any case, with at most `filterDeep` others between
  // neighbours; the whole stretch is then masked in `result`, unless `checkOnly`. Returns whether any word matched.
  bool Filter(std::string_view content, std::string& result, int filterDeep = 1, bool checkOnly = false,
              bool trim = false, char32_t replacement = U'*') const;

 private:
  std::vector<std::u32string> filterWords;  // in lower case
};

}  // namespace GameClient
