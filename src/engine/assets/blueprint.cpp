/*
 * Turns template XML into a tree of Blueprints and applies a finished one to a scene object.
 * Blueprint::Read starts an Expander, whose ExpandFile lets Unfold settle parameters, conditions
 * and repeats before it builds objects from the plain elements that remain. An element that names
 * neither a component nor a plain object leads back into ExpandFile with another file. The order
 * there matters: the file's own object comes first, then the attributes and children from the
 * place of use, and last the removal of slot markers. Scope numbers, ids and depth are shared by
 * the whole expansion.
 */
#include "engine/assets/blueprint.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "engine/assets/component_type.h"
#include "engine/assets/resources.h"

namespace Engine {
namespace {

using Parameters = std::map<std::string, std::string, std::less<>>;

// Counts the outermost file too. Without a limit, a template that includes itself would recurse
// until the stack ran out.
constexpr int kDeepestInclude = 16;

// These describe the scene object, so AddComponent keeps them from the component. A component
// element that carries one of them becomes an object of its own instead of joining its parent.
constexpr std::string_view kObjectAttributes[] = {"name",     "id",     "active", "layer", "pos",   "scale",
                                                  "rotation", "anchor", "pivot",  "size",  "inset", "slot"};

struct AnchorPreset {
  std::string_view name;
  float left, bottom, right, top;
};
constexpr AnchorPreset kAnchorPresets[] = {
    {"top-left", 0, 1, 0, 1},    {"top", .5f, 1, .5f, 1},         {"top-right", 1, 1, 1, 1},
    {"left", 0, .5f, 0, .5f},    {"center", .5f, .5f, .5f, .5f},  {"right", 1, .5f, 1, .5f},
    {"bottom-left", 0, 0, 0, 0}, {"bottom", .5f, 0, .5f, 0},      {"bottom-right", 1, 0, 1, 0},
    {"top-fill", 0, 1, 1, 1},    {"middle-fill", 0, .5f, 1, .5f}, {"bottom-fill", 0, 0, 1, 0},
    {"left-fill", 0, 0, 0, 1},   {"center-fill", .5f, 0, .5f, 1}, {"right-fill", 1, 0, 1, 1},
    {"fill", 0, 0, 1, 1},
};

// The file of an included template, kept so that it is parsed only once.
struct TemplateSource : Resource {
  static constexpr std::string_view kExtensions = ".xml";
  static Asset<TemplateSource> Decode(ResourceData data) {
    auto source = std::make_shared<TemplateSource>();
    source->root = XmlElement::Read(data.Bytes, data.Path + ".xml");
    return source;
  }

