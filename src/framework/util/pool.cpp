/*
 * Hands out instances of templates and takes them back, keeping for each template one list of
 * those that are out and one queue of those that wait. insToList leads from the id of an instance
 * that is out to its template's list, so a return needs no template. Spawn, Despawn and Reclaim
 * move an instance between the two sides and have to change the map together with the lists.
 */
#include "framework/util/pool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/binder.h"
#include "engine/core/log.h"

namespace VorqPlugin {
namespace {

// A list in the order of first use, rather than a map by address, keeps every run of a seed the same.
auto FindList(auto& lists, const Asset<Template>& prefab) {
  return std::find_if(lists.begin(), lists.end(), [&](const auto& entry) { return entry.first == prefab; });
}

}  // namespace

void Pool::Bind(Binder& bind) {
  bind.Field("asParentWhenSpawn", asParentWhenSpawn);
  bind.Field("asParentAfterDespawn", asParentAfterDespawn);
  bind.Field("sendPoolMsg", sendPoolMsg);
}

// The instance is still inactive while it is registered, parented and placed, so it is switched on
// only at its final place. The listener hears last, when the instance is active.
SceneObject& Pool::Spawn(const Asset<Template>& prefab, Vec3 position, Vec3 rotation, SceneObject* parent) {
  if (!prefab) throw std::invalid_argument(Object().Name() + " was asked to spawn a missing template");
  auto entry = FindList(prefabToList, prefab);
  // The list lives behind a unique_ptr, so the raw pointers in insToList survive when this vector
  // grows.
  if (entry == prefabToList.end()) entry = prefabToList.emplace(entry, prefab, std::make_unique<PoolObjList>());
  PoolObjList& list = *entry->second;

  SceneObject* kept = TakeKept(list, *prefab);
  SceneObject& ins = kept ? *kept : prefab->InstantiateInactive();
  list.Spawned.push_back(ins);
  insToList[ins.InstanceId()] = &list;
  ins.NextLife();
  if (asParentWhenSpawn) ins.SetParent(parent ? parent : &Object(), Keep::World);
  ins.SetPosition(position);
  ins.SetRotation(rotation);
  ins.SetActive(true);
  if (IPoolObject* listener = Listener(ins)) listener->OnPoolSpawn();
  return ins;
}

SceneObject* Pool::TakeKept(PoolObjList& list, const Template& prefab) {
  // The longest waiting instance goes first. Entries destroyed elsewhere are dropped on the way:
  // of a dead, a doomed and a live one, two are logged and the third is returned.
  while (!list.Despawned.empty()) {
    SceneObject* ins = list.Despawned.front().Get();
    list.Despawned.pop_front();
    if (ins && !ins->IsDoomed()) return ins;
    Log::Error("生成物体:{}时出错，回收池中的一个实例为空，你是否手动的销毁了该物体", prefab.Name());
  }
  return nullptr;
}

void Pool::Despawn(SceneObject* ins) {
  if (!ins) throw std::invalid_argument("ins回收实例不能为空");
  // Taking the entry out at once means that a second return of the same instance counts as one
  // never handed out.
  const auto entry = insToList.extract(ins->InstanceId());
  if (!entry) {
    Log::Error("{} 没有找到回收实例对应的列表,将会直接销毁该物体{}", ins->Name(), ins->InstanceId());
    ins->Destroy();
    return;
  }
  // An instance is out at most once, and most come back in the order they went out: the search stops at it.
  std::vector<Handle<SceneObject>>& spawned = entry.mapped()->Spawned;
  if (const auto place = std::find(spawned.begin(), spawned.end(), ins); place != spawned.end()) spawned.erase(place);
  entry.mapped()->Despawned.push_back(ins);
  ins->NextLife();
  ins->SetActive(false);
  // Told before the move to the pool's object, so the listener still finds the parent it had while
  // out.
  if (IPoolObject* listener = Listener(*ins)) listener->OnPoolDespawn();
  if (asParentAfterDespawn) ins->SetParent(&Object(), Keep::World);
}

void Pool::DespawnAll(const Asset<Template>& prefab) {
  const auto entry = FindList(prefabToList, prefab);
  if (entry == prefabToList.end()) {
    throw std::invalid_argument("没有找到prefab对应的实例池" + (prefab ? prefab->Name() : ""));
  }
  // Despawn erases from Spawned, so the loop runs over a copy. A listener may have returned a
  // later instance meanwhile, hence the second check.
  for (const auto& ins : std::vector(entry->second->Spawned)) {
    if (ins && IsSpawned(*ins)) Despawn(ins.Get());
  }
}

void Pool::DespawnEverything() {
  // By index, because a listener that spawns a new template can make the vector grow during the
  // loop.
  for (size_t i = 0; i < prefabToList.size(); ++i) DespawnAll(prefabToList[i].first);
}

void Pool::Reclaim(SceneObject& ins) {
  for (const auto& [prefab, list] : prefabToList) {
    // Nothing is erased for an instance that is out, which then only begins its new life below.
    if (std::erase(list->Despawned, &ins) == 0) continue;
    list->Spawned.push_back(ins);
    insToList[ins.InstanceId()] = list.get();
  }
  ins.NextLife();
}

void Pool::Clean(bool destroy) {
  const auto destroyEach = [](const auto& instances) {
    for (const auto& ins : instances) {
      if (!ins) continue;
      // Switched off at once: for the rest of the frame it could still try to return to a pool that has forgotten it.
      ins->NextLife();
      ins->SetActive(false);
      ins->Destroy();
    }
  };
  insToList.clear();
  // The member is emptied before anything is destroyed, so whatever runs during the destruction
  // finds an empty pool.
  for (const auto& [prefab, list] : std::exchange(prefabToList, {})) {
    if (!destroy) continue;
    destroyEach(list->Spawned);
    destroyEach(list->Despawned);
  }
}

IPoolObject* Pool::Listener(const SceneObject& ins) const {
  return sendPoolMsg ? ins.GetComponent<IPoolObject>() : nullptr;
}

const ComponentType<Pool> kPool("Pool");

}  // namespace VorqPlugin
