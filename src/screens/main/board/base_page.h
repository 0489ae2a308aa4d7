// A page of the main board. Its template is UI/Pages/<Class>, included by UI/GameBoard.
#pragma once

#include "screens/main/common/screen.h"

namespace UI {

enum class MainItemType { Card, Hero, Battle, Bag, Shop };

class BasePage : public Component {
 public:
  // Reads everything afresh. Called when the page is selected, and whenever a screen above it closes.
  virtual void Refresh() = 0;

  const MainItemType PageType;

 protected:
  explicit BasePage(MainItemType pageType) : PageType(pageType) {}
};

}  // namespace UI
