/*
 * Finds UI objects by the tail of their path and puts them into words for scripts. A walk over the
 * active scene gives the objects below a canvas, and FindAll, Describe's callers and StateDigest
 * build on that list and its order. PathOf writes the names that HasName and EndsWith read back,
 * so the form of an ordinal must stay the same in both. StateDigest hashes the saved values first
 * and then the paths.
 */
#include "drive/objects.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "client/defines.h"
#include "engine/core/strings.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycast.h"
#include "engine/ui/text.h"
#include "framework/localisation/localization.h"
#include "framework/localisation/localized_util.h"
#include "framework/save_store/ciphers.h"
#include "screens/modes/guides/guide_tip.h"

namespace Drive {
namespace {

using namespace Engine;

// Among the active siblings of its name.
int Ordinal(const SceneObject& object) {
  // Counts matching siblings up to the object itself: of three named Item with the second
  // inactive, the third gets 1. A root has no parent and gets 0.
  int ordinal = 0;
  for (int i = 0; object.Parent() && &object.Parent()->Child(i) != &object; ++i) {
    const SceneObject& sibling = object.Parent()->Child(i);
    ordinal += sibling.IsActive() && sibling.Name() == object.Name();
  }
  return ordinal;
}

std::string PathOf(const SceneObject& object) {
  const std::string above = object.Parent() ? PathOf(*object.Parent()) + "/" : "";
  const int ordinal = Ordinal(object);
  // The first of its name gets no suffix, so the second active Item in List reads "List/Item[1]".
  return above + object.Name() + (ordinal > 0 ? fmt::format("[{}]", ordinal) : "");
}

bool HasName(const SceneObject& object, std::string_view name) {
  // "Item[2]" must match the ordinal and then goes on as "Item". A name without a bracket matches
  // whatever the ordinal, so it can find several siblings.
  if (const std::size_t bracket = name.rfind('['); bracket != name.npos) {
    if (name.substr(bracket) != fmt::format("[{}]", Ordinal(object))) return false;
    name = name.substr(0, bracket);
  }
  const std::string_view own = object.Name();
  return own == name || (own.starts_with(name) && own.substr(name.size()) == "(Clone)");
}

bool EndsWith(const SceneObject& object, std::string_view tail) {
  const std::size_t slash = tail.rfind('/');
  if (!HasName(object, LastPathPart(tail))) return false;
  // The last part has to fit the object and the rest its ancestors, one whole name each:
  // "List/Item" doesn't match an Item whose parent is MyList.
  return slash == tail.npos || (object.Parent() && EndsWith(*object.Parent(), tail.substr(0, slash)));
}

void CollectActive(SceneObject& object, bool isUi, std::vector<SceneObject*>& found) {
  // Leaving here skips the children too, so nothing below an inactive or doomed object is found.
  if (!object.IsActive() || object.IsDoomed()) return;
  // Once a canvas is met, everything active below it counts as UI.
  isUi = isUi || object.GetComponent<Canvas>();
  if (isUi) found.push_back(&object);
  for (const auto& child : object.Children()) CollectActive(*child, isUi, found);
}

}  // namespace

std::vector<SceneObject*> ActiveUiObjects() {
  std::vector<SceneObject*> found;
  for (SceneObject* root : Scenes::Roots()) CollectActive(*root, false, found);
  return found;
}

std::vector<SceneObject*> FindAll(std::string_view tail) {
  auto found = ActiveUiObjects();
  std::erase_if(found, [&](const SceneObject* object) { return !EndsWith(*object, tail); });
  return found;
}

Vec2 FindTapPoint(std::string_view tail) {
  const auto found = FindAll(tail);
  if (found.empty()) throw std::runtime_error("there is no such active object");
  for (SceneObject* object : found) {
    if (const auto pixel = UncoveredPointOf(*object)) return *pixel;
  }
  // All of them are out of reach here, so the message speaks for the last one, judged by its
  // centre.
  const SceneObject* cover = TapTargetAt(ScreenCentreOf(*found.back()));
  throw std::runtime_error(cover ? "it is covered by " + PathOf(*cover) : "nothing takes a tap there");
}

std::string ShownText(Text& text) {
  const std::vector<Text::Line> lines = text.Lines();
  if (std::ranges::none_of(lines, &Text::Line::IsWrapped)) return ReplaceAll(text.Value(), "\n", "\\n");
  std::string shown;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The break before a line is told by the line above it: "Big" wrapped, then "sale", then "now"
    // gives Big⏎sale\nnow.
    if (i > 0) shown.append(lines[i - 1].IsWrapped ? kWrapMark : "\\n");
    shown.append(lines[i].Text);
  }
  return shown;
}

