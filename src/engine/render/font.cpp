#include "engine/render/font.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <array>
#include <cmath>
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
  std::array<FT_Face, kFaces.size()> Faces{};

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

const Glyph& Font::GlyphOf(char32_t code) {
  if (const auto known = glyphs.find(code); known != glyphs.end()) return known->second;
  for (int i = 0; i < std::ssize(kFaces); ++i) {
    const FT_Face face = library->Faces[i];
    const unsigned index = FT_Get_Char_Index(face, code);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE)) continue;
    return glyphs[code] = {i, index, static_cast<float>(face->glyph->advance.x) / face->units_per_EM};
  }
  Glyph box = code == kBox ? Glyph{.Advance = 1} : GlyphOf(kBox);
  box.IsMissing = true;
  return glyphs[code] = box;
}

GlyphImage Font::Rasterise(const Glyph& glyph, float size, float outline, float shift) {
  const FT_Face face = library->Faces[glyph.Face];
  // Unhinted, so that a text is equally wide at every window size.
  if (FT_Set_Char_Size(face, 0, ToFixed(size), 0, 0) ||
      FT_Load_Glyph(face, glyph.Index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
    return {};
  }
  const FT_Pos embolden = ToFixed(size * kFaces[glyph.Face].Embolden);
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
