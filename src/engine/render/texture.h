// A picture that triangles can be painted with. Files are read only when first drawn.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

using Rgba = std::array<std::uint8_t, 4>;

// Of a red, green and blue byte, as the eye weighs them.
inline std::uint8_t Brightness(const std::uint8_t* rgb) { return (77 * rgb[0] + 150 * rgb[1] + 29 * rgb[2]) >> 8; }

// Pixels from the top left, four bytes each (red, green, blue, straight alpha).
struct Bitmap {
  static constexpr int kChannels = 4;

  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;

  std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * Width + x) * kChannels; }

  static Bitmap Filled(int width, int height, Rgba colour);
  // These read PNG and JPEG, and give nothing for anything else.
  static std::optional<Bitmap> Load(const std::string& file);
  // Decode leaves out a PNG's texts and other chunks that draw nothing, and stops a JPEG of too many scans; `fault`
  // then says why there is no picture.
  static std::optional<Bitmap> Decode(std::string_view bytes, std::string* fault = nullptr);
  // The chunks of a PNG that make its picture: the critical ones and the transparency. Decode reads only these, so
  // that texts, profiles and whatever else a sender adds cost nothing.
  static std::string PictureChunks(std::string_view png);
  // Width and height as a PNG or JPEG header states them, read without decoding the picture.
  static std::optional<std::pair<int, int>> MeasureHeader(std::string_view bytes);
  // Throws when the file cannot be written.
  void SavePng(const std::string& file) const;
};

class Texture : public std::enable_shared_from_this<Texture> {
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
  ~Texture();

  // Null when the bytes are not a PNG or JPEG picture.
  static std::shared_ptr<Texture> FromBytes(std::string_view bytes);

  // The same picture without colour, made on first use.
  Texture& Grey();

  // The pixels, read from the file if need be. A file that cannot be read is a logged error and a blank picture.
  const Bitmap& Pixels();
  // Starts reading the file on another thread, unless the pixels are at hand or on their way. `Pixels` waits for it,
  // so that the pages a frame needs are read side by side.
  void Prefetch();
  // The pixels, in order to change some rows of them.
  Bitmap& Edit(Rows rows);

  // For the graphics device: its copy, and the rows edited since it last asked.
  std::unique_ptr<Upload> Uploaded;
  Rows TakeEditedRows();
  bool IsFromFile() const { return !file.empty(); }
  bool HasNoPixels() const { return pixels.Pixels.empty(); }
  // Frees pixels that can be read again.
  void ReleasePixels();
  // Frees the device's copy too, for a picture that is not to be drawn for a long while. Drawing it uploads it again.
  void LetGo();

 private:
  struct Reading;

  std::string file;
  bool isGrey = false;
  std::unique_ptr<Reading> reading;
  Bitmap pixels;
  Rows edited;
  std::unique_ptr<Texture> grey;
};

}  // namespace Engine
