/*
 * Builds and changes the scene tree, and works out where its objects lie. Each parent owns its
 * children, and the topmost node belongs to the world, so every object made by Create has a
 * parent. A change of activity spreads down the tree first and reaches the components afterwards.
 * A change of place only marks the subtree stale; Refresh computes the transform and size when
 * they are next asked for, parents first.
 */
#include "engine/scene/scene_object.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace Engine {

std::optional<Layer> LayerByName(std::string_view name) {
  if (name == "Default") return Layer::Default;
  if (name == "UI") return Layer::UI;
  return std::nullopt;
}

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  SceneObject& owner = parent ? *parent : World::Get().Top();
  SceneObject& object = *owner.children.emplace_back(new SceneObject(std::move(name)));
  object.parent = &owner;
  object.layer = owner.layer;
  // The new object has no components yet, so it can take the owner's state without any calls being
  // due.
  object.activeInScene = owner.activeInScene;
  return object;
}

void SceneObject::Destroy() {
  if (!std::exchange(doomed, true)) World::Get().Doom(*this);
}

bool SceneObject::IsDoomed() const { return doomed || (parent && parent->IsDoomed()); }

std::string SceneObject::Path() const { return Parent() ? parent->Path() + '/' + name : name; }

void SceneObject::SetActive(bool isActive) {
  active = isActive;
  ApplyActivity();
}

// The whole subtree takes its new state before any component hears of it, so that the calls may change it again.
void SceneObject::ApplyActivity() {
  if (activeInScene == (active && parent->activeInScene)) return;
  // The list is shared by nested calls: each adds behind what is there, works on its own range and
  // cuts back to `first`. Indices are used because a nested call may make the vector reallocate.
  std::vector<Component*>& affected = World::Get().affected;
  const size_t first = affected.size();
  SpreadActivity(affected);
  const size_t end = affected.size();
  for (size_t i = first; i < end; ++i) affected[i]->CreateIfDue();
  for (size_t i = first; i < end; ++i) affected[i]->EnableOrDisableIfDue();
  affected.resize(first);
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
  activeInScene = !activeInScene;
  if (!activeInScene) ++activation;
  for (const auto& component : components) affected.push_back(component.get());
  for (const auto& child : children) {
    // A child whose own switch is off was inactive before and stays so, with all below it.
    if (child->active) child->SpreadActivity(affected);
  }
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
  SceneObject& owner = newParent ? *newParent : World::Get().Top();
  if (&owner == parent) return;
  // Without this check the object would end up owning itself, cut off from the scene.
  if (owner.IsWithin(*this)) throw std::logic_error(Path() + " cannot be moved below itself");

  const Vec3 oldPosition = Position();
  const Vec3 oldRotation = Rotation();
  const Vec3 oldScale = WorldScale();
  const Vec2 oldSize = Size();
  // Detach looks in the old parent's children, so `parent` may change only after it.
  owner.children.push_back(Detach());
  parent = &owner;
  MarkStale();
  if (keep == Keep::World) {
    const Vec3 outer = owner.WorldScale();
    // A world scale of 2 under an outer scale of 4 becomes a local 0.5. An outer scale with a zero
    // in it cannot be divided by, so the local scale then stays.
    if (outer.x != 0 && outer.y != 0 && outer.z != 0) SetLocalScale(oldScale / outer);
    SetSize(oldSize);
    SetRotation(oldRotation);
    SetPosition(oldPosition);
  }
  ApplyActivity();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<SceneObject> self = std::move(*place);
  parent->children.erase(place);
  return self;
}

// From both ends at once: the children that leave are most often the newest or the oldest.
int SceneObject::SiblingIndex() const {
  int first = 0;
  int last = parent->ChildCount() - 1;
  // Ends only because the object is among its parent's children. With five children and the object
  // at 1, the places tried are 4, 0, 3 and 1.
  while (parent->children[last].get() != this) {
    if (parent->children[first].get() == this) return first;
    ++first;
    --last;
  }
  return last;
}

void SceneObject::SetSiblingIndex(int index) {
  std::unique_ptr<SceneObject> self = Detach();
  // The index counts places after the removal: moving A of A, B, C to 2 gives B, C, A, and
  // anything larger does the same.
  parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

bool SceneObject::IsWithin(const SceneObject& ancestorOrSelf) const {
  return this == &ancestorOrSelf || (parent && parent->IsWithin(ancestorOrSelf));
}

SceneObject* SceneObject::Find(std::string_view path) {
  const size_t slash = path.find('/');
  for (const auto& child : children) {
    if (child->doomed || child->name != path.substr(0, slash)) continue;
    // A match whose subtree lacks the rest of the path does not end the search; the next sibling
    // of that name is tried.
    if (SceneObject* found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components.emplace_back(std::move(component));
  attached.object = this;
  // On an inactive object neither call does anything; ApplyActivity makes them once it becomes
  // active.
  attached.CreateIfDue();
  attached.EnableOrDisableIfDue();
  return attached;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(fmt::format("{} has no {}", Path(), NameOfType(type)));
}

Vec2 SceneObject::AnchorPoint() const {
  // Measured from the parent's pivot: in a parent 100 wide with pivot 0.5, both anchors at 1 give
  // 50, and anchors 0 and 1 with an own pivot of 0.5 give 0.
  return parent->Size() * (anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot);
}

Vec3 SceneObject::LocalPosition() const { return {AnchorPoint() + anchoredPosition, z}; }

void SceneObject::SetLocalPosition(Vec3 position) {
  Change(anchoredPosition, Vec2(position) - AnchorPoint());
  Change(z, position.z);
}

void SceneObject::SetPosition(Vec3 position) {
  const Vec2 local = parent->ToWorld().Inverse().Point(position);
  SetLocalPosition({local, position.z - parent->worldZ});
}

void SceneObject::SetAnchors(Vec2 min, Vec2 max) {
  Change(anchorMin, min);
  Change(anchorMax, max);
}

void SceneObject::FillParent() {
  SetAnchors(Vec2{0}, Vec2{1});
  SetSizeDelta(Vec2{0});
  SetAnchoredPosition(Vec2{0});
}

void SceneObject::MarkStale() {
  // A stale object has only stale descendants, so the walk can stop here.
  if (std::exchange(stale, true)) return;
  for (const auto& child : children) child->MarkStale();
}

void SceneObject::Refresh() const {
  stale = false;
  if (!parent) return;
  Vec2 flatScale = scale;
  // A turn of 60 degrees about y halves the width, and one of 180 mirrors it.
  if (rotation.x != 0 || rotation.y != 0)
    flatScale *= Vec2{std::cos(Radians(rotation.y)), std::cos(Radians(rotation.x))};
  // ToWorld brings the parent up to date, which the direct reads of its `worldZ` and `size` below
  // depend on.
  toWorld = parent->ToWorld() * Affine::Of(AnchorPoint() + anchoredPosition, rotation.z, flatScale);
  worldZ = parent->worldZ + z;
  size = parent->size * (anchorMax - anchorMin) + sizeDelta;
}

}  // namespace Engine
