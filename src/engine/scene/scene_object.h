// A node of the scene: a name, a place, an anchored rectangle, children and components.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace Engine {

class Component;

// Decides which camera draws an object's sprites and skeletons.
enum class Layer { Default, UI };
std::optional<Layer> LayerByName(std::string_view name);

// What stays the same when an object gets a new parent.
enum class Keep { Local, World };

// The parent owns the object. A reference to one is good until the end of the frame; keep a Handle for longer.
class SceneObject final : public Tracked {
 public:
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  ~SceneObject() override;

  // Takes effect at the end of the frame. Until then the object is doomed, with everything below it.
  void Destroy();
  bool IsDoomed() const;

  const std::string& Name() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }
  // The names from the root down, joined by "/".
  std::string Path() const;

  Engine::Layer Layer() const { return layer; }
  void SetLayer(Engine::Layer newLayer) { layer = newLayer; }

  // The object's own switch, and whether that of every ancestor is on as well.
  bool IsActive() const { return active; }
  bool IsActiveInScene() const { return activeInScene; }
  void SetActive(bool isActive);
  // Changes with each deactivation.
  uint32_t Activation() const { return activation; }

  // Numbers the uses of a pooled object; see LifeHandle.
  uint32_t Life() const { return life; }
  void NextLife() { ++life; }

  // ---- Hierarchy. Later siblings are drawn over earlier ones. ----

  // Null for a root of the scene.
  SceneObject* Parent() const { return parent && parent->parent ? parent : nullptr; }
  void SetParent(SceneObject* newParent, Keep keep = Keep::Local);
  int ChildCount() const { return static_cast<int>(children.size()); }
  SceneObject& Child(int index) const { return *children.at(index); }
  // Good until a child is added or moved.
  std::span<const std::unique_ptr<SceneObject>> Children() const { return children; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void MoveToFront() { SetSiblingIndex(parent->ChildCount() - 1); }
  bool IsWithin(const SceneObject& ancestorOrSelf) const;

  // Follows "A/B/C" down through active and inactive children, trying each of several that share a name. Skips the
  // doomed.
  SceneObject* Find(std::string_view path);

  // Visits this object and all below it, parents first.
  template <class Visit>
  void ForEachInTree(Visit&& visit) {
    visit(*this);
    for (size_t i = 0; i < children.size(); ++i) children[i]->ForEachInTree(visit);
  }

  // ---- Components. T may be any base or interface; inactive objects are searched too. ----

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component& Attach(std::unique_ptr<Component> component);
  std::span<const std::unique_ptr<Component>> Components() const { return components; }

  template <class T>
  T* GetComponent() const {
    for (const auto& component : components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  // Throws an error that names the object when there is none.
  template <class T>
  T& Require() const {
    T* match = GetComponent<T>();
    if (!match) ThrowMissing(typeid(T));
    return *match;
  }
  template <class T>
  T& GetOrAddComponent() {
    T* match = GetComponent<T>();
    return match ? *match : AddComponent<T>();
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> matches;
    Collect(matches);
    return matches;
  }
  // These three look at this object first.
  template <class T>
  T* GetComponentInParents() const {
    T* match = GetComponent<T>();
    return match || !parent ? match : parent->GetComponentInParents<T>();
  }
  template <class T>
  T* GetComponentInChildren() const {
    T* match = GetComponent<T>();
    for (size_t i = 0; !match && i < children.size(); ++i) match = children[i]->GetComponentInChildren<T>();
    return match;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren() {
    std::vector<T*> matches;
    ForEachInTree([&](SceneObject& object) { object.Collect(matches); });
    return matches;
  }

  // ---- Place. z only adds up; turning about x or y flattens the picture, as seen from straight ahead. ----

  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  Vec3 LocalRotation() const { return rotation; }
  void SetLocalRotation(Vec3 degrees) { Change(rotation, degrees); }
  Vec3 LocalScale() const { return scale; }
  void SetLocalScale(Vec3 newScale) { Change(scale, newScale); }

  Vec3 Position() const { return {ToWorld().origin, worldZ}; }
  void SetPosition(Vec3 position);
  void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
  Vec3 Rotation() const { return parent ? parent->Rotation() + rotation : rotation; }
  void SetRotation(Vec3 degrees) { SetLocalRotation(degrees - parent->Rotation()); }
  Vec3 WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }

  const Affine& ToWorld() const {
    if (stale) Refresh();
    return toWorld;
  }

  // ---- Rectangle. Anchors and pivot are fractions from the bottom left; world objects simply have size 0. ----

  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 newPivot) { Change(pivot, newPivot); }
  // From the anchors to the pivot.
  Vec2 AnchoredPosition() const { return anchoredPosition; }
  void SetAnchoredPosition(Vec2 position) { Change(anchoredPosition, position); }
  // How much larger the rectangle is than the space between its anchors.
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 delta) { Change(sizeDelta, delta); }
  Vec2 Size() const {
    if (stale) Refresh();
    return size;
  }
  void SetSize(Vec2 newSize) { SetSizeDelta(newSize - parent->Size() * (anchorMax - anchorMin)); }
  void FillParent();

  Rect LocalRect() const { return {-pivot * Size(), Size()}; }
  Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

 private:
  friend class World;

  explicit SceneObject(std::string name);

  template <class T>
  void Collect(std::vector<T*>& matches) const {
    for (const auto& component : components) {
      if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
  }
  template <class Value>
  void Change(Value& field, Value value) {
    if (field == value) return;
    field = value;
    MarkStale();
  }
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  std::unique_ptr<SceneObject> Detach();
  void ApplyActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  Vec2 AnchorPoint() const;
  void MarkStale();
  void Refresh() const;

  // Whatever is stale has only stale descendants.
  mutable Affine toWorld;
  mutable float worldZ = 0;
  mutable Vec2 size{0};
  mutable bool stale = true;

  bool active = true;
  bool activeInScene = true;
  bool doomed = false;
  bool keptAcrossLoads = false;
  Engine::Layer layer = Engine::Layer::Default;
  SceneObject* parent = nullptr;  // The roots hang under a nameless object that only the world sees.

  Vec2 anchoredPosition{0};
  float z = 0;
  Vec3 rotation{0};
  Vec3 scale{1};
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 sizeDelta{0};

  uint32_t activation = 1;
  uint32_t life = 0;
  std::vector<std::unique_ptr<SceneObject>> children;
  std::vector<std::unique_ptr<Component>> components;
  std::string name;
};

}  // namespace Engine
