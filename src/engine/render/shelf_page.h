// A texture made in memory and filled with small pictures on shelves, as they are needed. It starts a few rows tall and
// doubles, up to a square, as shelves are added; the pictures already there keep their places.
#pragma once

#include <glm/vec2.hpp>

#include <optional>
#include <vector>

#include "engine/render/texture.h"

namespace Engine {

class ShelfPage {
 public:
  // Heights are rounded up to `shelfStep`, so that pictures of nearly one height share a shelf.
  ShelfPage(int side, int firstHeight, int shelfStep);

  // The top left of a free box of that size, in pixels from the top left; none when the page is full.
  std::optional<glm::ivec2> Place(int width, int height);
  void Clear() { shelves.clear(); }
  Texture& Page() { return page; }

 private:
  struct Shelf {
    int Top, Height, Used;
  };

  int side;
  int shelfStep;
  Texture page;
  std::vector<Shelf> shelves;
};

}  // namespace Engine
