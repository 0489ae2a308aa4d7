// A picture cut from a texture, and the atlas resource that holds pictures by name.
#pragma once

#include <glm/vec2.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/resources.h"
#include "engine/core/math.h"

namespace Engine {

class Texture;

// Art is drawn in canvas units; this many of them make one unit of the world.
inline constexpr float kCanvasUnitsPerWorldUnit = 80;

struct Sprite;
using SpritePtr = Asset<Sprite>;

// Lengths are in canvas units, and positions are measured upwards from the bottom left of the whole picture.
struct Sprite : Resource {
  struct Margins {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;
  };

  std::string Name;
  std::shared_ptr<Texture> Page;
  Rect Texels;  // Its pixels, from the top left of the page.
  glm::vec2 Size{};
  Rect Drawn;  // The part of the picture that `Texels` covers; the rest is transparent.
  glm::vec2 Pivot{};
  Margins Border;  // The edges that keep their size when the picture is sliced.

  bool HasBorder() const { return Border.Left + Border.Top + Border.Right + Border.Bottom > 0; }

  // The sprite "<Atlas>/<name>", or null. `Load` also logs an error when there is none.
  static SpritePtr Find(std::string_view path);
  static SpritePtr Load(std::string_view path);
  // A whole texture, one canvas unit to a pixel; null for null.
  static SpritePtr FromTexture(std::shared_ptr<Texture> texture);
};

class SpriteAtlas : public Resource {
 public:
  using Sprites = std::map<std::string, SpritePtr, std::less<>>;

  static constexpr std::string_view kExtensions = ".atlas";
  static Asset<SpriteAtlas> Decode(ResourceData data);

  // Null when the atlas has no such picture.
  SpritePtr GetSprite(std::string_view name) const;
  const Sprites& All() const { return sprites; }

 private:
  Sprites sprites;
};

}  // namespace Engine
