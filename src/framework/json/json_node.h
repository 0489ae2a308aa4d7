// The document model's inside, shared by its reader and its nodes. Nothing outside this folder includes it.
#pragma once

#include <bit>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "framework/json/json.h"

namespace VorqPlugin {

// A text as the reader leaves it: 16 bytes for each value, in the text's order, and one string that holds every name
// and text, unescaped. A value of a collection is made into a node only when something first looks inside the
// collection, so reading costs a small multiple of the text, and nodes are paid for only where they are used.
struct JTape {
  // The largest text it takes, so that every place and size fits the 28 bits of an entry's head.
  static constexpr size_t kMaxText = (size_t{1} << 28) - 1;

  enum class Kind : uint8_t { Null, False, True, Int, Long, Float, Double, String, Object, Array };

  struct Entry {
    uint32_t head;     // the kind in the low 4 bits, and the size of the member name above them
    uint32_t nameAt;   // where the member name starts in `texts`
    uint64_t payload;  // a number's bits, a text's place and size, or a collection's count and the entry past its end

    static Entry Of(Kind kind, std::pair<uint32_t, uint32_t> name, uint64_t payload) {
      return {static_cast<uint32_t>(kind) | (name.second << 4), name.first, payload};
    }
    static uint64_t Pair(uint32_t high, uint32_t low) { return (uint64_t{high} << 32) | low; }

    Kind Type() const { return static_cast<Kind>(head & 0xF); }
    bool IsCollection() const { return Type() == Kind::Object || Type() == Kind::Array; }
    uint32_t High() const { return static_cast<uint32_t>(payload >> 32); }
    uint32_t Low() const { return static_cast<uint32_t>(payload); }
  };

  std::deque<Entry> entries;  // in blocks, so that a long text is never copied to a larger buffer
  std::string texts;
  // Nodes are made from the tape inside const reads, so what was read from it belongs to the thread that read it.
  std::thread::id reader = std::this_thread::get_id();

  std::string_view Name(const Entry& entry) const {
    return std::string_view(texts).substr(entry.nameAt, entry.head >> 4);
  }
  std::string_view Text(const Entry& entry) const { return std::string_view(texts).substr(entry.High(), entry.Low()); }
  // The entry after `at` and everything inside it.
  uint32_t Next(uint32_t at) const { return entries[at].IsCollection() ? entries[at].Low() : at + 1; }
};

struct JNode {
  struct None {};
  struct Null {};
  using Elements = std::vector<JToken>;
  struct Members {
    // Adds a member, or gives a new value to the one of that name in its place. Returns the name as kept.
    const std::string& Put(std::string_view name, JToken value);

    Elements values;
    std::map<std::string, size_t, std::less<>> places;
  };
  // A collection that is still only entries of its tape.
  struct Pending {
    std::shared_ptr<const JTape> tape;
    uint32_t at;
  };
  // Members lie behind a pointer to keep the nodes small: nearly all of them are table cells.
  using Content = std::variant<None, Null, JValue, std::unique_ptr<Members>, Elements, Pending>;

  template <class T>
  explicit JNode(T&& content, std::string_view name = "") : content(std::forward<T>(content)), name(name) {}

  // The node for the entry `at` of `tape`, under `name`.
  static std::shared_ptr<JNode> Read(const std::shared_ptr<const JTape>& tape, uint32_t at, std::string_view name);

  const JValue* Value() const { return std::get_if<JValue>(&content); }
  const Pending* Unread() const { return std::get_if<Pending>(&content); }
  Members& Object() {
    Settle();
    return *std::get<std::unique_ptr<Members>>(content);
  }
  Elements& Children() {
    Settle();
    auto* elements = std::get_if<Elements>(&content);
    return elements ? *elements : Object().values;
  }
  // Makes the nodes of a pending collection. A debug build throws std::logic_error on a thread other than the reader's.
  void Settle();

  Content content;
  std::string name;
};

}  // namespace VorqPlugin
