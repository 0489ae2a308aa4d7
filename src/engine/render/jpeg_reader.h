// JPEG pictures from the web, decoded with bounds on the work they may ask for as well as on their size.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace Engine {

// A progressive picture is sent as a series of scans, each refining the last; the encoders make about ten. Each scan
// costs the decoder a pass over the whole picture, so a few kilobytes of empty scans can cost a minute.
constexpr int kMaxJpegScans = 100;

// Nothing, with `fault` set, for bytes that are no JPEG, a damaged one, one past kMaxJpegScans scans, or one whose
// colours are neither grey nor RGB.
std::optional<Bitmap> ReadJpeg(std::string_view bytes, std::string& fault);

}  // namespace Engine
