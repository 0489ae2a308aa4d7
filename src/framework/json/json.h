// The JSON document model. A JToken is a reference to a shared node: copies see each other's changes, and Copy() makes
// an independent tree. A parsed text keeps a compact form of itself and makes the nodes of a collection when it is
// first looked into, so tokens, like the nodes they share, belong to one thread.
//
//   JObject hero{{"ID", 7}, {"Equips", JArray{1, 2}}};
//   hero.Set("Level", 3);
//   int level = JObject::OptParse(hero.ToString())["Level"].OptInt(1);
//
// A value of the wrong kind makes the As accessors throw, the Get accessors give nothing and the Opt accessors give the
// caller's default.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "framework/namespaces.h"

namespace VorqPlugin {

enum class JType { None, Null, Bool, Number, String, Object, Array };

struct JsonException : std::runtime_error {
  using runtime_error::runtime_error;
};
struct JInvalidTypeException : JsonException {
  using JsonException::JsonException;
};
struct JIndexOutOfRangeException : JsonException {
  using JsonException::JsonException;
};
// A text of more values than its reader allows.
struct JTooLargeException : JsonException {
  using JsonException::JsonException;
};

// The most values, scalars and collections alike, that an answer from a service or the host may hold. Reading one
// costs 16 bytes of tape, but a value that the caller then looks at becomes a node of 130 to 210 bytes; this keeps
// even a reply read whole to a few megabytes. The largest answer the game takes, a full catalogue or a full list of
// paid goods, holds a few thousand.
constexpr size_t kMaxReplyValues = 20000;
// How a reply past the budget fails, as a request whose reply is past its size does.
constexpr std::string_view kJsonTooLarge = "Too large";

// The classes of scalar. A number keeps its class, so JInt 1 and JLong 1 differ.
using JBool = bool;
using JInt = int32_t;
using JLong = int64_t;
using JFloat = float;
using JDouble = double;
using JString = std::string;
using JValue = std::variant<JBool, JInt, JLong, JFloat, JDouble, JString>;

class JArray;
class JCollection;
class JObject;
struct JNode;

class JToken {
 public:
  JToken();  // a JNone
  JToken(std::nullptr_t);
  JToken(std::same_as<bool> auto value) : JToken(Box(value)) {}
  JToken(int value);
  JToken(int64_t value);
  JToken(size_t value) : JToken(static_cast<int64_t>(value)) {}
  JToken(float value);
  JToken(double value);
  JToken(std::string value);
  JToken(std::string_view value) : JToken(std::string(value)) {}
  JToken(const char* value);
  template <class Enum>
  requires std::is_enum_v<Enum> JToken(Enum value) : JToken(static_cast<int>(value)) {}
  template <class T>
  requires std::is_arithmetic_v<T> || std::same_as<T, std::string> JToken(const std::optional<T>& value)
      : JToken(value ? JToken(*value) : JToken(nullptr)) {}

  JToken(const JToken&) = default;
  JToken(JToken&&) = default;
  // Not for temporaries, so that `object["name"] = 1` is refused rather than lost. Use Set.
  JToken& operator=(const JToken&) & = default;
  JToken& operator=(JToken&&) & = default;

  // A node for a scalar, or an array for a sequence of anything that Create takes.
  template <class T>
  static JToken Create(const T& value);

  // Nothing for a blank text; throws JsonException for a malformed one, and JTooLargeException past `maxValues`
  // values or 256 MiB of text. The root must be an object or an array.
  static std::optional<JToken> Parse(std::string_view text, size_t maxValues = SIZE_MAX);
  static std::optional<JToken> OptParse(std::string_view text, std::optional<JToken> def);

  // Compact JSON for an object or an array; a scalar gives its own text, without quotes.
  std::string ToString() const;
  std::string ToFormatString() const;

  // The member name that this node was last stored under.
  const std::string& Name() const;
  JType Type() const;
  bool Is(JType type) const { return Type() == type; }
  bool IsNone() const { return Is(JType::None); }
  bool IsNull() const { return Is(JType::Null); }
  bool IsValid() const { return !IsNone() && !IsNull(); }
  bool IsValue() const { return IsBool() || IsNumber() || IsString(); }
  bool IsBool() const { return Is(JType::Bool); }
  bool IsNumber() const { return Is(JType::Number); }
  bool IsString() const { return Is(JType::String); }
  bool IsObject() const { return Is(JType::Object); }
  bool IsArray() const { return Is(JType::Array); }

  JValue AsValue() const;
  bool AsBool() const;
  int AsInt() const;
  int64_t AsLong() const;
  float AsFloat() const;
  double AsDouble() const;
  std::string AsString() const;
  JCollection AsCollection() const;
  JArray AsArray() const;
  JObject AsObject() const;
  template <class Enum>
  Enum AsEnum() const {
    return static_cast<Enum>(AsInt());
  }

  std::optional<JValue> GetValue() const;
  std::optional<bool> GetBool() const;
  std::optional<int> GetInt() const;
  std::optional<int64_t> GetLong() const;
  std::optional<float> GetFloat() const;
  std::optional<double> GetDouble() const;
  std::optional<std::string> GetString() const;
  std::optional<JCollection> GetCollection() const;
  std::optional<JArray> GetArray() const;
  std::optional<JObject> GetObject() const;

  // For a field from outside that means an integer (a code, an id, a count): only a whole number within int's range,
  // so that 0.9 is not taken as 0, nor 2^40 as its low bits. OptInteger also reads a text of an integer.
  std::optional<int> GetInteger() const;
  int AsInteger() const;
  int OptInteger(int def) const;

