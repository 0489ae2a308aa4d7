#include "engine/render/grey_parts.h"

#include <glm/common.hpp>

#include <cmath>
#include <cstring>

namespace Engine {
namespace {

constexpr int kSide = 2048;
constexpr int kFirstHeight = 256;
constexpr int kShelfStep = 16;
constexpr int kLargestSide = 1024;
constexpr int kMargin = 1;  // Of the page's own pixels around a part, for smooth edges when it is scaled.

}  // namespace

GreyParts::GreyParts() : parts(kSide, kFirstHeight, kShelfStep) {}

std::optional<glm::vec2> GreyParts::Find(const std::shared_ptr<Texture>& page, const Rect& texels) {
  const glm::ivec2 low(glm::floor(texels.min));
  const glm::ivec2 high(glm::ceil(texels.Max()));
  for (const Entry& entry : entries) {
    if (entry.Source.lock() == page && low.x >= entry.Covered.x && low.y >= entry.Covered.y &&
        high.x <= entry.Covered.z && high.y <= entry.Covered.w) {
      return entry.Offset;
    }
  }
  if (high.x - low.x > kLargestSide || high.y - low.y > kLargestSide) return std::nullopt;

  if (page->HasNoPixels() && readPage.lock() != page) {
    // Parts of one page tend to be asked for together. Keeping one page read at a time bounds the memory.
    ReleaseReadPage();
    readPage = page;
  }
  const Bitmap& source = page->Pixels();
  const glm::ivec2 first = glm::max(low - kMargin, glm::ivec2(0));
  const glm::ivec2 end = glm::min(high + kMargin, glm::ivec2(source.Width, source.Height));
  if (end.x <= first.x || end.y <= first.y) return std::nullopt;
  const glm::ivec2 size = end - first;
  const auto spot = parts.Place(size.x, size.y);
  if (!spot) return std::nullopt;

  Bitmap& target = parts.Page().Edit({spot->y, spot->y + size.y});
  for (int y = 0; y < size.y; ++y) {
    const std::uint8_t* from = &source.Pixels[source.Offset(first.x, first.y + y)];
    std::uint8_t* to = &target.Pixels[target.Offset(spot->x, spot->y + y)];
    std::memcpy(to, from, std::size_t{Bitmap::kChannels} * size.x);
    for (int x = 0; x < size.x; ++x, to += Bitmap::kChannels) std::fill_n(to, 3, Brightness(to));
  }
  const glm::vec2 offset(*spot - first);
  entries.push_back({page, {low, high}, offset});
  return offset;
}

void GreyParts::ReleaseReadPage() {
  if (const auto page = readPage.lock()) page->ReleasePixels();
  readPage.reset();
}

}  // namespace Engine
