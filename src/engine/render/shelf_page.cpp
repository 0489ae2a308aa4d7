#include "engine/render/shelf_page.h"

#include <algorithm>

namespace Engine {

namespace {

// Room for the whole square is reserved at once, so that growing copies nothing. The system gives the memory only as
// rows are written.
Bitmap FirstRows(int side, int height) {
  Bitmap bitmap{side, height};
  bitmap.Pixels.reserve(std::size_t{Bitmap::kChannels} * side * side);
  bitmap.Pixels.resize(bitmap.Offset(0, height));
  return bitmap;
}

}  // namespace

ShelfPage::ShelfPage(int side, int firstHeight, int shelfStep)
    : side(side), shelfStep(shelfStep), page(FirstRows(side, firstHeight)) {}

std::optional<glm::ivec2> ShelfPage::Place(int width, int height) {
  height = (height + shelfStep - 1) / shelfStep * shelfStep;
  Shelf* chosen = nullptr;
  for (Shelf& shelf : shelves) {
    // A shelf a little taller than the picture serves, so that pictures of many heights share few shelves.
    if (shelf.Height >= height && 4 * shelf.Height <= 5 * height && shelf.Used + width <= side) {
      chosen = &shelf;
      break;
    }
  }
  if (!chosen) {
    const int top = shelves.empty() ? 0 : shelves.back().Top + shelves.back().Height;
    if (top + height > side || width > side) return std::nullopt;
    int pageHeight = page.Pixels().Height;
    while (top + height > pageHeight) pageHeight = std::min(2 * pageHeight, side);
    if (pageHeight > page.Pixels().Height) {
      Bitmap& bitmap = page.Edit({0, pageHeight});
      bitmap.Height = pageHeight;
      bitmap.Pixels.resize(bitmap.Offset(0, pageHeight));
    }
    chosen = &shelves.emplace_back(Shelf{top, height, 0});
  }
  const glm::ivec2 corner(chosen->Used, chosen->Top);
  chosen->Used += width;
  return corner;
}

}  // namespace Engine
