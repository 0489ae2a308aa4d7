#include "engine/storage/preference_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "engine/core/log.h"
#include "engine/time/wall_clock.h"

namespace Engine {
namespace fs = std::filesystem;
namespace {

constexpr int kPageBytes = 4096;       // SQLite's own size, which the file keeps
constexpr int kBusyMilliseconds = 50;  // how long a write waits for a lock that another program holds

struct SqliteError {
  int Code;
  std::string Text;
  int SystemError = 0;

  // As against a full disk or a missing permission, which say nothing about the file. The statements are fixed, so a
  // plain error can only come from a file without the table.
  bool MeansDamage() const {
    const int primary = Code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
  }

  Preferences::Fault Cause() const {
    using enum Preferences::Fault;
    switch (Code & 0xff) {
      case SQLITE_FULL:
        return DiskFull;
      case SQLITE_READONLY:
      case SQLITE_PERM:
      case SQLITE_CANTOPEN:
        return ReadOnly;
      case SQLITE_BUSY:
      case SQLITE_LOCKED:
      case SQLITE_PROTOCOL:  // the log's locks were held throughout the wait
        return InUse;
      default:
        break;
    }
    // A plain input or output error says more in the system's own number.
    if (SystemError == ENOSPC || SystemError == EDQUOT) return DiskFull;
    if (SystemError == EROFS || SystemError == EACCES || SystemError == EPERM) return ReadOnly;
    return DiskError;
  }
};

int Check(sqlite3* db, int code) {
  if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) {
    throw SqliteError{code, sqlite3_errmsg(db), sqlite3_system_errno(db)};
  }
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

bool IsSound(sqlite3* db) {
  Statement check(db, "PRAGMA integrity_check(1)");
  return check.NextRow() && check.Column(0) == "ok";
}

// A copy's time is the game's clock when it was made, which the file keeps as its modification time.
void Stamp(const fs::path& file, int64_t unixSeconds) {
  const std::array<timespec, 2> times{timespec{unixSeconds, 0}, timespec{unixSeconds, 0}};
  utimensat(AT_FDCWD, file.c_str(), times.data(), 0);
}

int64_t StampOf(const fs::path& file) {
  struct stat status {};
  return stat(file.c_str(), &status) == 0 ? status.st_mtim.tv_sec : 0;
}

std::string CopyName(const fs::path& path, int index) {
  return index == 0 ? path.string() + ".good" : fmt::format("{}.good-{}", path.string(), index + 1);
}

// What keeps the game from starting on a save that it cannot open.
StorageFault StartFaultOf(Preferences::Fault fault) {
  switch (fault) {
    case Preferences::Fault::DiskFull:
      return StorageFault::DiskFull;
    case Preferences::Fault::ReadOnly:
      return StorageFault::ReadOnly;
    case Preferences::Fault::InUse:
      return StorageFault::HeldByOther;
    default:
      return StorageFault::Other;
  }
}

}  // namespace

void PreferenceFile::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }

PreferenceFile::PreferenceFile(const fs::path& folder, Values& values)
    : lock(folder), path(fs::absolute(folder) / "prefs.db") {
  for (int index = 0; index < kCopies; ++index) copies[index] = CopyName(path, index);
  // Whatever the link led to is untouched, and it is no loss to be mended from a copy.
  if (std::error_code error; fs::is_symlink(path, error) && !fs::exists(path, error)) {
    const fs::path target = fs::read_symlink(path, error);
    throw StorageError(fmt::format("The save {} is a link to {}, which is missing", path.string(), target.string()),
                       StorageFault::DanglingLink, path, target);
  }
  // Where there is a spare there has been a save, so a missing or emptied file is a loss and no first start.
  const bool hasCopy = std::ranges::any_of(copies, [](const fs::path& copy) { return fs::exists(copy); });
  if (!Load(values, hasCopy)) Recover(values);
  RefreshCopies(true);
}

PreferenceFile::~PreferenceFile() {
  if (db) Checkpoint();
}

void PreferenceFile::Connect() {
  db.reset();
  MendLeftovers();
  sqlite3* opened = nullptr;
  // SQLite opens a file it may not write for reading alone, and says so only when asked.
  const int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db.reset(opened);
  Check(opened, result);
  isReadOnly = sqlite3_db_readonly(opened, "main") == 1;
  // Closing must not write into a file that turns out to be damaged.
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_extended_result_codes(opened, 1);
  sqlite3_busy_timeout(opened, kBusyMilliseconds);
}

void PreferenceFile::Prepare(bool isNew) {
  sqlite3* opened = db.get();
  if (!isReadOnly) Execute(opened, "PRAGMA journal_mode=WAL");
  Execute(opened, "PRAGMA synchronous=FULL");
  // So that saving never needs more than a bounded room beside the file.
  Execute(opened,
          fmt::format("PRAGMA wal_autocheckpoint={}; PRAGMA journal_size_limit={}", kLogBytes / kPageBytes, kLogBytes)
              .c_str());
  if (isNew && !isReadOnly) Execute(opened, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT)");
}

