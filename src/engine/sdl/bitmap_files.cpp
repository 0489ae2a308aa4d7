#include <SDL_image.h>
#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/render/texture.h"
#include "engine/sdl/owned.h"

namespace Engine {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

constexpr png_uint_32 kLargestSide = 16384;  // Some pictures come from the web.

// PNG goes straight into the bitmap, without a second copy of the pixels on the way: pages are large, and several are
// read at once. `begin` gives false for anything else.
template <class Begin>
std::optional<Bitmap> ReadPng(Begin begin) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!begin(image)) return std::nullopt;
  if (image.width > kLargestSide || image.height > kLargestSide) {
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap{static_cast<int>(image.width), static_cast<int>(image.height)};
  bitmap.Pixels.resize(PNG_IMAGE_SIZE(image));
  const bool isRead = png_image_finish_read(&image, nullptr, bitmap.Pixels.data(), 0, nullptr);
  png_image_free(&image);
  return isRead ? std::optional(std::move(bitmap)) : std::nullopt;
}

// JPEG comes from the web, so the library's many other decoders are kept out of it. The first use of a decoder sets
// it up, and pictures are read on several threads; so that is done once, before any of them.
std::optional<Bitmap> ReadJpeg(Owned<SDL_RWops, SDL_RWclose> stream) {
  static const int decoders = IMG_Init(IMG_INIT_JPG);
  if (!stream || !decoders) return std::nullopt;
  Surface surface(IMG_isJPG(stream.get()) ? IMG_LoadJPG_RW(stream.get()) : nullptr);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return std::nullopt;

  Bitmap bitmap{surface->w, surface->h};
  bitmap.Pixels.resize(bitmap.Offset(0, bitmap.Height));
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
  for (int y = 0; y < bitmap.Height; ++y, row += surface->pitch) {
    std::memcpy(&bitmap.Pixels[bitmap.Offset(0, y)], row, bitmap.Offset(0, 1));
  }
  return bitmap;
}

// The frame that states a JPEG's size: any start of frame but the three markers that share its range.
bool IsStartOfFrame(std::uint8_t marker) {
  constexpr std::uint8_t kFirst = 0xc0, kLast = 0xcf, kHuffman = 0xc4, kExtension = 0xc8, kArithmetic = 0xcc;
  return marker >= kFirst && marker <= kLast && marker != kHuffman && marker != kExtension && marker != kArithmetic;
}

// Walks the segments up to the first frame; the scan data after it is never reached.
std::optional<std::pair<int, int>> MeasureJpeg(std::string_view bytes) {
  const auto byte = [&](size_t at) { return static_cast<std::uint8_t>(bytes[at]); };
  const auto word = [&](size_t at) { return byte(at) << 8 | byte(at + 1); };
  constexpr std::uint8_t kMark = 0xff, kStartOfImage = 0xd8, kStartOfScan = 0xda;
  if (bytes.size() < 4 || byte(0) != kMark || byte(1) != kStartOfImage) return std::nullopt;
  for (size_t at = 2; at + 4 <= bytes.size();) {
    if (byte(at) != kMark) return std::nullopt;
    const std::uint8_t marker = byte(at + 1);
    if (marker == kMark) {  // fill
      ++at;
      continue;
    }
    if (marker == kStartOfScan) return std::nullopt;
    const size_t length = word(at + 2);
    constexpr size_t kHeightAt = 5, kWidthAt = 7;  // after the length and the sample precision
    if (IsStartOfFrame(marker)) {
      if (at + kWidthAt + 2 > bytes.size()) return std::nullopt;
      return std::pair(word(at + kWidthAt), word(at + kHeightAt));
    }
    if (length < 2) return std::nullopt;
    at += 2 + length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::pair<int, int>> Bitmap::MeasureHeader(std::string_view bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    const std::pair size(static_cast<int>(std::min<png_uint_32>(image.width, INT32_MAX)),
                         static_cast<int>(std::min<png_uint_32>(image.height, INT32_MAX)));
    png_image_free(&image);
    return size;
  }
  return MeasureJpeg(bytes);
}

// Pages are read on other threads, where SDL must not be asked to open the file: a missing one would leave an error
// text behind that only SDL's own threads free.
std::optional<Bitmap> Bitmap::Load(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  return Decode(bytes);
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  if (auto png = ReadPng(
          [&](png_image& image) { return png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()); })) {
    return png;
  }
  return ReadJpeg({SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), {}});
}

void Bitmap::SavePng(const std::string& file) const {
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(Pixels.data()), Width, Height, 32,
                                                           Width * kChannels, SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file, SDL_GetError()));
  }
}

}  // namespace Engine
