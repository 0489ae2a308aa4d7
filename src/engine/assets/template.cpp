/*
 * Turns a parsed Blueprint into live scene objects, in two passes under an inactive root. The
 * first pass creates the whole tree, attaches its components unbound and collects the ids; the
 * second binds the components and then connects events. Instantiate places the result and sets its
 * active state last, while InstantiateAsScene keeps only the root's children.
 */
#include "engine/assets/template.h"

#include "engine/assets/binder.h"
#include "engine/assets/blueprint.h"

namespace Engine {
namespace {

// Builds one instance below an inactive root, so that no component is created before all of them are bound.
class Builder {
 public:
  void Build(const Blueprint& blueprint, SceneObject& object) {
    blueprint.Place(object);
    for (const std::string& id : blueprint.ids) ids[id] = &object;
    for (const Blueprint::Part& part : blueprint.components)
      unbound.push_back({&object.Attach(part.kind->Make()), &part});
    for (const Blueprint& child : blueprint.children) {
      SceneObject& inner = SceneObject::Create(child.name, &object);
      inner.SetActive(child.active);
      Build(child, inner);
    }
  }

  // Must follow the outermost Build: a reference may name an object that comes later in the tree,
  // so the ids have to be complete.
  void Bind() {
    Binder binder(ids);
    for (const auto& [component, part] : unbound) binder.BindComponent(*component, part->element, part->scope);
    binder.ConnectEvents();
  }

 private:
  Binder::Ids ids;
  // Points into the blueprint, which must stay unchanged until Bind is done.
  std::vector<std::pair<Component*, const Blueprint::Part*>> unbound;
};

}  // namespace

Asset<Template> Template::Decode(ResourceData data) {
  return std::make_shared<Template>(std::string(LastPathPart(data.Path)),
                                    std::make_unique<Blueprint>(Blueprint::Read(data.Bytes, data.Path)));
}

Template::Template(std::string name, std::unique_ptr<const Blueprint> root)
    : name(std::move(name)), root(std::move(root)) {}

// Defined here, where Blueprint is complete, as the unique_ptr must be able to delete it.
Template::~Template() = default;

Vec2 Template::Size() const { return root->size; }
Vec3 Template::Scale() const { return root->scale; }
Vec3 Template::Rotation() const { return root->rotation; }

SceneObject& Template::InstantiateInactive(SceneObject* parent) const {
  SceneObject& instance = SceneObject::Create(name + "(Clone)", parent);
  instance.SetActive(false);
  try {
    Builder builder;
    builder.Build(*root, instance);
    builder.Bind();
  } catch (...) {
    instance.Destroy();
    throw;
  }
  return instance;
}

SceneObject& Template::Instantiate(SceneObject* parent, std::optional<Vec3> position,
                                   std::optional<Vec3> rotation) const {
  SceneObject& instance = InstantiateInactive(parent);
  if (position) instance.SetPosition(*position);
  if (rotation) instance.SetRotation(*rotation);
  // The root's own setting decides, so a template whose root is inactive yields an inactive
  // instance.
  instance.SetActive(root->active);
  return instance;
}

// Child 0 is taken each time, because moving it out shifts the rest down.
void Template::InstantiateAsScene() const {
  SceneObject& holder = InstantiateInactive();
  holder.Destroy();
  while (holder.ChildCount() > 0) holder.Child(0).SetParent(nullptr);
}

}  // namespace Engine