  XmlElement root;
};

bool IsObjectAttribute(const XmlElement::Attribute& attribute) {
  return std::find(std::begin(kObjectAttributes), std::end(kObjectAttributes), attribute.Name) !=
         std::end(kObjectAttributes);
}

// A component element with no object attribute joins the enclosing object.
bool IsBareComponent(const XmlElement& element) {
  return FindComponentKind(element.Name) &&
         std::none_of(element.Attributes.begin(), element.Attributes.end(), IsObjectAttribute);
}

// Scopes the references of an attribute's value, then fills in its ${parameters}.
std::string Substitute(const XmlElement& element, std::string text, const Parameters& parameters, int scope) {
  // This must come before the parameters are filled in: their values already carry the scope they
  // were written in. In scope 3, "@a @b" becomes "@3:a @3:b".
  if (text.size() > 1 && text[0] == '@') text = ReplaceAll(text, "@", ScopedId(scope, ""));
  for (size_t at = 0; (at = text.find("${", at)) != text.npos;) {
    const size_t end = text.find('}', at);
    const auto found = parameters.find(std::string_view(text).substr(at + 2, end - at - 2));
    if (end == text.npos || found == parameters.end()) element.Fail("uses an unknown parameter in " + text);
    text.replace(at, end + 1 - at, found->second);
    // Skips the inserted value, so a "${" inside it is not expanded again.
    at += found->second.size();
  }
  return text;
}

// Appends what `source` stands for once parameters, conditions and repeats are worked out: any number of elements.
void Unfold(const XmlElement& source, const Parameters& parameters, int scope, std::vector<XmlElement>& out) {
  XmlElement element{.Name = source.Name, .File = source.File, .Line = source.Line};
  for (const auto& [name, text] : source.Attributes) {
    std::string value = Substitute(source, text, parameters, scope);
    if (name == "if" || name == "unless") {
      // Empty text and "false" count as false, and other text, even "0", as true. Returning here
      // drops the element together with its children.
      if ((!value.empty() && value != "false") != (name == "if")) return;
    } else if (!value.empty() || text.empty()) {  // A parameter left empty leaves its attribute unset.
      element.Attributes.push_back({name, std::move(value)});
    }
  }
  if (source.Name != "Repeat") {
    // A Repeat among the children appends its copies straight to this list, so it leaves no
    // element of its own.
    for (const XmlElement& child : source.Children) Unfold(child, parameters, scope, element.Children);
    out.push_back(std::move(element));
    return;
  }

  element.AllowOnly({"as", "count", "over"});
  // The listed values come before the counted ones: over="a b" with count="2" runs through a, b,
  // 0, 1.
  auto values = element.Get<std::vector<std::string>>("over", {});
  for (int i = 0, count = element.Get("count", 0); i < count; ++i) values.push_back(std::to_string(i));
  // A copy, so the loop's name ends with the loop, and an inner Repeat may reuse an outer one's
  // name without disturbing it.
  Parameters inner = parameters;
  for (const std::string& value : values) {
    inner[element.Get<std::string>("as", "i")] = value;
    for (const XmlElement& child : source.Children) Unfold(child, inner, scope, out);
  }
}

void ReadAnchors(std::string_view text, Blueprint& object) {
  const auto preset = std::find_if(std::begin(kAnchorPresets), std::end(kAnchorPresets),
                                   [&](const AnchorPreset& candidate) { return candidate.name == text; });
  if (preset != std::end(kAnchorPresets)) {
    object.anchors = {preset->left, preset->bottom, preset->right, preset->top};
    // The midpoint of the anchors: "top-left" gives the pivot (0, 1), and "top-fill" gives (0.5,
    // 1).
    object.anchorPivot = Vec2{preset->left + preset->right, preset->bottom + preset->top} * 0.5f;
  } else {
    // Two numbers are a point for both corners: "0.25 0.75" becomes 0.25 0.75 0.25 0.75. Anchors
    // given as numbers take the centre as their pivot.
    object.anchors = Words(text).size() == 2 ? Vec4{Parsed<Vec2>(text), Parsed<Vec2>(text)} : Parsed<Vec4>(text);
    object.anchorPivot = Vec2{0.5f};
  }
}

// Puts `child` before the slot marker of that scope and name; false when there is none.
bool FillSlot(Blueprint& object, int scope, std::string_view slot, Blueprint& child) {
  for (auto place = object.children.begin(); place != object.children.end(); ++place) {
    if (place->slotOfScope == scope && place->name == slot) {
      object.children.insert(place, std::move(child));
      return true;
    }
    if (FillSlot(*place, scope, slot, child)) return true;
  }
  return false;
}

// Takes out the markers of one scope only. Those of an enclosing widget, which may sit among the
// children passed to this one, must stay until that widget is filled.
void RemoveSlots(Blueprint& object, int scope) {
  std::erase_if(object.children, [scope](const Blueprint& child) { return child.slotOfScope == scope; });
  for (Blueprint& child : object.children) RemoveSlots(child, scope);
}

// Serves one call of Blueprint::Read. Scope numbers only grow, so two uses of the same widget get
// different ids even though they share a source.
class Expander {
 public:
  // The root object of a file, as asked for by the element `use`, which was written in `useScope`.
  Blueprint ExpandFile(const XmlElement& root, const XmlElement& use, int useScope) {
    if (++depth > kDeepestInclude) use.Fail("includes itself");
    const int scope = ++lastScope;
    const bool isWidget = root.Name == "Widget";

    Parameters parameters;
    if (isWidget) {
      // The attributes of a Widget declare its parameters and give their defaults. A default
      // cannot use another parameter, since none are passed here.
      for (const auto& [name, value] : root.Attributes) parameters[name] = Substitute(root, value, {}, scope);
    }
    XmlElement placement{.Name = use.Name, .File = use.File, .Line = use.Line};
    for (const XmlElement::Attribute& attribute : use.Attributes) {
      // Parameters are looked up first, so a widget that declares "size" receives it as a
      // parameter, and the object's own size is left alone. The value was already scoped when the
      // user's file was unfolded.
      if (parameters.contains(attribute.Name)) {
        parameters[attribute.Name] = attribute.Value;
      } else if (IsObjectAttribute(attribute)) {
        placement.Attributes.push_back(attribute);
      } else if (use.Name != "Include" || attribute.Name != "src") {
        use.Fail("has no attribute " + attribute.Name);
      }
    }

    std::vector<XmlElement> body;
    for (const XmlElement& element : isWidget ? std::span(root.Children) : std::span(&root, 1)) {
      Unfold(element, parameters, scope, body);
    }
    // Counted after unfolding, so a widget may list alternatives under "if" and "unless" as long
    // as one remains.
    if (body.size() != 1) root.Fail("must hold exactly one object");
    Blueprint object = ExpandObject(body[0], scope);
    // The children of `use` belong to the file that wrote them, so they are expanded at that
    // file's depth.
    --depth;

    // Comes after the root's own attributes, so those written at the place of use win. An id is
    // the exception: it is added beside the root's id, and both then name the object.
    ReadObjectAttributes(placement, useScope, object);
    AddChildren(use, useScope, object, scope);
    RemoveSlots(object, scope);
    return object;
  }

