// Reading the static tables: a row type has a constructor from a TableReader, and Rows<Row> keeps a table of them.
#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "client/fwd.h"
#include "framework/table_store/json_lite_db.h"

namespace GameClient {

// The values of a list cell, "1|2|3". An empty text is an empty list; a value that is no number throws.
std::vector<std::string> SplitTexts(std::string_view cell);
std::vector<int> SplitInts(std::string_view cell);
std::vector<float> SplitFloats(std::string_view cell);

// The rows of one table, in table order and by key.
template <class Row, class Key = int>
class Rows {
 public:
  // `key` is the member that names a row: `HeroDatas.Load(db, "Hero", &HeroData::ID)`.
  void Load(const JsonLiteDB& db, std::string_view table, Key Row::*key) {
    name = table;
    db.ForEachRow(table, [&](const TableReader& cells) {
      auto row = std::make_shared<const Row>(cells);
      if (!byKey.emplace((*row).*key, row).second) throw std::runtime_error("the key is used twice");
      rows.push_back(std::move(row));
    });
  }

  // Throws when there is no such row.
  const RowPtr<Row>& operator[](Key key) const {
    const auto found = byKey.find(key);
    if (found == byKey.end()) {
      throw std::out_of_range(fmt::format("table {} has no row {}", name, static_cast<int>(key)));
    }
    return found->second;
  }

  // Null when there is no such row.
  RowPtr<Row> Find(Key key) const {
    const auto found = byKey.find(key);
    return found == byKey.end() ? nullptr : found->second;
  }

  bool Contains(Key key) const { return byKey.contains(key); }
  const std::vector<RowPtr<Row>>& All() const { return rows; }
  auto begin() const { return rows.begin(); }
  auto end() const { return rows.end(); }
  size_t size() const { return rows.size(); }

 private:
  std::string name;
  std::vector<RowPtr<Row>> rows;
  std::unordered_map<Key, RowPtr<Row>> byKey;
};

}  // namespace GameClient
