/*
 * Holds a picture's pixels, which come from memory or from a file read on first need. Pixels()
 * takes the result of an earlier Prefetch() or else reads the file itself, and after
 * ReleasePixels() it reads again. Edit() widens a span of changed rows until TakeEditedRows()
 * hands it over and clears it.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cstring>
#include <future>
#include <semaphore>
#include <utility>

#include "engine/core/log.h"

namespace Engine {
namespace {

void RemoveColour(Bitmap& bitmap) {
  for (std::size_t i = 0; i < bitmap.Pixels.size(); i += Bitmap::kChannels) {
    std::uint8_t* pixel = &bitmap.Pixels[i];
    std::fill_n(pixel, 3, Brightness(pixel));
  }
}

std::optional<Bitmap> Read(const std::string& file, bool isGrey) {
  auto bitmap = Bitmap::Load(file);
  if (bitmap && isGrey) RemoveColour(*bitmap);
  return bitmap;
}

// Pages are read a few at a time, as each is megabytes of pixels until it is uploaded.
constexpr std::ptrdiff_t kParallelReads = 3;
std::counting_semaphore<kParallelReads> readers(kParallelReads);

struct ReadersTurn {
  ReadersTurn() { readers.acquire(); }
  ~ReadersTurn() { readers.release(); }
  ReadersTurn(const ReadersTurn&) = delete;
  ReadersTurn& operator=(const ReadersTurn&) = delete;
};

}  // namespace

// A read on another thread, which has its own copy of the name. A texture that goes meanwhile waits for it.
struct Texture::Reading {
  std::future<std::optional<Bitmap>> Result;
};

Texture::Texture(Bitmap pixels) : pixels(std::move(pixels)) {}

Texture::Texture(std::string file) : file(std::move(file)) {}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::FromBytes(std::string_view bytes) {
  auto bitmap = Bitmap::Decode(bytes);
  return bitmap ? std::make_shared<Texture>(std::move(*bitmap)) : nullptr;
}

Texture& Texture::Grey() {
  if (!grey) {
    grey = IsFromFile() ? std::make_unique<Texture>(file) : std::make_unique<Texture>(pixels);
    // A copy made from a file has no pixels yet, so this flag makes its later read drop the
    // colour; pixels from memory turn grey just below.
    grey->isGrey = true;
    RemoveColour(grey->pixels);
  }
  return *grey;
}

const Bitmap& Texture::Pixels() {
  if (pixels.Pixels.empty()) {
    auto loaded = reading ? reading->Result.get() : Read(file, isGrey);
    reading.reset();
    if (!loaded) Log::Error("Cannot read the picture {}", file);
    // The single pixel keeps the bitmap from being empty, so an unreadable file is not tried and
    // logged again until a release.
    pixels = loaded ? std::move(*loaded) : Bitmap::Filled(1, 1, {});
  }
  return pixels;
}

void Texture::Prefetch() {
  if (!IsFromFile() || !pixels.Pixels.empty() || reading) return;
  reading = std::make_unique<Reading>();
  reading->Result = std::async(std::launch::async, [file = file, isGrey = isGrey] {
    const ReadersTurn turn;
    return Read(file, isGrey);
  });
}

Bitmap& Texture::Edit(Rows rows) {
  const bool isFirst = edited.First == edited.End;
  // Rows 2 to 5 and then 9 to 12 give 2 to 12. An empty span is replaced, as its First could
  // otherwise stretch the result.
  edited = isFirst ? rows : Rows{std::min(edited.First, rows.First), std::max(edited.End, rows.End)};
  return pixels;
}

Texture::Rows Texture::TakeEditedRows() { return std::exchange(edited, {}); }

void Texture::ReleasePixels() {
  if (IsFromFile()) pixels = {};
}

void Texture::LetGo() {
  Uploaded.reset();
  ReleasePixels();
}

Bitmap Bitmap::Filled(int width, int height, Rgba colour) {
  // Starting from a size_t keeps the whole product out of int, which a large picture could
  // overflow.
  Bitmap bitmap{width, height, std::vector<std::uint8_t>(std::size_t{kChannels} * width * height)};
  for (std::size_t i = 0; i < bitmap.Pixels.size(); i += kChannels) std::memcpy(&bitmap.Pixels[i], &colour, kChannels);
  return bitmap;
}

}  // namespace Engine