 private:
  Blueprint ExpandObject(const XmlElement& element, int scope) {
    // The marker's name is the slot's name, and a Slot without one takes the children that name no
    // slot.
    if (element.Name == "Slot") return {.name = element.Get<std::string>("name", ""), .slotOfScope = scope};
    const ComponentKind* kind = FindComponentKind(element.Name);
    if (!kind && element.Name != "Object" && element.Name != "Scene") return ExpandInclude(element, scope);

    // The element's name is the fallback; an id replaces it, and a "name" attribute replaces both.
    Blueprint object{.name = element.Name};
    ReadObjectAttributes(element, scope, object);
    if (kind) {
      AddComponent(*kind, element, scope, object);
    } else {
      const auto other = std::find_if_not(element.Attributes.begin(), element.Attributes.end(), IsObjectAttribute);
      if (other != element.Attributes.end()) element.Fail("has no attribute " + other->Name);
    }
    if (!kind || !kind->OwnsChildElements) AddChildren(element, scope, object, std::nullopt);
    return object;
  }

  Blueprint ExpandInclude(const XmlElement& element, int scope) {
    const bool byPath = element.Name == "Include";
    // Any other element is looked up as a widget: <Panel> loads "Kit/Panel".
    const std::string path = byPath ? element.Require<std::string>("src") : "Kit/" + element.Name;
    const auto source = Resources::Load<TemplateSource>(path);
    if (!source) element.Fail(byPath ? "finds no template " + path : "is neither a component nor a widget");
    return ExpandFile(source->root, element, scope);
  }

  static void AddComponent(const ComponentKind& kind, const XmlElement& element, int scope, Blueprint& object) {
    XmlElement own{.Name = element.Name, .File = element.File, .Line = element.Line};
    std::remove_copy_if(element.Attributes.begin(), element.Attributes.end(), std::back_inserter(own.Attributes),
                        IsObjectAttribute);
    if (kind.OwnsChildElements) own.Children = element.Children;
    // The scope travels with the part because its references still have to be resolved in the
    // scope where it was written.
    object.components.push_back({&kind, std::move(own), scope});
  }

