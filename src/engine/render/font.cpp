#include "engine/render/font.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <stdexcept>

#include "engine/runtime.h"

namespace Engine {
namespace {

struct FaceFile {
  const char* Name;
  float Embolden;  // In ems.
};

// The fallback is a regular weight, and is thickened to stand beside the bold main font.
constexpr std::array<FaceFile, 2> kFaces{{{"main.ttf", 0}, {"fallback.ttc", 0.022f}}};
constexpr int kMainFace = 0;
constexpr int kFallbackFace = 1;
constexpr size_t kMostFaces = 16;  // What the glyph atlas can tell apart.
constexpr char32_t kBox = U'□';

FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

// Lays `image` over `target`, which must be large enough to hold it.
void Merge(GlyphImage& target, const GlyphImage& image) {
  for (int y = 0; y < image.Height; ++y) {
    for (int x = 0; x < image.Width; ++x) {
      const int column = x + image.Left - target.Left;
      const int row = y + target.Top - image.Top;
      if (column < 0 || column >= target.Width || row < 0 || row >= target.Height) continue;
      auto& coverage = target.Coverage[row * target.Width + column];
      coverage = std::max(coverage, image.Coverage[y * image.Width + x]);
    }
  }
}

// The loaded glyph filled or, with a stroker, traced.
GlyphImage Render(FT_GlyphSlot slot, FT_Stroker stroker) {
  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(slot, &glyph)) return {};
  if (stroker) FT_Glyph_Stroke(&glyph, stroker, true);
  GlyphImage image;
  if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
    image = {drawn->left, drawn->top, static_cast<int>(drawn->bitmap.width), static_cast<int>(drawn->bitmap.rows)};
    for (int y = 0; y < image.Height; ++y) {
      const auto* row = drawn->bitmap.buffer + y * drawn->bitmap.pitch;
      image.Coverage.insert(image.Coverage.end(), row, row + image.Width);
    }
  }
  FT_Done_Glyph(glyph);
  return image;
}

}  // namespace

struct Font::Library {
  FT_Library FreeType = nullptr;
  FT_Stroker Stroker = nullptr;
  std::vector<FT_Face> Faces = std::vector<FT_Face>(kFaces.size());
  std::deque<ResourceData> AddedFiles;  // FreeType goes on reading them.

  ~Library() {
    FT_Stroker_Done(Stroker);
    FT_Done_FreeType(FreeType);
  }
};

Font::Font() : library(std::make_unique<Library>()) {
  if (FT_Init_FreeType(&library->FreeType) || FT_Stroker_New(library->FreeType, &library->Stroker)) {
    throw std::runtime_error("cannot start FreeType");
  }
  for (std::size_t i = 0; i < kFaces.size(); ++i) {
    const auto file = Runtime::Get().Options().ContentDir / "fonts" / kFaces[i].Name;
    if (FT_New_Face(library->FreeType, file.c_str(), 0, &library->Faces[i])) {
      throw std::runtime_error(fmt::format("cannot read the font {}", file.string()));
    }
  }
}

Font::~Font() = default;

Font& Font::Get() {
  static Font font;
  return font;
}

Asset<Typeface> Typeface::Decode(ResourceData data) {
  auto typeface = std::make_shared<Typeface>();
  typeface->Face = Font::Get().AddFace(std::move(data));
  return typeface;
}

int Font::AddFace(ResourceData data) {
  auto& files = library->AddedFiles;
  const size_t place = std::ranges::find(files, data.Path, &ResourceData::Path) - files.begin();
  if (place == files.size()) {
    const std::string path = data.Path;
    const std::string& bytes = files.emplace_back(std::move(data)).Bytes;
    FT_Face face = nullptr;
    if (library->Faces.size() == kMostFaces ||
        FT_New_Memory_Face(library->FreeType, reinterpret_cast<const FT_Byte*>(bytes.data()), std::ssize(bytes), 0,
                           &face)) {
      files.pop_back();
      throw std::runtime_error(fmt::format("cannot read the font {}", path));
    }
    library->Faces.push_back(face);
  }
  return static_cast<int>(kFaces.size() + place);
}

const Glyph& Font::GlyphOf(char32_t code, int preferredFace) {
  const std::uint64_t key = static_cast<std::uint64_t>(preferredFace) << 32 | code;
  if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;
  for (const int i : {preferredFace, kMainFace, kFallbackFace}) {
    const FT_Face face = library->Faces[i];
    const unsigned index = FT_Get_Char_Index(face, code);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE)) continue;
    return glyphs[key] = {i, index, static_cast<float>(face->glyph->advance.x) / face->units_per_EM};
  }
  Glyph box = code == kBox ? Glyph{.Advance = 1} : GlyphOf(kBox);
  box.IsMissing = true;
  return glyphs[key] = box;
}

GlyphImage Font::Rasterise(const Glyph& glyph, float size, float outline, float shift) {
  const FT_Face face = library->Faces[glyph.Face];
  // Unhinted, so that a text is equally wide at every window size.
  if (FT_Set_Char_Size(face, 0, ToFixed(size), 0, 0) ||
      FT_Load_Glyph(face, glyph.Index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
    return {};
  }
  const FT_Pos embolden = glyph.Face < std::ssize(kFaces) ? ToFixed(size * kFaces[glyph.Face].Embolden) : 0;
  FT_Outline_Embolden(&face->glyph->outline, embolden);
  FT_Outline_Translate(&face->glyph->outline, ToFixed(shift) - embolden / 2, -embolden / 2);

  GlyphImage filled = Render(face->glyph, nullptr);
  if (outline <= 0) return filled;
  FT_Stroker_Set(library->Stroker, ToFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  GlyphImage grown = Render(face->glyph, library->Stroker);
  Merge(grown, filled);
  return grown;
}

}  // namespace Engine