// A run on a file that it could not write leaves a log and an index that it could not write either, and they would
// keep this run from writing once the file may be written again. The index holds nothing that the log and the file
// don't, so it goes; the log is written afresh with the same bytes. Nothing else has them open: the folder is locked,
// and our own connection is closed.
void PreferenceFile::MendLeftovers() {
  if (access(path.c_str(), W_OK) != 0) return;
  const std::string index = path.string() + "-shm";
  if (access(index.c_str(), F_OK) == 0 && access(index.c_str(), W_OK) != 0 && unlink(index.c_str()) == 0) {
    Log::Info("Removed the index {}, which could not be written", index);
  }
  const std::string log = path.string() + "-wal";
  if (access(log.c_str(), F_OK) != 0 || access(log.c_str(), W_OK) == 0) return;
  Log::Contain("Making the save's log writable again", [&log] {
    const std::optional<std::string> bytes = ReadFile(log);
    if (!bytes) throw StorageError(fmt::format("Cannot read {}", log));
    WriteFileAtomically(log, *bytes);
  });
}

bool PreferenceFile::Load(Values& values, bool mustExist) {
  if (mustExist && !HasBytes(path)) return false;
  try {
    Connect();
    sqlite3* opened = db.get();
    if (!IsSound(opened)) throw SqliteError{SQLITE_CORRUPT};
    Prepare(!mustExist);
    for (Statement rows(opened, "SELECT key, value FROM prefs"); rows.NextRow();) {
      values.emplace(rows.Column(0), rows.Column(1));
    }
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return true;
  } catch (const SqliteError& error) {
    db.reset();
    values.clear();
    if (error.MeansDamage()) return false;
    throw StorageError(fmt::format("Cannot open the save {}: {}", path.string(), error.Text),
                       StartFaultOf(error.Cause()), path);
  }
}

void PreferenceFile::Recover(Values& values) {
  const std::string loss = fs::exists(path) ? "was damaged and is kept as " : "was missing";
  const std::string keptAs = SetAside().filename().string();
  const std::string what = fmt::format("The save {} {}{}", path.string(), loss, keptAs);
  // The newest copy that passes the check; one that fails is set aside in its turn.
  for (const fs::path& copy : copies) {
    if (!fs::exists(copy)) continue;
    const std::optional<std::string> bytes = ReadFile(copy);
    if (!bytes) {
      Log::Warning("The spare copy {} cannot be read", copy.string());
      continue;
    }
    WriteFileAtomically(path, *bytes);
    if (Load(values, true)) {
      Recovered = Preferences::Recovery::FromSpare;
      RestoredCopyTime = StampOf(copy);
      return Log::Error("{}. The game goes on from the copy {}, made at {} UTC.", what, copy.filename().string(),
                        DateTime::FromSeconds(RestoredCopyTime).ToString());
    }
    Log::Warning("The spare copy {} is damaged too, and is kept as {}", copy.string(), SetAside().string());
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

bool PreferenceFile::RefreshCopies(bool isChecked) {
  return Log::Contain("Keeping a spare copy of the save", [this, isChecked] {
    if (!db) throw StorageError(fmt::format("{} is not open", path.string()));
    if (!isChecked && !IsSound(db.get()))
      throw StorageError(fmt::format("{} fails its check, so the copies are kept", path.string()));
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> bytes(sqlite3_serialize(db.get(), "main", &size, 0),
                                                                sqlite3_free);
    if (!bytes) throw StorageError(sqlite3_errmsg(db.get()));
    // Written whole before the older copies move, so that a full disk or a kill costs no copy.
    const fs::path fresh = path.string() + ".good-new";
    WriteFileAtomically(fresh, {reinterpret_cast<const char*>(bytes.get()), static_cast<size_t>(size)});
    Stamp(fresh, WallClock::UnixSeconds());
    for (int index = kCopies - 2; index >= 0; --index) {
      if (fs::exists(copies[index])) fs::rename(copies[index], copies[index + 1]);
    }
    fs::rename(fresh, copies[0]);
  });
}

void PreferenceFile::Checkpoint() {
  if (db) sqlite3_exec(db.get(), "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
}

void PreferenceFile::Write(const Values& values, const Keys& changed) {
  try {
    // A connection that failed may keep failing where a fresh one would not: one that could only read, or one whose
    // log could not be made.
    if (mustReconnect || isReadOnly) {
      Connect();
      Prepare(false);
      sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
      mustReconnect = false;
    }
    if (isReadOnly) throw SqliteError{SQLITE_READONLY, "the file can only be read"};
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
    if (db) sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    // A lock or a full disk leave the connection as good as a fresh one would be.
    mustReconnect =
        !db || error.Cause() == Preferences::Fault::ReadOnly || error.Cause() == Preferences::Fault::DiskError;
    // Folding the log into the file gives its room back for the next try.
    if (error.Cause() == Preferences::Fault::DiskFull) Checkpoint();
    throw SaveFailure(fmt::format("Cannot write the save {}: {}", path.string(), error.Text), error.Cause());
  }
}

}  // namespace Engine
