// The one weighted draw of the game.
#pragma once

#include <iterator>
#include <stdexcept>

#include "client/namespaces.h"
#include "engine/core/random.h"

namespace GameClient {

// An item's chance is its share of the weights; when they are all 0, the last item is drawn.
template <class List, class WeightOf>
const auto& DrawWeighted(const List& items, WeightOf weightOf) {
  if (std::size(items) == 0) throw std::invalid_argument("there is nothing to draw from");
  int total = 0;
  for (const auto& item : items) total += weightOf(item);
  int rest = Random().Range(0, total) + 1;
  for (const auto& item : items) {
    rest -= weightOf(item);
    if (rest <= 0) return item;
  }
  return *std::prev(std::end(items));
}

}  // namespace GameClient
