// Turns a text into the picture of its QR code.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/color.h"
#include "engine/render/texture.h"
#include "framework/namespaces.h"

namespace VorqPlugin {

struct QRGenerator {
  static constexpr int PIXELS_PER_MODULE = 20;
  // How much damage the code survives, from 7% to 30%.
  enum class ECCLevel { L, M, Q, H };

  // The picture includes the light margin that scanners need. Throws for a text that is empty or too long.
  static std::shared_ptr<Texture> EncodeString(std::string_view text, Color dark = {0, 0, 0, 1},
                                               Color light = {1, 1, 1, 1}, ECCLevel level = ECCLevel::L);
};

}  // namespace VorqPlugin
