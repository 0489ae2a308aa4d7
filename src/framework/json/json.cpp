/*
 * Implements JSON values as light handles on shared nodes, so a change made through one handle
 * shows in every other handle on the same node. Text that was read arrives as a flat tape of
 * entries; scalars become nodes at once, while an object or array stays Pending until something
 * looks inside, when Settle unfolds one level of it. Typed access comes in three strengths: Get
 * gives nothing on a mismatch, As throws through Require, and Opt falls back to a default, often
 * after trying to parse a string. Merging and copying build on these and keep the two trees apart.
 */
#include "framework/json/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "framework/json/json_node.h"
#include "framework/util/format.h"

namespace VorqPlugin {

namespace {

[[noreturn]] void ThrowInvalid(const JToken& token, std::string_view operation) {
  // Indexed by the number of the JType, so the order here must follow that enum.
  constexpr std::array kNames{"None", "Null", "Bool", "Number", "String", "Object", "Array"};
  throw JInvalidTypeException(fmt::format("Try to do {}() on {} token! (name=\"{}\")", operation,
                                          kNames[static_cast<size_t>(token.Type())], token.Name()));
}

template <class T>
T Require(std::optional<T> value, const JToken& token, std::string_view operation) {
  if (!value) ThrowInvalid(token, operation);
  return *std::move(value);
}

// `limit` is apart from the count because Insert also allows the place just past the end: with 3
// items, index 3 passes for Insert and throws elsewhere.
void CheckIndex(const JToken& array, int index, int limit) {
  if (index >= 0 && index < limit) return;
  throw JIndexOutOfRangeException(
      fmt::format("Index {} out of array range! (count={},name=\"{}\")", index, array.Count(), array.Name()));
}

// A decimal is truncated towards zero, and stops at the ends of the integer's range.
template <class To, class From>
To Convert(From value) {
  // Casting a decimal outside the integer's range is undefined, so NaN and both ends are dealt
  // with first. The comparison is >= because the largest int, 2147483647, becomes 2147483648 as a
  // float, and that value must not reach the cast.
  if constexpr (std::is_integral_v<To> && std::is_floating_point_v<From>) {
    using Limits = std::numeric_limits<To>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<From>(Limits::min())) return Limits::min();
    if (value >= static_cast<From>(Limits::max())) return Limits::max();
  }
  return static_cast<To>(value);
}

template <class To>
std::optional<To> NumberOf(const JNode& node) {
  if (!node.Value()) return std::nullopt;
  return std::visit(
      []<class From>(const From& value) -> std::optional<To> {
        // Bools and strings are no numbers here; OrParsed is what gives strings a second chance.
        if constexpr (std::is_same_v<From, JBool> || std::is_same_v<From, JString>) {
          return std::nullopt;
        } else {
          return Convert<To>(value);
        }
      },
      *node.Value());
}

template <class T>
std::optional<T> ScalarOf(const JNode& node) {
  // Value() is null for a node without a scalar, and get_if answers null with null, so such a node
  // needs no check of its own.
  const T* value = std::get_if<T>(node.Value());
  return value ? std::optional(*value) : std::nullopt;
}

// Tries the value itself, then the text of a string, then `def`. For OptInt, the number 12 and the
// string "12" both give 12, while a bool, a null or a collection gives `def`.
template <class T>
T OrParsed(std::optional<T> value, const JNode& node, T def) {
  if (value) return *value;
  const JString* text = std::get_if<JString>(node.Value());
  return text ? TryParse<T>(*text).value_or(def) : def;
}

// Merges `incoming` into `mine` if both are the same kind of collection.
bool MergeInPlace(const JToken& mine, const JToken& incoming) {
  // The handles are const but their nodes are shared, so merging here changes the tree that `mine`
  // belongs to. On false nothing has changed, and the caller replaces the old value instead.
  if (mine.IsObject() && incoming.IsObject()) {
    mine.AsObject().Merge(incoming.AsObject());
  } else if (mine.IsArray() && incoming.IsArray()) {
    mine.AsArray().Merge(incoming.AsArray());
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::shared_ptr<JNode> JNode::Read(const std::shared_ptr<const JTape>& tape, uint32_t at, std::string_view name) {
  using enum JTape::Kind;
  const JTape::Entry& entry = tape->entries[at];
  const auto node = [name](auto content) { return std::make_shared<JNode>(std::move(content), name); };
  switch (entry.Type()) {
    case Null:
      return node(JNode::Null());
    case False:
      return node(JValue(false));
    case True:
      return node(JValue(true));
    case Int:
      return node(JValue(static_cast<JInt>(entry.Low())));
    case Long:
      return node(JValue(static_cast<JLong>(entry.payload)));
    case Float:
      return node(JValue(std::bit_cast<JFloat>(entry.Low())));
    case Double:
      return node(JValue(std::bit_cast<JDouble>(entry.payload)));
    case String:
      return node(JValue(JString(tape->Text(entry))));
    case Object:
    case Array:
      // The node shares ownership of the tape, which therefore lives as long as some part of it is
      // still unread.
      return node(Pending{tape, at});
  }
  throw JsonException("A damaged entry in a read JSON text");
}

const std::string& JNode::Members::Put(std::string_view name, JToken value) {
  // The emplace takes effect only for a new name, whose place is then the end of `values`. A
  // repeated name keeps its first place and takes the last value: {"a":1,"b":2,"a":3} holds a=3,
  // then b=2.
  const auto [place, added] = places.emplace(name, values.size());
  if (added) {
    values.push_back(std::move(value));
  } else {
    values[place->second] = std::move(value);
  }
  return place->first;
}

void JNode::Settle() {
  if (!Unread()) return;
  const Pending from = *Unread();  // kept whole until the nodes are made, should making them throw
  const JTape& tape = *from.tape;
#ifndef NDEBUG
  // Settling rewrites the node without a lock, even when the caller is only reading, so an unread
  // tree belongs to the thread that read it.
  if (tape.reader != std::this_thread::get_id()) {
    throw std::logic_error("a JSON value read on one thread was looked into on another");
  }
#endif
  const JTape::Entry& entry = tape.entries[from.at];
  // The children follow their collection directly on the tape, and Low() is the index just past
  // the last of them. Next steps over whatever a child contains, so nested collections are not
  // unfolded here but become Pending nodes themselves.
  uint32_t child = from.at + 1;
  if (entry.Type() == JTape::Kind::Array) {
    Elements elements;
    elements.reserve(entry.High());
    for (; child < entry.Low(); child = tape.Next(child)) elements.push_back(JToken(Read(from.tape, child, "")));
    content = std::move(elements);
    return;
  }
  auto members = std::make_unique<Members>();
  members->values.reserve(entry.High());
  for (; child < entry.Low(); child = tape.Next(child)) {
    const std::string_view key = tape.Name(tape.entries[child]);
    members->Put(key, JToken(Read(from.tape, child, key)));
  }
  content = std::move(members);
}

JToken::JToken() : JToken(JNone()) {}
JToken::JToken(std::nullptr_t) : JToken(JNull()) {}
JToken::JToken(int value) : JToken(Box(value)) {}
JToken::JToken(int64_t value) : JToken(Box(value)) {}
JToken::JToken(float value) : JToken(Box(value)) {}
JToken::JToken(double value) : JToken(Box(value)) {}
JToken::JToken(std::string value) : JToken(Box(std::move(value))) {}
// A null pointer becomes a JSON null, since a std::string can't be built from one.
JToken::JToken(const char* value) : JToken(value ? Box(std::string(value)) : JNull()) {}
JToken JToken::Box(JValue value) { return JToken(std::make_shared<JNode>(std::move(value))); }

JNone::JNone(std::string_view name) : JToken(std::make_shared<JNode>(JNode::None(), name)) {}
JNull::JNull(std::string_view name) : JToken(std::make_shared<JNode>(JNode::Null(), name)) {}

const std::string& JToken::Name() const { return node->name; }

JType JToken::Type() const {
  using enum JType;
  // Both tables follow the order of the alternatives in their variants, so a change there must be
  // repeated here. The third entry of kOfContent stands where a scalar is held, which kOfValue
  // answers instead.
  constexpr std::array kOfContent{None, Null, None, Object, Array};
  constexpr std::array kOfValue{Bool, Number, Number, Number, Number, String};
  // The tape already knows the kind, so asking for the type doesn't unfold the collection.
  if (const JNode::Pending* unread = node->Unread()) {
    return unread->tape->entries[unread->at].Type() == JTape::Kind::Object ? Object : Array;
  }
  return node->Value() ? kOfValue[node->Value()->index()] : kOfContent[node->content.index()];
}

JValue JToken::AsValue() const { return Require(GetValue(), *this, "AsValue"); }
bool JToken::AsBool() const { return Require(GetBool(), *this, "AsBool"); }
int JToken::AsInt() const { return Require(GetInt(), *this, "AsInt"); }
int64_t JToken::AsLong() const { return Require(GetLong(), *this, "AsLong"); }
float JToken::AsFloat() const { return Require(GetFloat(), *this, "AsFloat"); }
double JToken::AsDouble() const { return Require(GetDouble(), *this, "AsDouble"); }
std::string JToken::AsString() const { return Require(GetString(), *this, "AsString"); }
JCollection JToken::AsCollection() const { return Require(GetCollection(), *this, "AsCollection"); }
JArray JToken::AsArray() const { return Require(GetArray(), *this, "AsArray"); }
JObject JToken::AsObject() const { return Require(GetObject(), *this, "AsObject"); }

std::optional<JValue> JToken::GetValue() const { return node->Value() ? std::optional(*node->Value()) : std::nullopt; }
std::optional<bool> JToken::GetBool() const { return ScalarOf<JBool>(*node); }
// Accepts decimals and cuts them, so 2.9 gives 2; GetInteger is the strict form.
std::optional<int> JToken::GetInt() const { return NumberOf<int>(*node); }
std::optional<int64_t> JToken::GetLong() const { return NumberOf<int64_t>(*node); }
std::optional<float> JToken::GetFloat() const { return NumberOf<float>(*node); }
std::optional<double> JToken::GetDouble() const { return NumberOf<double>(*node); }
std::optional<std::string> JToken::GetString() const { return ScalarOf<JString>(*node); }
// The result is another handle on this same node, not a copy.
std::optional<JArray> JToken::GetArray() const { return IsArray() ? std::optional(JArray(node)) : std::nullopt; }
std::optional<JObject> JToken::GetObject() const { return IsObject() ? std::optional(JObject(node)) : std::nullopt; }
std::optional<JCollection> JToken::GetCollection() const {
  return IsObject() || IsArray() ? std::optional(JCollection(node)) : std::nullopt;
}

JValue JToken::OptValue(JValue def) const { return node->Value() ? *node->Value() : def; }
bool JToken::OptBool(bool def) const { return OrParsed(GetBool(), *node, def); }
int JToken::OptInt(int def) const { return OrParsed(GetInt(), *node, def); }

// Only whole numbers within int's range pass: 3.0 gives 3, while 3.5 and 2147483648 give nothing.
// A double holds each int exactly, so the detour loses nothing.
std::optional<int> JToken::GetInteger() const {
  const std::optional<double> number = NumberOf<double>(*node);
  if (!number || !std::isfinite(*number) || std::trunc(*number) != *number) return std::nullopt;
  if (*number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*number);
}

int JToken::AsInteger() const { return Require(GetInteger(), *this, "AsInteger"); }

int JToken::OptInteger(int def) const {
  // A number that GetInteger refuses goes straight to `def`: 3.5 gives `def` here, but 3 from
  // OptInt.
  if (IsNumber()) return GetInteger().value_or(def);
  const JString* text = std::get_if<JString>(node->Value());
  return text ? TryParse<int>(*text).value_or(def) : def;
}
int64_t JToken::OptLong(int64_t def) const { return OrParsed(GetLong(), *node, def); }
float JToken::OptFloat(float def) const { return OrParsed(GetFloat(), *node, def); }
double JToken::OptDouble(double def) const { return OrParsed(GetDouble(), *node, def); }
// Numbers and bools are turned into text too, where GetString takes strings only. A null, a
// missing value or a collection gives `def`.
std::string JToken::OptString(std::string_view def) const {
  if (!node->Value()) return std::string(def);
  return std::visit([](const auto& value) { return ToText(value); }, *node->Value());
}
JCollection JToken::OptCollection() const { return OptCollection(JArray()); }
JCollection JToken::OptCollection(JCollection def) const { return GetCollection().value_or(def); }
// When this is no array the result is a new one, tied to nothing, so items added to it don't reach
// the tree.
JArray JToken::OptArray() const { return IsArray() ? JArray(node) : JArray(); }
JArray JToken::OptArray(JArray def) const { return GetArray().value_or(def); }
JObject JToken::OptObject() const { return IsObject() ? JObject(node) : JObject(); }
JObject JToken::OptObject(JObject def) const { return GetObject().value_or(def); }

JToken JToken::operator[](int index) const {
  // On an object the index serves as a name, so 7 looks up "7" and may give a JNone, where an
  // array throws for an index out of range.
  if (IsObject()) return (*this)[std::to_string(index)];
  if (!IsArray()) ThrowInvalid(*this, "Get[int]");
  CheckIndex(*this, index, Count());
  return node->Children()[index];
}

JToken JToken::operator[](std::string_view name) const {
  // An array takes a name only if it parses as an index: "2" gives the third item, and "x" throws.
  if (!IsObject()) return (*this)[Require(IsArray() ? TryParse<int>(name) : std::nullopt, *this, "Get[string]")];
  const JNode::Members& members = node->Object();
  const auto place = members.places.find(name);
  // The JNone carries the name that was looked up, so a later As on it throws an error that tells
  // which member was absent.
  if (place == members.places.end()) return JNone(name);
  return members.values[place->second];
}

void JToken::Set(int index, JToken value) {
  if (IsObject()) return Set(std::to_string(index), std::move(value));
  if (!IsArray()) ThrowInvalid(*this, "Set[int]");
  CheckIndex(*this, index, Count());
  node->Children()[index] = std::move(value);
}

void JToken::Set(std::string_view name, JToken value) {
  if (!IsObject()) return Set(Require(IsArray() ? TryParse<int>(name) : std::nullopt, *this, "Set[string]"), value);
  // Held on to because `value` is moved away in the next step, while its node still has to be
  // given the member's name.
  const std::shared_ptr<JNode> member = value.node;
  member->name = node->Object().Put(name, std::move(value));
}

// {"a":1,"a":2} counts as 1, which shows only once the names have been put together.
int JToken::Count() const {
  if (!IsObject() && !IsArray()) ThrowInvalid(*this, "Count");
  // An unread array knows its count; an unread object may repeat a name, so it is read.
  if (const JNode::Pending* unread = node->Unread(); unread && IsArray()) {
    return static_cast<int>(unread->tape->entries[unread->at].High());
  }
  return static_cast<int>(node->Children().size());
}

// Walks one part at a time: "a.0.b" on {"a":[{"b":5}]} gives 5. A missing member or a scalar on
// the way ends in a JNone, but an array still throws for a part that is no valid index.
JToken JToken::Get(std::string_view path) const {
  if (!GetCollection()) return JNone(path);
  JToken current = *this;
  for (const std::string_view part : Split(path, '.')) {
    if (!current.GetCollection()) return JNone(part);
    current = current[part];
  }
  return current;
}

// Afterwards no node below is Pending, so Settle returns before its thread check and looking
// inside no longer rewrites nodes.
void JToken::ReadWhole() const {
  if (!node->Unread() && !IsObject() && !IsArray()) return;
  for (const JToken& child : node->Children()) child.ReadWhole();
}

JToken JToken::Copy() const {
  // An unread collection's entries never change, so a second node over them is a tree of its own.
  if (const JNode::Pending* unread = node->Unread()) return JToken(std::make_shared<JNode>(*unread));
  // Merging into an empty collection copies each child in turn, which makes the copy deep. The
  // copy doesn't take over the name; Set gives it one when it is stored.
  if (IsObject()) return JObject().Merge(AsObject());
  if (IsArray()) return JArray().Merge(AsArray());
  if (IsValue()) return Box(*node->Value());
  return IsNull() ? JToken(nullptr) : JToken();
}

bool JToken::operator==(const JToken& other) const {
  if (node == other.node) return true;
  // Scalars compare by kind as well as value, so an int 1 and a double 1.0 differ. Collections are
  // equal only when they share a node: two arrays built apart as [1] are not.
  if (node->Value() && other.node->Value()) return *node->Value() == *other.node->Value();
  return !IsValid() && Type() == other.Type();
}

size_t JToken::GetHashCode() const {
  // Follows operator==: a collection hashes by its node, the same identity that makes it equal.
  if (!node->Value()) return IsValid() ? std::hash<const JNode*>()(node.get()) : 0;
  return std::visit(
      []<class T>(const T& value) -> size_t {
        if constexpr (std::is_same_v<T, JString>) {
          return std::hash<JString>()(value);
        } else if constexpr (sizeof(T) == sizeof(uint64_t)) {
          // 0.0 and -0.0 are equal but differ in their bits, so zero is set apart to hash alike.
          // Otherwise the halves are folded together: 4294967298 has the halves 1 and 2 and gives
          // 3.
          const uint64_t bits = value == 0 ? 0 : std::bit_cast<uint64_t>(value);
          return static_cast<uint32_t>(bits ^ (bits >> 32));
        } else if constexpr (sizeof(T) == sizeof(uint32_t)) {
          return value == 0 ? 0 : std::bit_cast<uint32_t>(value);
        } else {
          return value;
        }
      },
      *node->Value());
}

// The iterators point into the node's own vector, so adding or removing items during a loop,
// through whichever handle, can invalidate them.
std::vector<JToken>::const_iterator JCollection::begin() const { return node->Children().begin(); }
std::vector<JToken>::const_iterator JCollection::end() const { return node->Children().end(); }

void JCollection::Clear() {
  node->Children().clear();
  // Names left behind would point at places in a vector that is now empty.
  if (IsObject()) node->Object().places.clear();
}

JObject::JObject() : JCollection(std::make_shared<JNode>(std::make_unique<JNode::Members>())) {}

JObject::JObject(std::initializer_list<std::pair<std::string_view, JToken>> members) : JObject() {
  for (const auto& [name, value] : members) Set(name, value);
}

void JObject::Remove(std::string_view name) {
  JNode::Members& members = node->Object();
  const auto found = members.places.find(name);
  if (found == members.places.end()) return;
  const size_t removed = found->second;
  members.places.erase(found);
  members.values.erase(members.values.begin() + static_cast<ptrdiff_t>(removed));
  // Closes the gap, so that places keep matching `values`: with a=0, b=1, c=2, removing b moves c
  // to 1.
  for (auto& [key, place] : members.places) {
    if (place > removed) --place;
  }
}

std::vector<std::string> JObject::Keys() const {
  std::vector<std::string> keys(Count());
  // The map has its own order, so each key is written at its place to give the order of the
  // values. This relies on places running from 0 without gaps, which Remove maintains.
  for (const auto& [key, place] : node->Object().places) keys[place] = key;
  return keys;
}

JObject& JObject::Merge(const JObject& other) {
  if (*this == other) return *this;
  for (const JToken& incoming : other) {
    // Merging {"a":{"y":2},"b":3} into {"a":{"x":1},"b":1} gives {"a":{"x":1,"y":2},"b":3}. A name
    // not yet here reads as a JNone and so is set. Storing a copy keeps later changes from
    // crossing over, and keeps Set from renaming the other tree's node.
    if (!MergeInPlace((*this)[incoming.Name()], incoming)) Set(incoming.Name(), incoming.Copy());
  }
  return *this;
}

JArray::JArray() : JCollection(std::make_shared<JNode>(JNode::Elements())) {}
JArray::JArray(std::initializer_list<JToken> items) : JCollection(std::make_shared<JNode>(JNode::Elements(items))) {}

void JArray::Add(JToken item) { node->Children().push_back(std::move(item)); }

void JArray::Insert(int index, JToken item) {
  // One more than the count is allowed, so inserting at the end appends.
  CheckIndex(*this, index, Count() + 1);
  node->Children().insert(begin() + index, std::move(item));
}

void JArray::RemoveAt(int index) {
  CheckIndex(*this, index, Count());
  node->Children().erase(begin() + index);
}

bool JArray::Remove(const JToken& item) {
  const int index = IndexOf(item);
  if (index >= 0) RemoveAt(index);
  return index >= 0;
}

int JArray::IndexOf(const JToken& item) const {
  // Searches with operator==, so a collection is found only through a handle on the very node in
  // the array.
  const auto found = std::find(begin(), end(), item);
  return found == end() ? -1 : static_cast<int>(found - begin());
}

std::optional<JToken> JArray::First() const {
  // Nothing means the array is empty; a null as the first item comes back as a token.
  if (Count() == 0) return std::nullopt;
  return *begin();
}

std::optional<JToken> JArray::Last() const {
  if (Count() == 0) return std::nullopt;
  return *(end() - 1);
}

JArray& JArray::Merge(const JArray& other) {
  if (*this == other) return *this;
  // Merges by position and never shortens: [9] into [1,2,3] gives [9,2,3], and [4,5] into [1]
  // gives [4,5]. Count() is asked anew at each step because Add makes the array grow.
  for (int i = 0; i < other.Count(); ++i) {
    if (i >= Count()) {
      Add(other[i].Copy());
    } else if (!MergeInPlace((*this)[i], other[i])) {
      Set(i, other[i].Copy());
    }
  }
  return *this;
}

}  // namespace VorqPlugin
