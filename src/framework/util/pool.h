// Keeps instances of templates for reuse, so that nothing is built or destroyed during a fight.
#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>

#include "engine/assets/template.h"
#include "engine/scene/component.h"
#include "framework/namespaces.h"

namespace VorqPlugin {

// Heard by the first such component on an instance's root, when the pool is set to send messages.
class IPoolObject {
 public:
  virtual ~IPoolObject() = default;
  virtual void OnPoolSpawn() = 0;
  virtual void OnPoolDespawn() = 0;
};

// Each spawn and each return begins a new life of the instance (see LifeHandle).
class Pool : public Component {
 public:
  void Bind(Binder& bind) override;

  // Position and rotation are in the world.
  SceneObject& Spawn(const Asset<Template>& prefab, Vec3 position = Vec3{0}, Vec3 rotation = Vec3{0},
                     SceneObject* parent = nullptr);

  // An instance that this pool has not handed out is logged and destroyed.
  void Despawn(SceneObject* ins);
  void Despawn(SceneObject& ins) { Despawn(&ins); }
  void DespawnAll(const Asset<Template>& prefab);
  void DespawnEverything();

  // Begins a new life of one particular instance, whether it is out or has come back. It is left as active as it was.
  void Reclaim(SceneObject& ins);

  // Forgets every instance, and destroys them if asked to.
  void Clean(bool destroy);

  bool IsSpawned(const SceneObject& ins) const { return insToList.contains(ins.InstanceId()); }
  int SpawnedCount() const { return static_cast<int>(insToList.size()); }

 private:
  struct PoolObjList {
    std::vector<Handle<SceneObject>> Spawned;
    std::deque<Handle<SceneObject>> Despawned;
  };

  static SceneObject* TakeKept(PoolObjList& list, const Template& prefab);
  IPoolObject* Listener(const SceneObject& ins) const;

  bool asParentWhenSpawn = true;
  bool asParentAfterDespawn = true;
  bool sendPoolMsg = false;
  std::vector<std::pair<Asset<Template>, std::unique_ptr<PoolObjList>>> prefabToList;
  std::unordered_map<uint64_t, PoolObjList*> insToList;  // By instance id.
};

}  // namespace VorqPlugin
