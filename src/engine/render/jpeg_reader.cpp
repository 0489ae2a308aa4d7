#include "engine/render/jpeg_reader.h"

#include <csetjmp>
#include <cstring>

// The library's header needs FILE and size_t declared before it.
// clang-format off
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
// clang-format on

namespace Engine {
namespace {

// The library reports a fault by calling error_exit, which must not return: it jumps back to the reading.
struct Guard {
  jpeg_error_mgr Errors;
  jpeg_progress_mgr Progress;
  std::jmp_buf Back;
  char Message[JMSG_LENGTH_MAX];
};

Guard& GuardOf(j_common_ptr info) { return *static_cast<Guard*>(info->client_data); }

[[noreturn]] void Fail(j_common_ptr info) {
  Guard& guard = GuardOf(info);
  (*info->err->format_message)(info, guard.Message);
  std::longjmp(guard.Back, 1);
}

void Quiet(j_common_ptr, int) {}

// As for PNG: some pictures come from the web.
constexpr unsigned kLargestJpegSide = 16384;

// Called as the decoder works through the input, so a flood of scans stops at the first one past the bound.
void Watch(j_common_ptr info) {
  const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number > kMaxJpegScans) {
    std::snprintf(GuardOf(info).Message, JMSG_LENGTH_MAX, "more than %d scans", kMaxJpegScans);
    std::longjmp(GuardOf(info).Back, 1);
  }
}

// Only plain data lives here, as the jump back skips destructors; the bitmap is the caller's.
bool Decode(jpeg_decompress_struct& info, Guard& guard, std::string_view bytes, Bitmap& bitmap) {
  if (setjmp(guard.Back)) return false;
  jpeg_create_decompress(&info);
  info.client_data = &guard;
  info.progress = &guard.Progress;
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  if (info.jpeg_color_space != JCS_GRAYSCALE && info.jpeg_color_space != JCS_YCbCr &&
      info.jpeg_color_space != JCS_RGB) {
    std::snprintf(guard.Message, JMSG_LENGTH_MAX, "colours of another kind than grey or RGB");
    return false;
  }
  if (info.image_width > kLargestJpegSide || info.image_height > kLargestJpegSide) {
    std::snprintf(guard.Message, JMSG_LENGTH_MAX, "larger than %u on a side", kLargestJpegSide);
    return false;
  }
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  bitmap.Width = static_cast<int>(info.output_width);
  bitmap.Height = static_cast<int>(info.output_height);
  bitmap.Pixels.resize(bitmap.Offset(0, bitmap.Height));
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = &bitmap.Pixels[bitmap.Offset(0, static_cast<int>(info.output_scanline))];
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

std::optional<Bitmap> ReadJpeg(std::string_view bytes, std::string& fault) {
  jpeg_decompress_struct info;
  std::memset(&info, 0, sizeof info);
  Guard guard{};
  info.err = jpeg_std_error(&guard.Errors);
  guard.Errors.error_exit = Fail;
  guard.Errors.emit_message = Quiet;
  guard.Progress.progress_monitor = Watch;
  Bitmap bitmap;
  const bool isRead = Decode(info, guard, bytes, bitmap);
  jpeg_destroy_decompress(&info);
  if (isRead) return bitmap;
  fault = guard.Message;
  return std::nullopt;
}

}  // namespace Engine
