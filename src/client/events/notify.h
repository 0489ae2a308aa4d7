// A node of the red-dot graph. Leaves are lit by whoever knows that something awaits the player; a node above them is
// lit while any of its children is. A link ends when either end is destroyed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/namespaces.h"
#include "engine/core/handle.h"

namespace GameClient {

class Notify : public Tracked {
 public:
  explicit Notify(std::string name = {}) : notifyName(std::move(name)) {}

  const std::string& Name() const { return notifyName; }
  bool IsNotify() const { return isNotify; }
  void SetNotify(bool notify) { ChangeValue(notify); }
  void ChangeValue(bool notify);

  // A node may have several parents, but the links must not form a cycle.
  void SetParent(Notify& node);

  // Called at every assignment, even of the same value.
  std::function<void(bool)> OnValueChanged;

 private:
  void OnSubNodeChange();
  void TellParents();

  std::string notifyName;
  bool isNotify = false;
  std::vector<Handle<Notify>> subNodes;
  std::vector<Handle<Notify>> parentNodes;
};

}  // namespace GameClient
