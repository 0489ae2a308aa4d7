#include "engine/render/text_shaper.h"

#include <hb.h>

#include <algorithm>
#include <unordered_map>

namespace Engine {

struct TextShaper::Library {
  struct Face {
    hb_font_t* Font = nullptr;
    float UnitsPerEm = 1;
  };

  hb_buffer_t* Buffer = hb_buffer_create();
  std::unordered_map<int, Face> Faces;

  ~Library() {
    for (const auto& [number, face] : Faces) hb_font_destroy(face.Font);
    hb_buffer_destroy(Buffer);
  }

  const Face& Open(int number, const std::filesystem::path& file) {
    const auto [place, isNew] = Faces.try_emplace(number);
    if (!isNew) return place->second;
    // Mapped, not read: the emoji face is large and only a few of its glyphs are ever used.
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    hb_blob_destroy(blob);
    const unsigned units = std::max(1u, hb_face_get_upem(face));
    place->second = {hb_font_create(face), static_cast<float>(units)};
    hb_face_destroy(face);
    hb_font_set_scale(place->second.Font, static_cast<int>(units), static_cast<int>(units));
    return place->second;
  }
};

TextShaper::TextShaper() : library(std::make_unique<Library>()) {}

TextShaper::~TextShaper() = default;

const std::vector<TextShaper::Placed>& TextShaper::Shape(int face, const std::filesystem::path& file,
                                                         std::u32string_view run, bool isRightToLeft) {
  const Library::Face& font = library->Open(face, file);
  hb_buffer_t* buffer = library->Buffer;
  hb_buffer_reset(buffer);
  // Joiners and variation selectors steer the shaping and draw nothing.
  hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(run.data()), static_cast<int>(run.size()), 0,
                      static_cast<int>(run.size()));
  hb_buffer_set_direction(buffer, isRightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(font.Font, buffer, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  placed.clear();
  for (unsigned i = 0; i < count; ++i) {
    const float scale = 1 / font.UnitsPerEm;
    placed.push_back({infos[i].codepoint, infos[i].cluster, positions[i].x_advance * scale,
                      glm::vec2(positions[i].x_offset, positions[i].y_offset) * scale});
  }
  // A right-to-left run comes out as drawn; the layout keeps letters in reading order and reverses them again when
  // it draws the line, which gives back this order.
  if (isRightToLeft) std::ranges::reverse(placed);
  return placed;
}

}  // namespace Engine
