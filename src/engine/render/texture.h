// A picture that triangles can be painted with. Files are read only when first drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Pixels from the top left, four bytes each (red, green, blue, straight alpha).
struct Bitmap {
  static constexpr int kChannels = 4;

  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;

  // Reads PNG or JPEG bytes; nothing when they are neither.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  // Throws when the file cannot be written.
  void SavePng(const std::string& file) const;
};

class Texture {
 public:
  // The graphics device's copy of the pixels, which lives as long as the texture.
  struct Upload {
    virtual ~Upload() = default;
  };

  // Rows [First, End).
  struct Rows {
    int First = 0;
    int End = 0;
  };

  explicit Texture(Bitmap pixels);
  explicit Texture(std::string file);

  // Null when the bytes are not a PNG or JPEG picture.
  static std::shared_ptr<Texture> FromBytes(std::string_view bytes);

  // The same picture without colour, made on first use.
  Texture& Grey();

  // The pixels, read from the file if need be. A file that cannot be read is a logged error and a blank picture.
  const Bitmap& Pixels();
  // The pixels, in order to change some rows of them.
  Bitmap& Edit(Rows rows);

  // For the graphics device: its copy, and the rows edited since it last asked.
  std::unique_ptr<Upload> Uploaded;
  Rows TakeEditedRows();
  bool IsFromFile() const { return !file.empty(); }
  // Frees pixels that can be read again.
  void ReleasePixels();

 private:
  std::string file;
  bool isGrey = false;
  Bitmap pixels;
  Rows edited;
  std::unique_ptr<Texture> grey;
};

}  // namespace Engine