  // These also convert between a string and a number or a bool.
  JValue OptValue(JValue def) const;
  bool OptBool(bool def = false) const;
  int OptInt(int def = 0) const;
  int64_t OptLong(int64_t def = 0) const;
  float OptFloat(float def = 0) const;
  double OptDouble(double def = 0) const;
  std::string OptString(std::string_view def = "") const;
  JCollection OptCollection() const;
  JCollection OptCollection(JCollection def) const;
  JArray OptArray() const;
  JArray OptArray(JArray def) const;
  JObject OptObject() const;
  JObject OptObject(JObject def) const;
  template <class Enum>
  Enum OptEnum(Enum def) const {
    return static_cast<Enum>(OptInt(static_cast<int>(def)));
  }

  // A missing member is a JNone; an index outside an array throws, and so does any use on a scalar.
  JToken operator[](int index) const;
  JToken operator[](std::string_view name) const;
  void Set(int index, JToken value);
  void Set(std::string_view name, JToken value);
  int Count() const;
  // Follows a path such as "P.Patches.0", giving a JNone where it leads through something that has no members.
  JToken Get(std::string_view path) const;

  // A copy of a collection that is still unread shares the text that it was read from.
  JToken Copy() const;
  // Makes every node of the value now. It then holds nothing of the text it was read from, and a read changes nothing,
  // so that it may pass to another thread.
  void ReadWhole() const;

  // Scalars compare by class and value, objects and arrays by identity.
  bool operator==(const JToken& other) const;
  size_t GetHashCode() const;

 protected:
  friend struct JNode;
  explicit JToken(std::shared_ptr<JNode> node) : node(std::move(node)) {}

  std::shared_ptr<JNode> node;

 private:
  static JToken Box(JValue value);
};

// What a look-up gives for something that is not there.
struct JNone : JToken {
  explicit JNone(std::string_view name = "");
};

struct JNull : JToken {
  explicit JNull(std::string_view name = "");
};

// An object or an array. Iterating gives the children in order; an object's children carry their Name().
class JCollection : public JToken {
 public:
  std::vector<JToken>::const_iterator begin() const;
  std::vector<JToken>::const_iterator end() const;
  void Clear();

 protected:
  friend class JToken;
  explicit JCollection(std::shared_ptr<JNode> node) : JToken(std::move(node)) {}
};

class JObject : public JCollection {
 public:
  JObject();
  JObject(std::initializer_list<std::pair<std::string_view, JToken>> members);

  // Nothing when the root is not an object; throws JsonException for a malformed text.
  static std::optional<JObject> Parse(std::string_view text);
  // An empty object, or `def`, for anything that is not an object.
  static JObject OptParse(std::string_view text);
  static std::optional<JObject> OptParse(std::string_view text, std::optional<JObject> def);

  // Replacing a member keeps its place.
  void Add(std::string_view name, JToken value) { Set(name, std::move(value)); }
  void Remove(std::string_view name);
  std::vector<std::string> Keys() const;
  // Copies the members of `other` in; objects and arrays on both sides are merged in turn.
  JObject& Merge(const JObject& other);
  JObject Copy() const { return JToken::Copy().AsObject(); }
  JObject ToJson() const { return *this; }

 private:
  friend class JToken;
  explicit JObject(std::shared_ptr<JNode> node) : JCollection(std::move(node)) {}
};

class JArray : public JCollection {
 public:
  JArray();
  JArray(std::initializer_list<JToken> items);
  template <class T>
  explicit JArray(const std::vector<T>& items) : JArray() {
    AddRange(items);
  }

  // As for JObject.
  static std::optional<JArray> Parse(std::string_view text);
  static JArray OptParse(std::string_view text);
  static std::optional<JArray> OptParse(std::string_view text, std::optional<JArray> def);

  void Add(JToken item);
  template <class Sequence>
  void AddRange(const Sequence& items) {
    std::vector<JToken> added;  // `items` may be this array
    for (const auto& item : items) added.push_back(Create(item));
    for (JToken& item : added) Add(std::move(item));
  }
  void Insert(int index, JToken item);
  void RemoveAt(int index);
  bool Remove(const JToken& item);
  int IndexOf(const JToken& item) const;  // -1 when absent
  bool Contains(const JToken& item) const { return IndexOf(item) >= 0; }
  std::optional<JToken> First() const;
  std::optional<JToken> Last() const;
  // Merges index by index, and appends copies of the elements beyond this array's end.
  JArray& Merge(const JArray& other);
  JArray Copy() const { return JToken::Copy().AsArray(); }

 private:
  friend class JToken;
  explicit JArray(std::shared_ptr<JNode> node) : JCollection(std::move(node)) {}
};

// An answer from outside, read within kMaxReplyValues.
struct JReply {
  std::optional<JObject> Object;  // nothing for a text that is no object, or one past the budget
  std::string Fault;              // "Too large: over ... values" past the budget, else empty

  static JReply Read(std::string_view text);
};

// Something that has an object form.
template <class T>
concept IToJson = requires(const T& item) {
  { item.ToJson() } -> std::convertible_to<JObject>;
};

template <class T>
JToken JToken::Create(const T& value) {
  if constexpr (std::convertible_to<T, JToken>) {
    return value;
  } else if constexpr (IToJson<T>) {
    return value.ToJson();
  } else {
    JArray array;
    array.AddRange(value);
    return array;
  }
}

}  // namespace VorqPlugin
