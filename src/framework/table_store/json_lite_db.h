// The static game tables: a read-only view of the "Data" document that finds cells by column name.
//
//   HeroData::HeroData(const JsonLiteDB::TableReader& row) : ID(row["ID"].AsInt()), Rate(row["Rate"].OptFloat(1)) {}
//   std::vector<HeroData> heroes = db.ReadAll<HeroData>("Hero");
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/json/json_fwd.h"

namespace VorqPlugin {

class JsonLiteDB {
 public:
  class TableReader;

  class Table {
   public:
    explicit Table(const JObject& table);
    Table(Table&&) noexcept;
    ~Table();

    TableReader GetReader() const;
    int RowsCount() const;
    int GetColumeOrdinal(std::string_view name) const;  // -1 when there is no such column
    std::optional<JToken> GetValue(int row, int col) const;
    std::optional<JArray> GetRow(int row) const;

   private:
    std::unordered_map<std::string, int> columes;
    std::vector<JArray> values;
  };

  // A cursor over a table's rows, starting before the first. It must not outlive the load that it reads.
  class TableReader {
   public:
    explicit TableReader(const Table& table) : table(&table) {}

    bool Read();
    // A JNone for a name that is not a column; a JNull where the row has no such cell.
    JToken operator[](std::string_view column) const;
    std::string ToString() const;

   private:
    const Table* table;
    int index = -1;
  };

  JsonLiteDB();
  JsonLiteDB(const JsonLiteDB&) = delete;
  JsonLiteDB& operator=(const JsonLiteDB&) = delete;
  ~JsonLiteDB();

  void Load(const JObject& root);
  void Load(std::string_view text);
  void Reset();

  // Null when there is no such table, or nothing is loaded.
  const Table* operator[](std::string_view name) const;

  // Visits the rows in file order. A missing table, or a cell of the wrong kind, throws a JsonException that names the
  // table and the row.
  void ForEachRow(std::string_view name, const std::function<void(const TableReader&)>& visit) const;

  // One record for each row, built by the record's constructor from the reader.
  template <class Record>
  std::vector<Record> ReadAll(std::string_view name) const {
    std::vector<Record> records;
    ForEachRow(name, [&records](const TableReader& row) { records.emplace_back(row); });
    return records;
  }

 private:
  std::map<std::string, Table, std::less<>> tables;
  bool inited = false;
};

using TableReader = JsonLiteDB::TableReader;

}  // namespace VorqPlugin