  // `widgetScope` is set only for the children of a file's use, which may go into that file's
  // slots. A child with no slot name falls back to the end of the object's children when there is
  // no unnamed slot; a named slot must exist.
  void AddChildren(const XmlElement& element, int scope, Blueprint& object, std::optional<int> widgetScope) {
    for (const XmlElement& child : element.Children) {
      if (IsBareComponent(child)) {
        const ComponentKind& kind = *FindComponentKind(child.Name);
        // A bare component has no object of its own to hold children, and a name would give it
        // one.
        if (!child.Children.empty() && !kind.OwnsChildElements) child.Fail("needs a name to have children");
        AddComponent(kind, child, scope, object);
        continue;
      }
      Blueprint inner = ExpandObject(child, scope);
      const auto slot = child.Get<std::string>("slot", "");
      if (widgetScope && FillSlot(object, *widgetScope, slot, inner)) continue;
      if (!slot.empty()) child.Fail("finds no slot " + slot);
      object.children.push_back(std::move(inner));
    }
  }

  // Runs twice on the root object of a used file, so an absent attribute must keep the value
  // already there.
  void ReadObjectAttributes(const XmlElement& element, int scope, Blueprint& object) {
    if (const std::string* id = element.Find("id")) {
      // An id that arrives as a reference was passed in by the widget's user, and belongs to that scope.
      const bool isPassedIn = id->starts_with('@');
      object.ids.push_back(isPassedIn ? *id : ScopedId(scope, *id));
      // Ids are unique across the whole expansion. A fixed id inside a Repeat therefore fails on
      // the second copy, while "row${i}" does not.
      if (!ids.insert(object.ids.back()).second) element.Fail("repeats the id " + *id);
      if (!isPassedIn) object.name = *id;
    }
    object.name = element.Get("name", object.name);
    object.active = element.Get("active", object.active);
    object.position = element.Get("pos", object.position);
    object.scale = element.Get("scale", object.scale);
    object.size = element.Get("size", object.size);
    object.inset = element.Get("inset", object.inset);
    if (element.Find("pivot")) object.pivot = element.Require<Vec2>("pivot");
    if (const std::string* anchor = element.Find("anchor")) {
      element.Checked("anchor", [&] { ReadAnchors(*anchor, object); });
    }
    if (const std::string* rotation = element.Find("rotation")) {
      // A single number fills all three axes, and the mask keeps only z: "90" becomes (0, 0, 90).
      const bool aboutZ = Words(*rotation).size() == 1;
      object.rotation = element.Get("rotation", Vec3{0}) * (aboutZ ? Vec3{0, 0, 1} : Vec3{1});
    }
    if (const std::string* layer = element.Find("layer")) {
      object.layer = LayerByName(*layer);
      if (!object.layer) element.Fail("names an unknown layer " + *layer);
    }
  }

  std::set<std::string> ids;
  int lastScope = 0;
  int depth = 0;
};

}  // namespace

std::string ScopedId(int scope, std::string_view id) { return fmt::format("@{}:{}", scope, id); }

Blueprint Blueprint::Read(std::string_view text, const std::string& path) {
  // The outermost file has no user, so an empty element in scope 0 stands in. Parameters keep
  // their defaults, and unfilled slots are removed.
  return Expander().ExpandFile(XmlElement::Read(text, path + ".xml"), {}, 0);
}

void Blueprint::Place(SceneObject& object) const {
  // Insets run left, top, right, bottom. With "10 20 30 40", no size or position and a centred
  // pivot, the low inset is (10, 40) and the sums are (40, 60). The size delta is then (-40, -60)
  // and the anchored position (-10, 10).
  const Vec2 lowInset{inset[0], inset[3]};
  const Vec2 insets = lowInset + Vec2{inset[2], inset[1]};
  const Vec2 ownPivot = pivot.value_or(anchorPivot);
  if (layer) object.SetLayer(*layer);
  object.SetLocalPosition({0, 0, position.z});
  object.SetAnchors({anchors[0], anchors[1]}, {anchors[2], anchors[3]});
  object.SetPivot(ownPivot);
  object.SetSizeDelta(size - insets);
  object.SetAnchoredPosition(Vec2(position) + lowInset - insets * ownPivot);
  object.SetLocalRotation(rotation);
  object.SetLocalScale(scale);
}

}  // namespace Engine
