#include <SDL_image.h>
#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/render/jpeg_reader.h"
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

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
  return value;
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

// The others (texts, compressed or not, colour profiles, and whatever else a sender adds) are left out unread: a
// picture from the web needs none of them.
std::string Bitmap::PictureChunks(std::string_view bytes) {
  constexpr std::size_t kFraming = 12;  // length, type and checksum
  std::string kept(kPngSignature);
  for (std::size_t at = kPngSignature.size(); at + kFraming <= bytes.size();) {
    const std::size_t length = BigEndian(bytes, at);
    if (length > bytes.size() - at - kFraming) break;  // cut short, which the library reports
    const std::string_view type = bytes.substr(at + 4, 4);
    const std::string_view chunk = bytes.substr(at, length + kFraming);
    at += chunk.size();
    if (std::isupper(static_cast<unsigned char>(type[0])) || type == "tRNS") kept += chunk;
    if (type == "IEND") break;
  }
  return kept;
}

// A PNG's first chunk is its header, which states the width and then the height.
std::optional<std::pair<int, int>> Bitmap::MeasureHeader(std::string_view bytes) {
  constexpr std::size_t kTypeAt = 12, kWidthAt = 16, kHeightAt = 20;
  if (!bytes.starts_with(kPngSignature)) return MeasureJpeg(bytes);
  if (bytes.size() < kHeightAt + 4 || bytes.substr(kTypeAt, 4) != "IHDR") return std::nullopt;
  return std::pair(static_cast<int>(std::min<std::uint32_t>(BigEndian(bytes, kWidthAt), INT32_MAX)),
                   static_cast<int>(std::min<std::uint32_t>(BigEndian(bytes, kHeightAt), INT32_MAX)));
}

// Pages are read on other threads, where SDL must not be asked to open the file: a missing one would leave an error
// text behind that only SDL's own threads free.
std::optional<Bitmap> Bitmap::Load(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  // The game's own pages, whose chunks are the bake's.
  if (auto png = ReadPng(
          [&](png_image& image) { return png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()); })) {
    return png;
  }
  std::string fault;
  return ReadJpeg(bytes, fault);
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, std::string* fault) {
  std::string why;
  std::optional<Bitmap> bitmap;
  if (bytes.starts_with(kPngSignature)) {
    const std::string kept = PictureChunks(bytes);
    bitmap =
        ReadPng([&](png_image& image) { return png_image_begin_read_from_memory(&image, kept.data(), kept.size()); });
    if (!bitmap) why = "a damaged PNG";
  } else {
    bitmap = ReadJpeg(bytes, why);
  }
  if (!bitmap && fault) *fault = why.empty() ? "not a PNG or JPEG picture" : why;
  return bitmap;
}

void Bitmap::SavePng(const std::string& file) const {
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(Pixels.data()), Width, Height, 32,
                                                           Width * kChannels, SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file, SDL_GetError()));
  }
}

}  // namespace Engine
