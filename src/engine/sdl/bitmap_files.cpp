#include <SDL_image.h>
#include <fmt/format.h>

#include <cstring>
#include <stdexcept>

#include "engine/render/texture.h"
#include "engine/sdl/owned.h"

namespace Engine {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// Some pictures come from the web, so the library's many other decoders are kept out of it.
std::optional<Bitmap> Read(Owned<SDL_RWops, SDL_RWclose> stream) {
  if (!stream) return std::nullopt;
  Surface surface(IMG_isPNG(stream.get())   ? IMG_LoadPNG_RW(stream.get())
                  : IMG_isJPG(stream.get()) ? IMG_LoadJPG_RW(stream.get())
                                            : nullptr);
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

}  // namespace

std::optional<Bitmap> Bitmap::Load(const std::string& file) { return Read({SDL_RWFromFile(file.c_str(), "rb"), {}}); }

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  return Read({SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), {}});
}

void Bitmap::SavePng(const std::string& file) const {
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(Pixels.data()), Width, Height, 32,
                                                           Width * kChannels, SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file, SDL_GetError()));
  }
}

}  // namespace Engine
