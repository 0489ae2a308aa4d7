// Grey copies of the parts of pages that are drawn without colour, packed on a page of their own. A grey copy of a
// whole page would hold as much memory as the page itself, for the sake of a button or two.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/shelf_page.h"

namespace Engine {

class GreyParts {
 public:
  GreyParts();

  // What to add to texels of `page` within `texels` to find them grey on `Page()`. None for a part too large, or when
  // there is no more room: the page's own grey copy serves then. The pixels are copied later, if the frame is shown.
  std::optional<glm::vec2> Find(const std::shared_ptr<Texture>& page, const Rect& texels);
  Texture& Page() { return parts.Page(); }

  // Copies the parts asked for since the last call. A page read for them is freed again.
  void CopyAskedFor();

 private:
  struct Entry {
    std::weak_ptr<Texture> Source;  // Pages may go with a run, and others come in their place.
    glm::ivec4 Covered;             // The texels asked for: left, top, right, bottom.
    glm::vec2 Offset;
  };

  struct Copy {
    std::weak_ptr<Texture> Source;
    glm::ivec2 First, Size, Spot;  // Pixels of the page, and where they go on `parts`.
  };

  ShelfPage parts;
  std::vector<Entry> entries;
  std::vector<Copy> toCopy;
};

}  // namespace Engine
