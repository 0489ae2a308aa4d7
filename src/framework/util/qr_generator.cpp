/*
 * Has libqrencode turn the bytes into a square grid of modules, then paints that grid with its
 * margin into a bitmap that becomes the texture.
 */
#include "framework/util/qr_generator.h"

#include <fmt/format.h>
#include <qrencode.h>

#include <cmath>
#include <stdexcept>

namespace VorqPlugin {

std::shared_ptr<Texture> QRGenerator::EncodeString(std::string_view text, Color dark, Color light, ECCLevel level) {
  constexpr int kSmallestVersion = 0;
  constexpr int kMarginModules = 4;
  const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
      QRcode_encodeData(static_cast<int>(text.size()), reinterpret_cast<const unsigned char*>(text.data()),
                        kSmallestVersion, static_cast<QRecLevel>(level)),
      QRcode_free);
  if (!code) throw std::invalid_argument(fmt::format("no QR code holds a text of {} bytes", text.size()));

  // Margin coordinates fall outside the grid and count as light. Only the lowest bit of a module's
  // byte is its colour.
  const auto isDark = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < code->width && y < code->width && (code->data[y * code->width + x] & 1);
  };
  // The smallest code is 21 modules wide, which gives (21 + 8) * 20 = 580 pixels.
  const int side = (code->width + 2 * kMarginModules) * PIXELS_PER_MODULE;
  Bitmap picture{side, side};
  picture.Pixels.reserve(size_t{Bitmap::kChannels} * side * side);
  for (int y = 0; y < side; y += PIXELS_PER_MODULE) {
    std::vector<uint8_t> row;
    // Pixel 79 is in module 79 / 20 - 4 = -1, still margin; pixel 80 begins module 0.
    for (int x = 0; x < side; ++x) {
      const Color color =
          isDark(x / PIXELS_PER_MODULE - kMarginModules, y / PIXELS_PER_MODULE - kMarginModules) ? dark : light;
      for (const float channel : {color.r, color.g, color.b, color.a})
        row.push_back(static_cast<uint8_t>(std::lround(channel * UINT8_MAX)));
    }
    // All pixel lines of a module row are alike, so one is computed and repeated.
    for (int line = 0; line < PIXELS_PER_MODULE; ++line)
      picture.Pixels.insert(picture.Pixels.end(), row.begin(), row.end());
  }
  return std::make_shared<Texture>(std::move(picture));
}

}  // namespace VorqPlugin
