// A tree of scene objects described in XML, parsed once and instantiated many times. docs/engine.md has the syntax.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/resources.h"
#include "engine/scene/scene_object.h"

namespace Engine {

struct Blueprint;

class Template : public Resource {
 public:
  static constexpr std::string_view kExtensions = ".xml";
  static Asset<Template> Decode(ResourceData data);

  Template(std::string name, std::unique_ptr<const Blueprint> root);
  ~Template() override;

  // The last part of the resource path.
  const std::string& Name() const { return name; }

  // The root's own settings, without making an instance.
  Vec2 Size() const;
  Vec3 Scale() const;
  Vec3 Rotation() const;

  // Builds and binds an instance named Name() + "(Clone)", puts it at the world position and rotation if given, and
  // only then activates it. A fault in the template throws ContentError and leaves nothing active behind.
  SceneObject& Instantiate(SceneObject* parent = nullptr, std::optional<Vec3> position = std::nullopt,
                           std::optional<Vec3> rotation = std::nullopt) const;

  // The same, but leaves the instance switched off.
  SceneObject& InstantiateInactive(SceneObject* parent = nullptr) const;

  // Makes each child of the root a root of the world, and activates them in order.
  void InstantiateAsScene() const;

 private:
  std::string name;
  std::unique_ptr<const Blueprint> root;
};

}  // namespace Engine
