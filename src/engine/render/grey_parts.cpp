#include "engine/render/grey_parts.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {
namespace {

constexpr int kSide = 1024;
constexpr int kFirstHeight = 128;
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

  const glm::ivec2 first = low - kMargin;
  const glm::ivec2 size = high - low + 2 * kMargin;
  const auto spot = parts.Place(size.x, size.y);
  if (!spot) return std::nullopt;
  const glm::vec2 offset(*spot - first);
  entries.push_back({page, {low, high}, offset});
  toCopy.push_back({page, first, size, *spot});
  return offset;
}

void GreyParts::CopyAskedFor() {
  // Page by page, so that each is read once and only one is held at a time.
  std::stable_sort(toCopy.begin(), toCopy.end(),
                   [](const Copy& a, const Copy& b) { return a.Source.owner_before(b.Source); });
  std::shared_ptr<Texture> read;
  for (const Copy& copy : toCopy) {
    const auto page = copy.Source.lock();
    if (!page) continue;
    if (page != read) {
      if (read) read->ReleasePixels();
      // A page that was at hand, as it waits to be uploaded itself, is left so.
      read = page->HasNoPixels() ? page : nullptr;
    }
    const Bitmap& source = page->Pixels();
    const glm::ivec2 first = glm::max(copy.First, glm::ivec2(0));
    const glm::ivec2 end = glm::min(copy.First + copy.Size, glm::ivec2(source.Width, source.Height));
    if (end.x <= first.x || end.y <= first.y) continue;
    const glm::ivec2 spot = copy.Spot + (first - copy.First);
    Bitmap& target = parts.Page().Edit({spot.y, spot.y + end.y - first.y});
    for (int y = first.y; y < end.y; ++y) {
      std::uint8_t* to = &target.Pixels[target.Offset(spot.x, spot.y + y - first.y)];
      std::memcpy(to, &source.Pixels[source.Offset(first.x, y)], std::size_t{Bitmap::kChannels} * (end.x - first.x));
      for (int x = first.x; x < end.x; ++x, to += Bitmap::kChannels) std::fill_n(to, 3, Brightness(to));
    }
  }
  if (read) read->ReleasePixels();
  toCopy.clear();
}

}  // namespace Engine
