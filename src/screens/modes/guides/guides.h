// Makes the seven tutorial guides, which lead the player through the screens tap by tap.
#pragma once

#include "modes/guides/guide_module.h"

namespace UI {

class ScreenGuides : public GuideFactory {
 public:
  std::unique_ptr<BaseGuide> Make(const std::string& name) override;
};

}  // namespace UI
