#include "framework/ui_stack/ui_pool.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/ui_stack/ui_behaviour.h"

namespace VorqUI {

void UIPool::Prepare(const Asset<Template>& prefab) {
  std::erase_if(despawned, [&](const Entry& kept) {
    if (kept.prefab != prefab || (kept.instance && !kept.instance->IsDoomed())) return false;
    Log::Error("生成物体:{}时出错，回收池中的一个实例为空，你是否手动的销毁了该物体", prefab->Name());
    return true;
  });
  if (std::ranges::count(despawned, prefab, &Entry::prefab) > 0) return;
  despawned.push_back({prefab, prefab->InstantiateInactive(&Object())});
}

SceneObject& UIPool::Spawn(const Asset<Template>& prefab, SceneObject* parent) {
  Prepare(prefab);
  const auto kept = std::ranges::find(despawned, prefab, &Entry::prefab);
  SceneObject& instance = *spawned.emplace_back(*kept).instance;
  despawned.erase(kept);
  if (parent) instance.SetParent(parent);
  instance.SetActive(true);
  for (auto* behaviour : instance.GetComponents<IUIPoolBehaviour>()) behaviour->OnUISpawned();
  return instance;
}

void UIPool::Despawn(SceneObject* instance, bool destroy) {
  const auto entry = std::ranges::find_if(spawned, [&](const Entry& out) { return out.instance == instance; });
  if (!instance || entry == spawned.end()) return;
  if (!destroy) despawned.push_back(*entry);
  spawned.erase(entry);
  for (auto* behaviour : instance->GetComponents<IUIPoolBehaviour>()) behaviour->OnUIDespawn();
  if (destroy) return instance->Destroy();
  instance->SetActive(false);
  instance->SetParent(&Object());
}

void UIPool::Clean(bool destroy) {
  spawned.insert(spawned.end(), despawned.begin(), despawned.end());
  despawned.clear();
  for (const Entry& entry : std::exchange(spawned, {})) {
    if (destroy && entry.instance) entry.instance->Destroy();
  }
}

}  // namespace VorqUI
