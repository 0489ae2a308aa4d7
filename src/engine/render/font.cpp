#include "engine/render/font.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <span>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "engine/core/per_run.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

struct Range {
  char32_t First, Last;
};

struct FaceFile {
  const char* Name;
  float Embolden;  // In ems.
  bool IsShaped;
  // The characters that a script face is asked for in its turn; any other is asked of it only after every other
  // face, so that it is not opened for a character that another face has. Empty for a face asked for everything.
  std::span<const Range> Script;
};

constexpr std::array<Range, 5> kArabic{
    {{0x0600, 0x06FF}, {0x0750, 0x077F}, {0x08A0, 0x08FF}, {0xFB50, 0xFDFF}, {0xFE70, 0xFEFF}}};
constexpr std::array<Range, 2> kHebrew{{{0x0590, 0x05FF}, {0xFB1D, 0xFB4F}}};
constexpr std::array<Range, 3> kDevanagari{{{0x0900, 0x097F}, {0x1CD0, 0x1CFF}, {0xA8E0, 0xA8FF}}};
constexpr std::array<Range, 1> kThai{{{0x0E00, 0x0E7F}}};

// The simplified face is a regular weight, and is thickened to stand beside the bold main font. The faces after it
// are bold already, and are asked only for what the first ones lack.
constexpr std::array<FaceFile, Font::kFaceCount> kFaces{{
    {"main.ttf", 0, false, {}},
    {"fallback.ttc", 0.022f, false, {}},
    {"traditional.otf", 0, false, {}},
    {"arabic.ttf", 0, true, kArabic},
    {"hebrew.ttf", 0, true, kHebrew},
    {"devanagari.ttf", 0, true, kDevanagari},
    {"thai.ttf", 0, true, kThai},
    {"emoji.ttf", 0, true, {}},
}};
constexpr size_t kMostFaces = 16;  // What the glyph atlas can tell apart.
constexpr char32_t kBox = U'□';

// Punctuation that the main face has too, but that Chinese sets full-width and centred as its own.
constexpr std::u32string_view kChinesePunctuation = U"·—―‖‘’“”‥…‧※";

bool IsIn(std::span<const Range> ranges, char32_t code) {
  return std::ranges::any_of(ranges, [code](const Range& range) { return code >= range.First && code <= range.Last; });
}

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

// A colour glyph, whose pictures come in a few fixed sizes, brought to `size` pixels to the em. Each pixel is the
// average of the picture's pixels whose centres it holds, or the nearest one when it is enlarged.
GlyphImage Scaled(FT_Face face, unsigned index, float size) {
  if (FT_Select_Size(face, 0) || FT_Load_Glyph(face, index, FT_LOAD_COLOR)) return {};
  const FT_Bitmap& source = face->glyph->bitmap;
  if (source.pixel_mode != FT_PIXEL_MODE_BGRA || source.width == 0 || source.rows == 0) return {};
  const float scale = size / static_cast<float>(face->size->metrics.y_ppem);
  const int sourceWidth = static_cast<int>(source.width), sourceHeight = static_cast<int>(source.rows);
  GlyphImage image{static_cast<int>(std::lround(face->glyph->bitmap_left * scale)),
                   static_cast<int>(std::lround(face->glyph->bitmap_top * scale)),
                   std::max(1, static_cast<int>(std::lround(sourceWidth * scale))),
                   std::max(1, static_cast<int>(std::lround(sourceHeight * scale)))};
  image.Coverage.resize(static_cast<std::size_t>(image.Width) * image.Height);
  image.Colour.resize(image.Coverage.size() * 3);
  const auto spanOf = [scale](int pixel, int most) {
    const int first = std::min(most - 1, static_cast<int>(std::ceil(pixel / scale - 0.5f)));
    const int end = std::max(first + 1, std::min(most, static_cast<int>(std::ceil((pixel + 1) / scale - 0.5f))));
    return std::pair(std::max(0, first), end);
  };
  for (int y = 0; y < image.Height; ++y) {
    const auto [top, bottom] = spanOf(y, sourceHeight);
    for (int x = 0; x < image.Width; ++x) {
      const auto [left, right] = spanOf(x, sourceWidth);
      // Premultiplied, as FreeType gives them, so that clear pixels add no colour.
      std::array<unsigned, 4> sum{};
      for (int row = top; row < bottom; ++row) {
        const std::uint8_t* pixel = source.buffer + row * source.pitch + left * 4;
        for (int column = left; column < right; ++column, pixel += 4) {
          for (int channel = 0; channel < 4; ++channel) sum[channel] += pixel[channel];
        }
      }
      const auto count = static_cast<unsigned>((bottom - top) * (right - left));
      const std::size_t at = static_cast<std::size_t>(y) * image.Width + x;
      image.Coverage[at] = static_cast<std::uint8_t>(sum[3] / count);
      for (int channel = 0; channel < 3 && sum[3] > 0; ++channel) {
        image.Colour[at * 3 + channel] = static_cast<std::uint8_t>(std::min(255u, sum[2 - channel] * 255 / sum[3]));
      }
    }
  }
  return image;
}

}  // namespace

