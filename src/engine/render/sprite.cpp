/*
 * Turns the lines of an atlas into sprites and finds them again by path. `Decode` passes each line
 * that isn't blank to `ReadSprite`, which takes the page from a map kept per run, so that sprites
 * naming one page file share its texture. `Find` splits a path into atlas and name, loads the
 * atlas and asks it for the sprite.
 */
#include "engine/render/sprite.h"

#include <array>
#include <stdexcept>

#include "engine/assets/parse.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/render/texture.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

// Several atlases may share a page.
struct Pages {
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> byFile;

  std::shared_ptr<Texture> Get(std::string_view file) {
    // A reference into the map, so a new texture is stored by the assignment. If making it throws,
    // the entry stays null and the next request tries again.
    auto& page = byFile[std::string(file)];
    if (!page) page = std::make_shared<Texture>((Runtime::Get().Options().ContentDir / "pages" / file).string());
    return page;
  }
};

// The file measures downwards from the top; docs/content.md lists its columns.
SpritePtr ReadSprite(std::string_view line) {
  constexpr std::size_t kColumns = 18;
  const auto words = Words(line);
  if (words.size() != kColumns) throw std::invalid_argument(fmt::format("{} columns are needed", kColumns));
  // Two words, then eight pairs: pair 0 is columns 2 and 3, pair 7 is columns 16 and 17. The names
  // bound below must match them in number and order.
  std::array<Vec2, kColumns / 2 - 1> pairs;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    pairs[i] = {Parsed<float>(words[2 * i + 2]), Parsed<float>(words[2 * i + 3])};
  }
  const auto& [texel, texelSize, size, corner, drawnSize, pivot, leftTop, rightBottom] = pairs;

  auto sprite = std::make_shared<Sprite>();
  sprite->Name = words[0];
  sprite->Page = PerRun<Pages>().Get(words[1]);
  sprite->Texels = {texel, texelSize};
  sprite->Size = size;
  // Turned to measure upwards: in a picture 100 tall, a part 30 tall whose top is 10 down has its
  // bottom at 100 - 10 - 30 = 60.
  sprite->Drawn = {{corner.x, size.y - corner.y - drawnSize.y}, drawnSize};
  sprite->Pivot = {pivot.x, size.y - pivot.y};
  sprite->Border = {leftTop.x, leftTop.y, rightBottom.x, rightBottom.y};
  return sprite;
}

}  // namespace

SpritePtr Sprite::Find(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const auto atlas = slash == path.npos ? nullptr : Resources::Load<SpriteAtlas>(path.substr(0, slash));
  if (!atlas) return nullptr;
  const std::string_view name = path.substr(slash + 1);
  if (auto sprite = atlas->GetSprite(name)) return sprite;
  // Only after the exact name fails; of names that differ just in case, the first in the map's
  // order wins.
  for (const auto& [other, sprite] : atlas->All()) {
    if (ToLower(other) == ToLower(name)) return sprite;
  }
  return nullptr;
}

SpritePtr Sprite::Load(std::string_view path) {
  auto sprite = Find(path);
  if (!sprite) Log::Error("There is no sprite \"{}\"", path);
  return sprite;
}

SpritePtr Sprite::FromTexture(std::shared_ptr<Texture> texture) {
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->Size = {texture->Pixels().Width, texture->Pixels().Height};
  sprite->Texels = sprite->Drawn = {Vec2{0}, sprite->Size};
  sprite->Pivot = sprite->Size / 2.0f;
  sprite->Page = std::move(texture);
  return sprite;
}

Asset<SpriteAtlas> SpriteAtlas::Decode(ResourceData data) {
  auto atlas = std::make_shared<SpriteAtlas>();
  int number = 0;
  for (const std::string_view line : Split(data.Bytes, '\n')) {
    ++number;
    if (Trim(line).empty()) continue;
    try {
      const SpritePtr sprite = ReadSprite(line);
      // A name that comes twice keeps its first sprite.
      atlas->sprites.emplace(sprite->Name, sprite);
    } catch (const std::invalid_argument& error) {
      throw std::runtime_error(fmt::format("{}.atlas:{}: {}", data.Path, number, error.what()));
    }
  }
  return atlas;
}

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
  const auto found = sprites.find(name);
  return found == sprites.end() ? nullptr : found->second;
}

}  // namespace Engine
