// A button that shows one of several options, and opens the list of them.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/ui/button.h"

namespace Engine {

class Template;
class Text;

class Dropdown : public Button {
 public:
  void Bind(Binder& bind) override;
  void Click() override;

  int Value() const { return value; }
  // Only the player's choice of another option raises OnChanged.
  void SetValue(int index);

  Event<int> OnChanged;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Choose(int index);
  void CloseList();

  std::vector<std::string> options;
  int value = 0;
  Handle<Text> label;
  Handle<SceneObject> popup, rows;
  Asset<Template> rowTemplate;
};

}  // namespace Engine
