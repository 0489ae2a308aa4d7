// How `open` shows each screen. A file in samples/ registers the screens of one feature:
//
//   const Sample kHeroDetail("UI/HeroDetailBoard", [] { HeroDetailBoard::Show(AnyHero()); });
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Drive {

struct Sample {
  // `open` runs once the game has started up, and may change the save to have something to show.
  Sample(std::string templatePath, void (*open)());
};

// Sorted.
std::vector<std::string> ScreenTemplates();

// "UI/" may be left out. A template without a sample is simply put on the canvas, which serves to look at a widget.
void OpenSample(std::string_view templatePath);

}  // namespace Drive