std::string Describe(SceneObject& object) {
  const Rect box = ScreenRectOf(object);
  // The box is measured from the bottom: with a screen 1920 high and an upper edge at 1800, the
  // top is 120.
  const float top = Runtime::Get().ScreenSize().y - box.Max().y;
  std::string line = fmt::format("{} {} {} {}x{}", PathOf(object), std::lround(box.min.x), std::lround(top),
                                 std::lround(box.size.x), std::lround(box.size.y));
  if (Text* text = object.GetComponent<Text>()) line += fmt::format(" \"{}\"", ShownText(*text));
  return line;
}

namespace {

// FNV-1a, 64 bits: quick, and the same on every machine.
class Fnv {
 public:
  void Add(std::string_view bytes) {
    constexpr uint64_t kPrime = 0x100000001b3;
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * kPrime;
    // A separator, so that "ab" + "c" and "a" + "bc" differ.
    hash = (hash ^ 0xff) * kPrime;
  }
  uint64_t Value() const { return hash; }

 private:
  uint64_t hash = 0xcbf29ce484222325;
};

// The keys of the current language's texts, by the text as it is saved. The game saves some of its own texts, such
// as the default name that the name label writes, and these count by their key, so that new words are the same state.
const std::unordered_map<std::string, std::string>& TextKeysBySavedText() {
  static std::unordered_map<std::string, std::string> keys;
  static std::pair<VorqPlugin::LanguageEnum, size_t> madeFor{};
  const auto& texts = VorqPlugin::LocalizedDict::Ins()->Dict;
  const std::pair madeNow{VorqPlugin::Localization::Language(), texts.size()};
  // The table is built again when the language or the number of texts changes. A text that changes
  // while both stay the same would not be noticed.
  if (madeNow != madeFor) {
    keys.clear();
    for (const auto& [key, text] : texts) {
      // The lookup works only because encrypting a text again gives the same result. When two keys
      // share a text, the one met first is kept.
      if (!text.empty()) keys.emplace(VorqPlugin::AESUtil::DefaultEncrypt(text), key);
    }
    madeFor = madeNow;
  }
  return keys;
}

}  // namespace

std::string StateDigest() {
  Fnv fnv;
  // The device's identifier is the machine's, not the play's.
  static const std::string kDeviceKey = VorqPlugin::MD5Util::GetMD5(GameClient::Defines::SettingUDID);
  const auto& textKeys = TextKeysBySavedText();
  Preferences::ForEach([&](std::string_view key, std::string_view value) {
    if (key == kDeviceKey) return;
    fnv.Add(key);
    const auto text = textKeys.find(std::string(value));
    // The prefix marks the value as a text's key. The joined string is a temporary, which lasts
    // until Add returns.
    fnv.Add(text == textKeys.end() ? value : "text " + text->second);
  });
  for (SceneObject* object : ActiveUiObjects()) fnv.Add(PathOf(*object));
  return fmt::format("{:016x}", fnv.Value());
}

std::optional<GuidePointer> FindGuidePointer() {
  const Handle<UI::GuideTip> tip = UI::GuideTip::Ins();
  SceneObject* area = tip ? tip->TapArea() : nullptr;
  // An area that is covered gives no pixel and so no pointer, which lets the caller wait until a
  // tap would get through.
  const std::optional<Vec2> pixel = area ? UncoveredPointOf(*area) : std::nullopt;
  if (!pixel) return std::nullopt;
  // The tap goes to the tip's area, but the path names the tip's target when it has one.
  return GuidePointer{*pixel, PathOf(tip->Target() ? *tip->Target() : *area)};
}

}  // namespace Drive
