// The game's typeface: the main font, a face for each written form of Chinese, faces for the other scripts a player
// may type and for emoji, and a box for what all of them lack. A face is opened the first time a text asks for a
// character that no face before it has.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/assets/resources.h"

struct FT_FaceRec_;

namespace Engine {

// A font file that a label can prefer to the game's own.
struct Typeface : Resource {
  static constexpr std::string_view kExtensions = ".ttf";
  static Asset<Typeface> Decode(ResourceData data);

  int Face = 0;
};

struct Glyph {
  int Face = 0;
  unsigned Index = 0;
  float Advance = 0;  // In ems.
  bool IsMissing = false;
  bool IsColour = false;  // It brings its own colours, which the text's colour does not tint.
};

// How much of each pixel a glyph covers, from the top left. `Left` and `Top` lead from the pen to that corner.
struct GlyphImage {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  std::vector<std::uint8_t> Coverage;
  std::vector<std::uint8_t> Colour;  // Red, green and blue of each pixel, for a glyph in colour.
};

class Font {
 public:
  static constexpr char32_t kNoCharacter = 0x10FFFF;  // Which Unicode keeps out of every font.
  // The faces of the content folder, in the order in which they are asked for a character.
  static constexpr int kMainFace = 0;
  static constexpr int kSimplifiedFace = 1;
  static constexpr int kTraditionalFace = 2;
  static constexpr int kFirstScriptFace = 3;  // Arabic, Hebrew, Devanagari, Thai.
  static constexpr int kEmojiFace = 7;
  static constexpr int kFaceCount = 8;

  // Which of the two Chinese faces a language asks first, and whether it takes from it the punctuation that the
  // main face has too (quotes, dashes, the ellipsis), which Chinese sets full-width and centred.
  struct LanguageFaces {
    int Chinese = kSimplifiedFace;
    bool IsChinese = false;

    bool operator==(const LanguageFaces&) const = default;
  };

  // Finds the fonts of the content folder, and throws when one is missing. None is opened yet.
  Font();
  ~Font();

  // Opened on first use and kept for good, so glyphs never move.
  static Font& Get();

  // Opens a further font, once for each path, and returns its face. Throws when it cannot.
  int AddFace(ResourceData data);

  // Set with the language, for every text drawn after; glyphs looked up before keep their faces.
  static void Choose(LanguageFaces faces);
  static LanguageFaces Chosen();

  // From that face if it has the character, else from the game's own. `asEmoji` prefers the colour picture of a
  // character that also has a plain one, as a following variation selector asks.
  const Glyph& GlyphOf(char32_t code, int preferredFace = 0, bool asEmoji = false);
  // Whether the face has the character.
  bool Has(int face, char32_t code);
  // A glyph that shaping chose by its index.
  const Glyph& GlyphAt(int face, unsigned index);
  // The box drawn for what no face has.
  const Glyph& Missing() { return GlyphOf(kNoCharacter); }

  // The faces whose letters join, reorder or combine, and so go through the shaper, and their files.
  bool IsShaped(int face) const;
  // Whether a face of the content folder has been opened and read.
  bool IsOpen(int face) const;
  const std::filesystem::path& FileOf(int face) const;

  // All in pixels: `size` is the em, the shape is grown by `outline` on every side and moved right by `shift`.
  GlyphImage Rasterise(const Glyph& glyph, float size, float outline, float shift);

 private:
  struct Library;

  // Opens a face of the content folder the first time it is asked for; throws when it cannot.
  ::FT_FaceRec_* Open(int face);

  std::unique_ptr<Library> library;
  std::unordered_map<std::uint64_t, Glyph> glyphs;        // By preferred face and character.
  std::unordered_map<std::uint64_t, Glyph> shapedGlyphs;  // By face and index.
};

}  // namespace Engine
