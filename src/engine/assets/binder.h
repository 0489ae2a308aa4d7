// Joins a component to its template element. In Bind, a component names its fields and its actions:
//
//   bind.Field("speed", speed);                          // speed="2"; left alone when the attribute is absent
//   bind.Field("txtDesc", txtDesc);                      // txtDesc="@label", or else the object with id="txtDesc"
//   bind.Field("onClick", onClick);                      // an Event: onClick="OnRewardClick"
//   bind.Action("OnRewardClick", &TaskItem::OnRewardClick);
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/assets/component_type.h"
#include "engine/assets/resources.h"
#include "engine/assets/xml.h"
#include "engine/core/event.h"

namespace Engine {

class Binder {
 public:
  using Ids = std::map<std::string, SceneObject*, std::less<>>;

  explicit Binder(const Ids& ids) : ids(ids) {}

  // Any type that Parse reads. The result says whether the template set it.
  template <class T>
  bool Field(std::string_view name, T& field) {
    return Read(name, [&](std::string_view text) { Parse(text, field); });
  }

  // An asset by resource path, or several.
  template <class T>
  bool Field(std::string_view name, Asset<T>& field) {
    return Read(name, [&](std::string_view path) { field = Resources::Require<T>(path); });
  }
  template <class T>
  bool Field(std::string_view name, std::vector<Asset<T>>& field) {
    return Read(name, [&](std::string_view paths) {
      for (const std::string_view path : Words(paths)) field.push_back(Resources::Require<T>(path));
    });
  }

  // A reference to an object of the template or to a component on one: "@id", "@id/Child", "Child/Grandchild" or ".".
  // Field requires it to be set; Optional does not.
  template <class T>
  void Field(std::string_view name, Handle<T>& field) {
    if (!Optional(name, field)) element->Fail("needs " + std::string(name));
  }
  template <class T>
  bool Optional(std::string_view name, Handle<T>& field) {
    SceneObject* target = Reference(name);
    if (target) element->Checked(name, [&] { field = As<T>(*target); });
    return target != nullptr;
  }

  // References between spaces, where "@id/*" stands for every child. Without the attribute: the children of the
  // object whose id is `name`, if there is one.
  template <class T>
  bool Field(std::string_view name, std::vector<Handle<T>>& field) {
    for (SceneObject* target : References(name)) element->Checked(name, [&] { field.push_back(As<T>(*target)); });
    return !field.empty();
  }

  // Actions between spaces. "Name" is the nearest action of that name on this object or above it, "@id.Name" the one
  // on that object, and "Name(3)" passes 3 in place of the event's value.
  template <class... Arg>
  void Field(std::string_view name, Event<Arg...>& event) {
    Wire(name, Value(std::decay_t<Arg>{}...), [&event](const Tracked& owner, Callable call) {
      event.Add(owner, [call = std::move(call)](Arg... arg) { call(Value(arg...)); });
    });
  }

  // An enumeration by name; `names` are those of the values 0, 1, 2 and so on.
  template <class Enum>
  bool Choice(std::string_view name, Enum& field, std::initializer_list<std::string_view> names) {
    return Read(name, [&](std::string_view text) { field = static_cast<Enum>(IndexOf(text, names)); });
  }

  // Hands the attribute's text, if there is one, to a reader of your own. What that throws gets the file and line.
  bool Read(std::string_view name, const std::function<void(std::string_view)>& read);

  // A method that takes nothing, or one bool, int, float or string.
  template <class Class, class... Arg>
  void Action(std::string_view name, void (Class::*method)(Arg...)) {
    auto* self = static_cast<Class*>(component);
    actions.push_back({component, std::string(name), Value(std::decay_t<Arg>{}...),
                       [self, method]([[maybe_unused]] const Value& value) {
                         (self->*method)(std::get<std::decay_t<Arg>>(value)...);
                       }});
  }

  // The component's element, to report a fault with or to read the elements that it owns.
  const XmlElement& Element() const { return *element; }

  // The object that a reference names; throws when there is none.
  SceneObject& Resolve(std::string_view reference) const;

  // The place of `text` among `names`; throws when it is none of them.
  static int IndexOf(std::string_view text, std::initializer_list<std::string_view> names);

  // For Template: binds each component in turn, then joins the events to the actions.
  void BindComponent(Component& target, const XmlElement& source, int sourceScope);
  void ConnectEvents();

 private:
  using Value = std::variant<std::monostate, bool, int, float, std::string>;
  using Callable = std::function<void(const Value&)>;
  using Subscribe = std::function<void(const Tracked&, Callable)>;

  struct NamedAction {
    Component* owner;
    std::string name;
    Value parameter;  // Only its type counts.
    Callable call;
  };
  struct PendingEvent {
    Component* source;
    const XmlElement* element;
    std::string attribute;
    Value argument;  // Only its type counts.
    Subscribe subscribe;
  };

  template <class T>
  static T& As(SceneObject& object) {
    if constexpr (std::is_same_v<T, SceneObject>) {
      return object;
    } else {
      return object.Require<T>();
    }
  }

  const std::string* Take(std::string_view name);
  SceneObject* WithId(std::string_view id) const;
  SceneObject* Reference(std::string_view name);
  std::vector<SceneObject*> References(std::string_view name);
  void Wire(std::string_view name, Value argument, Subscribe subscribe);
  void Connect(const PendingEvent& event, std::string_view call);

  const Ids& ids;
  std::vector<NamedAction> actions;
  std::vector<PendingEvent> events;

  // The component being bound.
  Component* component = nullptr;
  const XmlElement* element = nullptr;
  int scope = 0;
  std::vector<const std::string*> taken;
};

}  // namespace Engine
