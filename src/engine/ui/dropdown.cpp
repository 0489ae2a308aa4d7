/*
 * Holds the chosen index, shows its text on the label and builds the list's rows afresh at each
 * opening. A tap runs Click, which makes one toggle per option; a tap on a row leads to Choose,
 * which closes the list and reports the index if it is new.
 */
#include "engine/ui/dropdown.h"

#include "engine/assets/binder.h"
#include "engine/assets/template.h"
#include "engine/ui/text.h"

namespace Engine {

void Dropdown::Bind(Binder& bind) {
  Button::Bind(bind);
  bind.Field("label", label);
  bind.Field("popup", popup);
  bind.Field("rows", rows);
  if (!bind.Field("row", rowTemplate)) bind.Element().Fail("needs row");
  bind.Read("options", [this](std::string_view text) {
    for (const std::string_view option : Split(text, '|')) options.emplace_back(option);
  });
  bind.Field("onChanged", OnChanged);
  bind.Action("CloseList", &Dropdown::CloseList);
}

// Binding reads the options but writes no label, so the current one is shown here.
void Dropdown::OnEnable() { SetValue(value); }

void Dropdown::OnDisable() {
  Button::OnDisable();
  CloseList();
}

void Dropdown::SetValue(int index) {
  // With three options an index of 5 becomes 2. With none the upper bound is -1 and the result 0,
  // so the options must be checked before indexing.
  value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
  label->SetText(options.empty() ? std::string_view() : options[value]);
}

void Dropdown::Click() {
  CloseList();
  for (int index = 0; index < std::ssize(options); ++index) {
    SceneObject& row = rowTemplate->Instantiate(&*rows);
    row.SetName("Option" + std::to_string(index));
    for (Text* text : row.GetComponentsInChildren<Text>()) text->SetText(options[index]);
    Toggle& toggle = row.Require<Toggle>();
    toggle.SetOn(index == value);
    toggle.OnClick.Add(*this, [this, index] { Choose(index); });
  }
  popup->SetActive(true);
}

void Dropdown::Choose(int index) {
  CloseList();
  if (index == value) return;
  SetValue(index);
  OnChanged.Invoke(value);
}

void Dropdown::CloseList() {
  popup->SetActive(false);
  for (const auto& row : rows->Children()) row->Destroy();
}

const ComponentType<Dropdown> kDropdown("Dropdown");

}  // namespace Engine
