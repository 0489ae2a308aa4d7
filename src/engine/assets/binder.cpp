/*
 * Feeds a component from the attributes of its XML element, finds the objects it refers to and
 * links its events to named actions. Binding comes first: BindComponent sets the current
 * component, element and scope, on which the reading methods depend. Wire merely records an event,
 * and ConnectEvents resolves the recorded calls later, against the actions known by then. The
 * elements must stay in place between the two steps, because pending events point to them.
 */
#include "engine/assets/binder.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/blueprint.h"

namespace Engine {

void Binder::BindComponent(Component& target, const XmlElement& source, int sourceScope) {
  component = &target;
  element = &source;
  scope = sourceScope;
  taken.clear();
  if (bool enabled = true; Field("enabled", enabled)) target.SetEnabled(enabled);
  target.Bind(*this);
  for (const auto& [name, value] : source.Attributes) {
    // Attributes are compared by the address of their value, which Take has noted. One that was
    // not asked for, such as a misspelt name, is an error.
    if (std::find(taken.begin(), taken.end(), &value) == taken.end()) source.Fail("has no attribute " + name);
  }
}

const std::string* Binder::Take(std::string_view name) {
  const std::string* text = element->Find(name);
  if (text) taken.push_back(text);
  return text;
}

bool Binder::Read(std::string_view name, const std::function<void(std::string_view)>& read) {
  // If the attribute is absent, `read` is not called and the caller's default stands.
  const std::string* text = Take(name);
  if (text) element->Checked(name, [&] { read(*text); });
  return text != nullptr;
}

// Gives the position of the text, so callers can index a parallel table: "rotate" is 2 in the
// channel list of the skeleton reader.
int Binder::IndexOf(std::string_view text, std::initializer_list<std::string_view> names) {
  const auto found = std::find(names.begin(), names.end(), text);
  if (found == names.end())
    throw std::invalid_argument(fmt::format("\"{}\" is none of {}", text, fmt::join(names, ", ")));
  return static_cast<int>(found - names.begin());
}

SceneObject* Binder::WithId(std::string_view id) const {
  const auto found = ids.find(id);
  return found == ids.end() ? nullptr : found->second;
}

SceneObject& Binder::Resolve(std::string_view reference) const {
  const size_t slash = reference.find('/');
  SceneObject* target = &component->Object();
  // "@shop/Title" starts at the object with the id "shop" and looks for Title from there, "." is
  // the component's own object, and other text is searched for from that object.
  if (reference.starts_with('@')) {
    target = WithId(reference.substr(0, slash));
    if (target && slash != reference.npos) target = target->Find(reference.substr(slash + 1));
  } else if (reference != ".") {
    target = target->Find(reference);
  }
  if (!target)
    throw std::invalid_argument(fmt::format("there is no \"{}\"", reference.substr(reference.find(':') + 1)));
  return *target;
}

SceneObject* Binder::Reference(std::string_view name) {
  SceneObject* target = nullptr;
  const bool given = Read(name, [&](std::string_view text) { target = &Resolve(text); });
  // An absent attribute falls back on the object whose id in this scope equals the attribute's
  // name, or null if there is none. A given reference that leads nowhere throws instead.
  return given ? target : WithId(ScopedId(scope, name));
}

std::vector<SceneObject*> Binder::References(std::string_view name) {
  std::vector<SceneObject*> targets;
  const auto addChildren = [&](const SceneObject& parent) {
    for (const auto& child : parent.Children()) targets.push_back(child.get());
  };
  const bool given = Read(name, [&](std::string_view text) {
    for (const std::string_view word : Words(text)) {
      if (word.ends_with("/*")) {
        addChildren(Resolve(word.substr(0, word.size() - 2)));
      } else {
        targets.push_back(&Resolve(word));
      }
    }
  });
  if (const SceneObject* parent = given ? nullptr : WithId(ScopedId(scope, name))) addChildren(*parent);
  return targets;
}

void Binder::Wire(std::string_view name, Value argument, Subscribe subscribe) {
  if (Take(name)) events.push_back({component, element, std::string(name), std::move(argument), std::move(subscribe)});
}

void Binder::ConnectEvents() {
  for (const PendingEvent& event : events) {
    // Resolve and Connect start from the current component, which by now is whichever was bound
    // last.
    component = event.source;
    for (const std::string_view call : Words(*event.element->Find(event.attribute))) {
      event.element->Checked(event.attribute, [&] { Connect(event, call); });
    }
  }
}

void Binder::Connect(const PendingEvent& event, std::string_view call) {
  const size_t bracket = call.ends_with(')') ? call.find('(') : call.npos;
  const std::string_view target = call.substr(0, bracket);
  // The dot is sought only ahead of the bracket, so the one in "Wait(0.5)" does not split the
  // call.
  const size_t dot = target.rfind('.');
  const std::string_view name = target.substr(dot + 1);

  auto action = actions.end();
  SceneObject* object = dot == target.npos ? &component->Object() : &Resolve(target.substr(0, dot));
  // The search climbs from the object through its parents, so the nearest owner of an action with
  // this name wins.
  for (; object && action == actions.end(); object = object->Parent()) {
    action = std::find_if(actions.begin(), actions.end(), [&](const NamedAction& candidate) {
      return &candidate.owner->Object() == object && candidate.name == name;
    });
  }
  if (action == actions.end()) throw std::invalid_argument(fmt::format("there is no action {}", name));

  if (bracket == call.npos) {
    // Index 0 is an action without a parameter, which fits any event. Otherwise the event must
    // supply the same type.
    if (action->parameter.index() != 0 && action->parameter.index() != event.argument.index()) {
      throw std::invalid_argument(fmt::format("{} needs a value that this event does not give", name));
    }
    event.subscribe(*action->owner, action->call);
    return;
  }
  // Starting from the action's parameter fixes the type to parse: "SetPage(2)" reads "2" as that
  // type. The handler then passes this value and ignores the event's own.
  Value given = action->parameter;
  std::visit(
      [&]<class T>(T& value) {
        if constexpr (std::is_same_v<T, std::monostate>) {
          throw std::invalid_argument(fmt::format("{} takes no value", name));
        } else {
          Parse(call.substr(bracket + 1, call.size() - bracket - 2), value);
        }
      },
      given);
  event.subscribe(*action->owner, [invoke = action->call, given](const Value&) { invoke(given); });
}

}  // namespace Engine
