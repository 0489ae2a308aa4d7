#include "engine/storage/preference_file.h"

#include <sqlite3.h>

#include "engine/core/log.h"

namespace Engine {
namespace fs = std::filesystem;
namespace {

struct SqliteError {
  int Code;
  std::string Text;

  // As against a full disk or a missing permission, which say nothing about the file. The statements are fixed, so a
  // plain error can only come from a file without the table.
  bool MeansDamage() const { return Code == SQLITE_CORRUPT || Code == SQLITE_NOTADB || Code == SQLITE_ERROR; }
};

int Check(sqlite3* db, int code) {
  if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw SqliteError{code, sqlite3_errmsg(db)};
  return code;
}

void Execute(sqlite3* db, const char* sql) { Check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr)); }

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db(db) { Check(db, sqlite3_prepare_v2(db, sql, -1, &statement, nullptr)); }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement); }

  bool NextRow() { return Check(db, sqlite3_step(statement)) == SQLITE_ROW; }

  std::string Column(int index) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    return text ? std::string(text, sqlite3_column_bytes(statement, index)) : "";
  }

  void Run(std::initializer_list<std::string_view> parameters) {
    int number = 0;
    for (const std::string_view text : parameters) {
      Check(db, sqlite3_bind_text64(statement, ++number, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    NextRow();
    sqlite3_reset(statement);
  }

 private:
  sqlite3* db;
  sqlite3_stmt* statement = nullptr;
};

bool HasBytes(const fs::path& path) {
  std::error_code error;
  return fs::file_size(path, error) > 0 && !error;
}

}  // namespace

void PreferenceFile::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }

PreferenceFile::PreferenceFile(const fs::path& folder, Values& values)
    : lock(folder), path(fs::absolute(folder) / "prefs.db"), spare(folder / "prefs.db.good") {
  // Where there is a spare there has been a save, so a missing or emptied file is a loss and no first start.
  if (!Load(values, fs::exists(spare))) Recover(values);
  KeepSpare();
}

bool PreferenceFile::Load(Values& values, bool mustExist) {
  if (mustExist && !HasBytes(path)) return false;
  try {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    db.reset(opened);
    Check(opened, result);
    // Closing must not write into a file that turns out to be damaged.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (Statement check(opened, "PRAGMA integrity_check(1)"); !check.NextRow() || check.Column(0) != "ok") {
      throw SqliteError{SQLITE_CORRUPT};
    }
    Execute(opened, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL");
    if (!mustExist) Execute(opened, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT)");
    for (Statement rows(opened, "SELECT key, value FROM prefs"); rows.NextRow();) {
      values.emplace(rows.Column(0), rows.Column(1));
    }
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return true;
  } catch (const SqliteError& error) {
    db.reset();
    values.clear();
    if (error.MeansDamage()) return false;
    throw StorageError(fmt::format("Cannot open the save {}: {}", path.string(), error.Text));
  }
}

void PreferenceFile::Recover(Values& values) {
  const std::string loss = fs::exists(path) ? "was damaged and is kept as " : "was missing";
  const std::string keptAs = SetAside().filename().string();
  const std::string what = fmt::format("The save {} {}{}", path.string(), loss, keptAs);
  if (fs::exists(spare)) {
    const std::optional<std::string> bytes = ReadFile(spare);
    if (!bytes) throw StorageError(fmt::format("{}, and {} cannot be read", what, spare.string()));
    WriteFileAtomically(path, *bytes);
    Recovered = Preferences::Recovery::FromSpare;
    if (Load(values, true)) return Log::Error("{}. The game goes on from the copy made at its last good start.", what);
    SetAside();
  }
  if (!Load(values, false)) throw StorageError(fmt::format("{}, and a new one cannot be made", what));
  Recovered = Preferences::Recovery::Afresh;
  Log::Error("{}. There is no good copy, so the game starts afresh.", what);
}

// Returns the file's new name, or nothing if there was no file.
fs::path PreferenceFile::SetAside() {
  fs::path aside;
  for (int number = 1; aside.empty() || fs::exists(aside) || fs::exists(aside.string() + "-wal"); ++number) {
    aside = fmt::format("{}.damaged-{}", path.string(), number);
  }
  const bool existed = fs::exists(path);
  // The write-ahead log goes too: left behind, it would be replayed into the next file.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::string file = path.string() + suffix;
    std::error_code error;
    if (fs::exists(file)) fs::rename(file, aside.string() + suffix, error);
    if (error) throw StorageError(fmt::format("Cannot set the damaged {} aside: {}", file, error.message()));
  }
  return existed ? aside : fs::path();
}

void PreferenceFile::KeepSpare() {
  Log::Contain("Keeping a spare copy of the save", [this] {
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> bytes(sqlite3_serialize(db.get(), "main", &size, 0),
                                                                sqlite3_free);
    if (!bytes) throw StorageError(sqlite3_errmsg(db.get()));
    WriteFileAtomically(spare, {reinterpret_cast<const char*>(bytes.get()), static_cast<size_t>(size)});
  });
}

void PreferenceFile::Write(const Values& values, const Keys& changed) {
  try {
    Execute(db.get(), "BEGIN IMMEDIATE");
    Statement put(db.get(), "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
    Statement erase(db.get(), "DELETE FROM prefs WHERE key = ?");
    for (const std::string& key : changed) {
      if (const auto found = values.find(key); found != values.end()) {
        put.Run({key, found->second});
      } else {
        erase.Run({key});
      }
    }
    Execute(db.get(), "COMMIT");
  } catch (const SqliteError& error) {
    sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw StorageError(fmt::format("Cannot write the save {}: {}", path.string(), error.Text));
  }
}

}  // namespace Engine
