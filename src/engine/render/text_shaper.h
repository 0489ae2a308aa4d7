// Glyphs for a run of one face, where a script joins, reorders or stacks its letters, or where several characters
// make one picture, as emoji do.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class TextShaper {
 public:
  struct Placed {
    unsigned Index;         // Of the glyph in the face; zero when the face has none for its characters.
    std::uint32_t Cluster;  // The run's first character that the glyph shows.
    float Advance;          // In ems.
    glm::vec2 Offset;       // In ems, from the pen, upwards.
  };

  TextShaper();
  ~TextShaper();

  // The glyphs of `run` in the order they are read, so that the clusters grow. `face` names the font file, which is
  // opened on its first run.
  const std::vector<Placed>& Shape(int face, const std::filesystem::path& file, std::u32string_view run,
                                   bool isRightToLeft);

 private:
  struct Library;

  std::unique_ptr<Library> library;
  std::vector<Placed> placed;
};

}  // namespace Engine
