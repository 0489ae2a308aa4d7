#include "framework/table_store/json_lite_db.h"

#include <fmt/format.h>

#include "framework/json/json.h"

namespace VorqPlugin {

JsonLiteDB::Table::Table(const JObject& table) {
  for (const JToken& column : table["Columes"].AsArray()) {
    if (!columes.emplace(column.AsString(), static_cast<int>(columes.size())).second) {
      throw std::invalid_argument(
          fmt::format("The table \"{}\" has the column \"{}\" twice", table.Name(), column.AsString()));
    }
  }
  for (const JToken& row : table["Values"].AsArray()) values.push_back(row.AsArray());
}

JsonLiteDB::Table::Table(Table&&) noexcept = default;
JsonLiteDB::Table::~Table() = default;

JsonLiteDB::JsonLiteDB() = default;
JsonLiteDB::~JsonLiteDB() = default;

int JsonLiteDB::Table::RowsCount() const { return static_cast<int>(values.size()); }

TableReader JsonLiteDB::Table::GetReader() const { return TableReader(*this); }

int JsonLiteDB::Table::GetColumeOrdinal(std::string_view name) const {
  const auto found = columes.find(std::string(name));
  return found == columes.end() ? -1 : found->second;
}

std::optional<JToken> JsonLiteDB::Table::GetValue(int row, int col) const {
  if (row < 0 || row >= RowsCount() || col < 0 || col >= values[row].Count()) return std::nullopt;
  return values[row][col];
}

std::optional<JArray> JsonLiteDB::Table::GetRow(int row) const {
  if (row < 0 || row >= RowsCount()) return std::nullopt;
  return values[row];
}

bool TableReader::Read() {
  if (index < table->RowsCount()) ++index;
  return index < table->RowsCount();
}

JToken TableReader::operator[](std::string_view column) const {
  const int ordinal = table->GetColumeOrdinal(column);
  if (ordinal < 0) return JNone(column);
  if (std::optional<JToken> cell = table->GetValue(index, ordinal)) return *std::move(cell);
  return JNull(column);
}

std::string TableReader::ToString() const {
  const std::optional<JArray> row = table->GetRow(index);
  return row ? row->ToString() : "null";
}

void JsonLiteDB::Load(const JObject& root) {
  Reset();
  for (const JToken& table : root) tables.emplace(table.Name(), Table(table.AsObject()));
  inited = true;
}

void JsonLiteDB::Load(std::string_view text) {
  const std::optional<JObject> root = JObject::Parse(text);
  if (!root) throw JsonException("The table document is not a JSON object");
  Load(*root);
}

void JsonLiteDB::Reset() {
  tables.clear();
  inited = false;
}

const JsonLiteDB::Table* JsonLiteDB::operator[](std::string_view name) const {
  const auto found = tables.find(name);
  return inited && found != tables.end() ? &found->second : nullptr;
}

void JsonLiteDB::ForEachRow(std::string_view name, const std::function<void(const TableReader&)>& visit) const {
  const Table* table = (*this)[name];
  if (!table) throw JsonException(fmt::format("There is no table \"{}\"", name));
  for (TableReader row = table->GetReader(); row.Read();) {
    try {
      visit(row);
    } catch (const JInvalidTypeException& error) {
      throw JInvalidTypeException(fmt::format("Table \"{}\", row {}: {}", name, row.ToString(), error.what()));
    }
  }
}

}  // namespace VorqPlugin
