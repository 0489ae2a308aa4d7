/*
 * Implements weak references with a table of numbered slots. A Tracked object takes a slot when
 * constructed, and its destructor empties the slot and raises its generation, so a handle that
 * stored the older generation reads as null. Vacated slots are reused, while birth counts kept
 * beside them let AliveSince tell newer objects from older ones.
 */
#include "engine/core/handle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"

namespace Engine {

struct Tracked::Table {
  // Slot 0 stays empty: a handle that was never set points there.
  static Slot empty;
  std::vector<Slot> entries{Slot{}};
  std::vector<uint32_t> vacant;
  // By slot, the count of births when its present object was made.
  std::vector<uint64_t> bornAfter{0};
  uint64_t births = 0;

  static Table& Get() {
    static Table table;
    return table;
  }
};

constinit Tracked::Slot Tracked::Table::empty;
// Constant initialization lets a null handle be read before the table has been built.
constinit Tracked::Slot* Tracked::slots = &Tracked::Table::empty;

Tracked::Tracked() {
  Table& table = Table::Get();
  if (table.vacant.empty()) {
    slot = static_cast<uint32_t>(table.entries.size());
    table.entries.emplace_back();
    table.bornAfter.emplace_back();
    // Growing the vector may move its storage, so the pointer that handles read through has to be
    // refreshed.
    slots = table.entries.data();
  } else {
    slot = table.vacant.back();
    table.vacant.pop_back();
  }
  slots[slot].target = this;
  // Stores the count before raising it: if Births() returned 5, the next object gets 5 and passes
  // the >= 5 test in AliveSince.
  table.bornAfter[slot] = table.births++;
}

Tracked::~Tracked() {
  slots[slot] = {nullptr, slots[slot].generation + 1};
  Table::Get().vacant.push_back(slot);
}

uint64_t Tracked::Births() { return Table::Get().births; }

std::vector<const Tracked*> Tracked::AliveSince(uint64_t births) {
  const Table& table = Table::Get();
  std::vector<const Tracked*> alive;
  // Results come in slot order, which differs from birth order once slots are reused.
  for (size_t slot = 1; slot < table.entries.size(); ++slot) {
    if (table.entries[slot].target && table.bornAfter[slot] >= births) alive.push_back(table.entries[slot].target);
  }
  return alive;
}

std::string Tracked::TypeName() const { return NameOfType(typeid(*this)); }

std::string NameOfType(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  std::string name = full ? full.get() : type.name();
  if (name.ends_with('*')) name.pop_back();
  // Searching back from the first '<' ignores colons inside template arguments: "A::B<C::D>"
  // becomes "B<C::D>".
  const size_t colon = name.rfind(':', name.find('<'));
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

void ThrowNullHandle(const std::type_info& pointerType, std::source_location madeAt) {
  std::string message = "a null handle to " + NameOfType(pointerType) + " was followed";
  if (madeAt.line() != 0) message += " (set at " + Log::Place(madeAt) + ")";
  throw std::logic_error(message);
}

}  // namespace Engine