struct Font::Library {
  FT_Library FreeType = nullptr;
  FT_Stroker Stroker = nullptr;
  std::vector<FT_Face> Faces = std::vector<FT_Face>(kFaces.size());  // Null until first asked for a character.
  std::vector<std::filesystem::path> Files = std::vector<std::filesystem::path>(kFaces.size());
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
  // Only looked for here, so that a missing file is reported at the start rather than at the first text needing it.
  for (std::size_t i = 0; i < kFaces.size(); ++i) {
    const std::vector<std::filesystem::path>& given = Runtime::Get().Options().FaceFiles;
    const auto& file = library->Files[i] =
        i < given.size() ? given[i] : Runtime::Get().Options().ContentDir / "fonts" / kFaces[i].Name;
    if (std::error_code error; !std::filesystem::is_regular_file(file, error)) {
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

FT_FaceRec_* Font::Open(int face) {
  FT_Face& opened = library->Faces[face];
  if (!opened && FT_New_Face(library->FreeType, library->Files[face].c_str(), 0, &opened)) {
    opened = nullptr;
    throw std::runtime_error(fmt::format("cannot read the font {}", library->Files[face].string()));
  }
  return opened;
}

// For one run, as the language is; the glyphs that a run looked up stay with the font, by choice and character.
void Font::Choose(LanguageFaces faces) { PerRun<LanguageFaces>() = faces; }

Font::LanguageFaces Font::Chosen() { return PerRun<LanguageFaces>(); }

bool Font::IsOpen(int face) const { return library->Faces[face] != nullptr; }

bool Font::Has(int face, char32_t code) { return FT_Get_Char_Index(Open(face), code) != 0; }

bool Font::IsShaped(int face) const { return face < std::ssize(kFaces) && kFaces[face].IsShaped; }

const std::filesystem::path& Font::FileOf(int face) const { return library->Files[face]; }

const Glyph& Font::GlyphOf(char32_t code, int preferredFace, bool asEmoji) {
  const LanguageFaces chosen = Chosen();
  const std::uint64_t key =
      static_cast<std::uint64_t>(asEmoji) << 63 | static_cast<std::uint64_t>(chosen.IsChinese) << 62 |
      static_cast<std::uint64_t>(chosen.Chinese) << 56 | static_cast<std::uint64_t>(preferredFace) << 32 | code;
  if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;
  const int otherChinese = chosen.Chinese == kSimplifiedFace ? kTraditionalFace : kSimplifiedFace;
  const bool isChinesePunctuation = chosen.IsChinese && kChinesePunctuation.find(code) != kChinesePunctuation.npos;
  std::array<int, kFaces.size() + 8> order{};
  std::size_t count = 0;
  if (asEmoji) order[count++] = kEmojiFace;
  if (preferredFace != kMainFace) order[count++] = preferredFace;
  if (isChinesePunctuation) order[count++] = chosen.Chinese;
  for (const int face : {kMainFace, chosen.Chinese, otherChinese}) order[count++] = face;
  // A script face is opened only for its own script, unless nothing else has the character.
  for (int face = kFirstScriptFace; face <= kEmojiFace; ++face) {
    if (kFaces[face].Script.empty() || IsIn(kFaces[face].Script, code)) order[count++] = face;
  }
  for (int face = kFirstScriptFace; face < kEmojiFace; ++face) {
    if (!kFaces[face].Script.empty() && !IsIn(kFaces[face].Script, code)) order[count++] = face;
  }
  for (const int i : std::span(order).first(count)) {
    const unsigned index = FT_Get_Char_Index(Open(i), code);
    if (index == 0) continue;
    const Glyph& glyph = GlyphAt(i, index);
    if (glyph.Advance == 0 && glyph.Index == 0) continue;
    return glyphs[key] = glyph;
  }
  Glyph box = code == kBox ? Glyph{.Advance = 1} : GlyphOf(kBox);
  box.IsMissing = true;
  return glyphs[key] = box;
}

const Glyph& Font::GlyphAt(int faceNumber, unsigned index) {
  const std::uint64_t key = static_cast<std::uint64_t>(faceNumber) << 32 | index;
  if (const auto known = shapedGlyphs.find(key); known != shapedGlyphs.end()) return known->second;
  const FT_Face face = Open(faceNumber);
  // Read from the metrics alone: the emoji face has no outlines to load, and only pictures of a fixed size, which
  // FreeType measures in pixels of that size.
  FT_Fixed advance = 0;
  const bool isScalable = face->units_per_EM > 0;
  if ((!isScalable && FT_Select_Size(face, 0)) ||
      FT_Get_Advance(face, index, isScalable ? FT_LOAD_NO_SCALE : FT_LOAD_COLOR, &advance)) {
    return shapedGlyphs[key] = {};
  }
  const float em = isScalable ? face->units_per_EM : 65536.0f * face->size->metrics.y_ppem;
  return shapedGlyphs[key] = {faceNumber, index, static_cast<float>(advance) / em, false, FT_HAS_COLOR(face) != 0};
}

GlyphImage Font::Rasterise(const Glyph& glyph, float size, float outline, float shift) {
  const FT_Face face = Open(glyph.Face);
  if (glyph.IsColour) return outline > 0 ? GlyphImage{} : Scaled(face, glyph.Index, size);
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
