/*
 * Keeps accounts, sessions, properties, ranks, event standings and messages in one SQLite
 * connection that mutex_ guards. Reads run prepared statements under that lock. Apart from session
 * uses and the clean-up of expired rows, writes go through Commit, which queues them, lets one of
 * the waiting threads run a batch in one transaction and returns once the batch is durable.
 * Session uses are mostly kept in memory and stored now and then. Where both locks are needed,
 * mutex_ is taken before sessionsMutex_. A method that holds mutex_ must not call Commit, as the
 * batch would wait for that lock forever.
 */
#include "server/ServerDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/Log.h"
#include "server/RandomToken.h"

namespace server {

namespace {

constexpr const char* kAccountIdKey = "AccountId";
constexpr std::size_t kPropsPage = 512;  // the LIMIT of the page query
constexpr double kSessionRenewSeconds = 60;  // how far a session's use may run ahead of the stored one

// Thrown inside a write's savepoint to undo a write that would overfill its store.
struct StoreFull {};

// A failed SQLite call with its result code, which tells a damaged file from one out of reach.
class SqlError : public std::runtime_error {
 public:
  SqlError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  bool damaged() const {
    // Extended codes carry the primary one in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267
    // & 0xff is 11, SQLITE_CORRUPT. Codes such as SQLITE_BUSY or SQLITE_IOERR say nothing about
    // the content, so they must not lead to the file being set aside.
    const int primary = code_ & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
  }

 private:
  int code_;
};

// Keeps a damaged file, with its write-ahead log, for inspection and frees the path for a fresh one.
void SetAside(const std::string& path, const std::string& reason) {
  // A file already set aside under this name is replaced, so there is one damaged copy at a time.
  const std::string aside = path + ".corrupt";
  std::error_code ec;
  std::filesystem::rename(path, aside, ec);
  // If the file itself could not be moved, its log stays beside it, and the constructor's second
  // Open meets the same file again.
  if (!ec) {
    // A log left beside the fresh file would be replayed into it.
    for (const char* suffix : {"-wal", "-shm"}) {
      std::error_code ignored;
      // The suffix goes after ".corrupt", where SQLite looks for the log of the renamed file.
      // Either file may be absent, so a failure is ignored.
      std::filesystem::rename(path + suffix, aside + suffix, ignored);
    }
  }
  engine::Log::Error("ServerDatabase: " + path + " is damaged (" + reason + "); " +
                     (ec ? "could not move it aside (" + ec.message() + ")" : "moved it to " + aside) +
                     " and starting with an empty database");
}

}  // namespace

// One prepared statement, reset and cleared after every use.
class ServerDatabase::Statement {
 public:
  // A failed prepare leaves stmt_ null, so the throw, which skips the destructor, leaks nothing.
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (const int rc = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); rc != SQLITE_OK) {
      throw SqlError(rc, std::string("SQL prepare failed: ") + sqlite3_errmsg(db));
    }
  }
  ~Statement() { sqlite3_finalize(stmt_); }

  // SQLITE_TRANSIENT makes SQLite copy the text, so the string may be gone or changed before the
  // step. The length is passed along, so a zero byte does not cut the text short.
  Statement& Bind(int index, const std::string& text) {
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& Bind(int index, double value) {
    sqlite3_bind_double(stmt_, index, value);
    return *this;
  }
  // A std::size_t fits this overload and the double one equally well and does not compile, which
  // is why callers cast it to std::int64_t.
  Statement& Bind(int index, std::int64_t value) {
    sqlite3_bind_int64(stmt_, index, value);
    return *this;
  }
  // True while a row is there.
  bool Step() {
    // SQLITE_DONE is the normal end, also for a statement that returns no rows. Nothing is reset
    // here, since the columns have to stay readable: whoever steps a statement by hand resets it
    // before its next use.
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) throw SqlError(rc, std::string("SQL step failed: ") + sqlite3_errmsg(db_));
    return false;
  }
  // For statements whose rows nobody reads. The reset happens on failure too, since Prepare hands
  // the same statement out again.
  void Run() {
    try {
      Step();
    } catch (...) {
      Reset();
      throw;
    }
    Reset();
  }
  double Real(int column) const { return sqlite3_column_double(stmt_, column); }
  std::int64_t Integer(int column) const { return sqlite3_column_int64(stmt_, column); }
  std::string Text(int column) const {
    // The text is fetched before its size, as the size is that of the converted text. SQL NULL
    // becomes "", which SetRank relies on for a rank with no owner.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
  }
  void Reset() {
    // sqlite3_reset keeps the bindings, hence the second call, which also lets go of the copied
    // texts.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

namespace {

// Reset the statement however the scope ends.
struct ResetOnExit {
  // A SELECT left at a row keeps its read open and refuses new bindings, so early returns and
  // exceptions have to reset it as well.
  ~ResetOnExit() { reset(); }
  std::function<void()> reset;
};

// A column name can't be bound as a parameter, so each identity has a fixed text of its own, here
// and in the three functions below.
const char* FindSql(ServerDatabase::Identity identity) {
  switch (identity) {
    case ServerDatabase::Identity::Device: return "SELECT id FROM accounts WHERE device_id = ?1";
    case ServerDatabase::Identity::Platform: return "SELECT id FROM accounts WHERE platform_id = ?1";
    case ServerDatabase::Identity::Apple: return "SELECT id FROM accounts WHERE apple_id = ?1";
  }
  return nullptr;
}

// Goes by the identity's value, not by an account: whichever account holds it loses it.
const char* ClearSql(ServerDatabase::Identity identity) {
  switch (identity) {
    case ServerDatabase::Identity::Device: return "UPDATE accounts SET device_id = NULL WHERE device_id = ?1";
    case ServerDatabase::Identity::Platform: return "UPDATE accounts SET platform_id = NULL WHERE platform_id = ?1";
    case ServerDatabase::Identity::Apple: return "UPDATE accounts SET apple_id = NULL WHERE apple_id = ?1";
  }
  return nullptr;
}

// The parameters differ from ClearSql's: ?1 is the account and ?2 the value.
const char* SetSql(ServerDatabase::Identity identity) {
  switch (identity) {
    case ServerDatabase::Identity::Device: return "UPDATE accounts SET device_id = ?2 WHERE id = ?1";
    case ServerDatabase::Identity::Platform: return "UPDATE accounts SET platform_id = ?2 WHERE id = ?1";
    case ServerDatabase::Identity::Apple: return "UPDATE accounts SET apple_id = ?2 WHERE id = ?1";
  }
  return nullptr;
}

// With IS NOT NULL, a missing row stands both for an unknown account and for one without this
// identity.
const char* GetSql(ServerDatabase::Identity identity) {
  switch (identity) {
    case ServerDatabase::Identity::Device: return "SELECT device_id FROM accounts WHERE id = ?1 AND device_id IS NOT NULL";
    case ServerDatabase::Identity::Platform: return "SELECT platform_id FROM accounts WHERE id = ?1 AND platform_id IS NOT NULL";
    case ServerDatabase::Identity::Apple: return "SELECT apple_id FROM accounts WHERE id = ?1 AND apple_id IS NOT NULL";
  }
  return nullptr;
}

}  // namespace

// Damage gets one retry: the file is moved aside and the second Open starts a new one. Other
// failures, such as a missing directory or a locked file, leave Open as exceptions, so a sound
// database is not replaced because it was out of reach for a moment.
ServerDatabase::ServerDatabase(const std::string& path) {
  if (auto damage = Open(path)) {
    SetAside(path, *damage);
    if ((damage = Open(path))) throw std::runtime_error("the database " + path + " is still damaged: " + *damage);
  }
}

// Returns what is damaged, or nothing when the database is ready, and throws on other failures.
// The failures handled here close db_ first, since the constructor may open again, and a
// constructor that throws never reaches the destructor.
std::optional<std::string> ServerDatabase::Open(const std::string& path) {
  if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
    // sqlite3_open hands out a handle even when it fails, unless memory ran out. The message
    // belongs to that handle, so it is copied before Close.
    const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    Close();
    throw std::runtime_error("cannot open the database " + path + ": " + why);
  }
  try {
    // SQLite opens any file and reads it lazily, and a truncated one may serve some queries.
    std::string verdict;
    {
      // The argument stops the check at the first problem; a sound file gives the single row "ok".
      // The inner scope finalizes the statement before Close, as sqlite3_close refuses a
      // connection with open statements.
      Statement check(db_, "PRAGMA quick_check(1)");
      if (check.Step()) verdict = check.Text(0);
    }
    if (verdict != "ok") {
      std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // one log line
      Close();
      return verdict;
    }
    // A request rather than a guarantee: a database in memory can't use WAL, so OpenLog reads back
    // the mode that took effect.
    Exec("PRAGMA journal_mode = WAL");
    // SQLite keeps this setting per connection, so it is made at every open. Without it ON DELETE
    // CASCADE does nothing and a deleted account's rows would remain.
    Exec("PRAGMA foreign_keys = ON");
    Exec(
        "CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, device_id TEXT UNIQUE, platform_id TEXT UNIQUE,"
        " apple_id TEXT UNIQUE, last_seen REAL NOT NULL DEFAULT 0);"
        "CREATE TABLE IF NOT EXISTS sessions (token TEXT PRIMARY KEY,"
        " account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE, used REAL NOT NULL);"
        "CREATE TABLE IF NOT EXISTS props (account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,"
        " key TEXT NOT NULL, value TEXT NOT NULL, UNIQUE(account_id, key));"
        // In (account, rowid) order: a store is read page by page in the order it was written.
        "CREATE INDEX IF NOT EXISTS props_by_account ON props(account_id);"
        "CREATE TABLE IF NOT EXISTS ranks (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
        // Apart from ranks, so files from before owners open unchanged.
        "CREATE TABLE IF NOT EXISTS rank_owners (key TEXT PRIMARY KEY,"
        " account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE);"
        "CREATE TABLE IF NOT EXISTS messaging_tokens (token TEXT PRIMARY KEY,"
        " account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE, issued REAL NOT NULL DEFAULT 0);"
        "CREATE TABLE IF NOT EXISTS friend_requests (from_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,"
        " to_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE, UNIQUE(from_id, to_id));"
        "CREATE TABLE IF NOT EXISTS kept_messages (id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE, sender TEXT NOT NULL,"
        " data TEXT NOT NULL, sent REAL NOT NULL);"
        "CREATE INDEX IF NOT EXISTS kept_messages_by_account ON kept_messages(account_id);"
        "CREATE TABLE IF NOT EXISTS event_players (event TEXT NOT NULL,"
        " account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE, common INTEGER NOT NULL,"
        " common_since REAL NOT NULL, golden INTEGER NOT NULL, ad_day INTEGER NOT NULL, ads INTEGER NOT NULL,"
        " points INTEGER NOT NULL, runs INTEGER NOT NULL, reached REAL NOT NULL, PRIMARY KEY(event, account_id));"
        "CREATE INDEX IF NOT EXISTS event_players_by_place ON event_players(event, points DESC, reached, account_id);");
    {
      // Tokens from before they expired carry no time: they count as issued long ago.
      Statement issued(db_, "SELECT 1 FROM pragma_table_info('messaging_tokens') WHERE name = 'issued'");
      // CREATE TABLE IF NOT EXISTS leaves an older table as it is, so the column has to be added
      // separately.
      if (!issued.Step()) Exec("ALTER TABLE messaging_tokens ADD COLUMN issued REAL NOT NULL DEFAULT 0");
    }
    Exec("CREATE INDEX IF NOT EXISTS messaging_tokens_by_account ON messaging_tokens(account_id)");
    OpenLog();
  } catch (const SqlError& e) {
    Close();
    // A file that is no database at all gets no verdict: the check itself fails with
    // SQLITE_NOTADB, which is reported as damage here.
    if (e.damaged()) return e.what();
    throw;
  }
  return std::nullopt;
}

ServerDatabase::~ServerDatabase() {
  // Needs the open connection, so it comes before Close. It takes no lock: no other thread may be
  // using the database by now.
  StoreSessionUses();
  Close();
}

// Chooses how commits become durable. With a write-ahead log, a second handle on it lets SyncLog
// work without mutex_, so other threads can read and commit meanwhile, and SQLite's own sync per
// commit is turned off. Otherwise SQLite syncs each commit itself and logFile_ stays null, which
// tells Commit that a committed write is done.
void ServerDatabase::OpenLog() {
  // A reply promises its write survives a power cut: every commit is synced before it is answered.
  std::string mode;
  {
    Statement journal(db_, "PRAGMA journal_mode");
    if (journal.Step()) mode = journal.Text(0);
  }
  const char* path = sqlite3_db_filename(db_, "main");
  // A database in memory has an empty file name and no log to sync.
  if (mode != "wal" || !path || !*path) {
    Exec("PRAGMA synchronous = FULL");
    return;
  }
  // The log exists once the schema is in; its first sync also makes its directory entry durable.
  sqlite3_file* log = nullptr;
  sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log);
  sqlite3_vfs* vfs = nullptr;
  sqlite3_file_control(db_, "main", SQLITE_FCNTL_VFS_POINTER, &vfs);
  if (!log || !log->pMethods || !vfs || log->pMethods->xSync(log, SQLITE_SYNC_NORMAL) != SQLITE_OK) {
    throw SqlError(SQLITE_IOERR, "cannot sync the write-ahead log of " + std::string(path));
  }
  // The VFS keeps its file object in this buffer and says how large that is. make_unique zeroes
  // it, so pMethods is null until xOpen sets it.
  auto file = std::make_unique<char[]>(static_cast<std::size_t>(vfs->szOsFile));
  auto* handle = reinterpret_cast<sqlite3_file*>(file.get());
  int opened = 0;
  // sqlite3_filename_wal takes only names that come from SQLite itself, such as the one
  // sqlite3_db_filename returned.
  if (const int rc = vfs->xOpen(vfs, sqlite3_filename_wal(path), handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_WAL, &opened);
      rc != SQLITE_OK) {
    // By SQLite's VFS rules, a file whose pMethods is set has to be closed even when xOpen failed.
    if (handle->pMethods) handle->pMethods->xClose(handle);
    throw SqlError(rc, "cannot open the write-ahead log of " + std::string(path));
  }
  logFile_ = std::move(file);
  // Commits are no longer synced by SQLite from here on, so this comes only once logFile_ is there
  // to do it.
  Exec("PRAGMA synchronous = NORMAL");
}

// Also cleans up after an Open that failed halfway. The order counts: the extra log handle goes
// first, because closing the last connection removes the log file, and the statements go before
// sqlite3_close, which would otherwise refuse with SQLITE_BUSY.
void ServerDatabase::Close() {
  if (logFile_) {
    auto* handle = reinterpret_cast<sqlite3_file*>(logFile_.get());
    if (handle->pMethods) handle->pMethods->xClose(handle);
    logFile_.reset();
  }
  statements_.clear();
  sqlite3_close(db_);
  db_ = nullptr;
}

// Compiles a statement at its first use and hands out the same one afterwards. Two uses of it must
// not overlap, so callers hold mutex_, the destructor aside. The unique_ptr keeps a returned
// reference valid when the list grows.
ServerDatabase::Statement& ServerDatabase::Prepare(const char* sql) {
  for (auto& [text, statement] : statements_) {
    if (text == sql) return *statement;
  }
  statements_.emplace_back(sql, std::make_unique<Statement>(db_, sql));
  return *statements_.back().second;
}

void ServerDatabase::Exec(const char* sql) {
  char* error = nullptr;
  if (const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &error); rc != SQLITE_OK) {
    // SQLite allocated the message, so it is copied and freed before the throw.
    const std::string why = error ? error : "unknown";
    sqlite3_free(error);
    throw SqlError(rc, "SQL failed: " + why);
  }
}

// BEGIN stands outside the try, since after its failure there is nothing to roll back.
// Transactions don't nest, so work must not start another.
void ServerDatabase::InTransaction(const std::function<void()>& work) {
  Prepare("BEGIN").Run();
  try {
    work();
    Prepare("COMMIT").Run();
  } catch (...) {
    // Some failures, a failed commit among them, end the transaction themselves.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    usage_.clear();  // the counts may hold what was undone
    throw;
  }
}

// Runs work in a transaction and returns once it is durable, or rethrows what made it fail. Each
// caller queues its write and then takes whatever job is free: commit the waiting batch, sync the
// log for the writes committed so far, or sleep. Writes that arrive during a commit share the next
// one. A commit and a sync may overlap, but not two of a kind. work may run on another caller's
// thread and must not call Commit, as its own batch would wait for it.
void ServerDatabase::Commit(const std::function<void()>& work) {
  // The queues point to this object on the caller's stack. It outlives them because the loop ends
  // only once done is set, which happens under writesMutex_ as the last access to it.
  Write write{work, nullptr, false};
  std::unique_lock lock(writesMutex_);
  waiting_.push_back(&write);
  while (!write.done) {
    std::vector<Write*> writes;
    if (!committing_ && !waiting_.empty()) {
      committing_ = true;
      writes.swap(waiting_);
      // Unlocked, so that further writes can queue for the next batch meanwhile.
      lock.unlock();
      CommitTogether(writes);
      lock.lock();
      committing_ = false;
      for (Write* committed : writes) {
        // A failed write has nothing to make durable.
        if (committed->error || !logFile_) {
          committed->done = true;
        } else {
          unsynced_.push_back(committed);
        }
      }
    } else if (!syncing_ && !unsynced_.empty()) {
      // What is committed before the sync begins is durable when it ends.
      syncing_ = true;
      // Taken before the sync starts. A write committed during the sync lands in the emptied list
      // and waits for the next one, as this one may not cover it.
      writes.swap(unsynced_);
      lock.unlock();
      const std::exception_ptr failure = SyncLog();
      lock.lock();
      syncing_ = false;
      for (Write* synced : writes) {
        synced->error = failure;
        synced->done = true;
      }
    } else {
      // Woken after every commit and sync, as either may have finished this write or left a job
      // free.
      changed_.wait(lock);
      continue;
    }
    changed_.notify_all();
  }
  if (write.error) std::rethrow_exception(write.error);
}

// Gives each write of the batch a savepoint, so one that throws is undone alone and keeps its own
// error: if the second of three fails, the first and third are still committed. Errors are stored
// in the writes instead of thrown, because they belong to different callers.
void ServerDatabase::CommitTogether(const std::vector<Write*>& writes) {
  try {
    std::lock_guard lock(mutex_);
    InTransaction([&] {
      for (Write* write : writes) {
        Prepare("SAVEPOINT write").Run();
        try {
          write->work();
        } catch (...) {
          write->error = std::current_exception();
        }
        if (!write->error) {
          Prepare("RELEASE write").Run();
          continue;
        }
        // Some failures end the whole transaction, and the others' writes with it.
        if (sqlite3_get_autocommit(db_)) throw std::runtime_error("another write of the same commit failed");
        // ROLLBACK TO undoes the changes but leaves the savepoint open; RELEASE closes it before
        // the next write opens its own.
        Prepare("ROLLBACK TO write").Run();
        Prepare("RELEASE write").Run();
      }
    });
  } catch (...) {
    for (Write* write : writes) {
      // Reached when the transaction failed as a whole, a failed COMMIT included: writes that had
      // succeeded were undone with it and take this error.
      if (!write->error) write->error = std::current_exception();
    }
  }
}

// A failure does not undo the commit, only the promise that it is durable, so each caller of that
// sync gets the error.
std::exception_ptr ServerDatabase::SyncLog() {
  auto* handle = reinterpret_cast<sqlite3_file*>(logFile_.get());
  if (const int rc = handle->pMethods->xSync(handle, SQLITE_SYNC_NORMAL); rc != SQLITE_OK) {
    engine::Log::Error("ServerDatabase: syncing the write-ahead log failed (" + std::string(sqlite3_errstr(rc)) +
                       "); the writes of that sync were answered with an error");
    return std::make_exception_ptr(SqlError(rc, "syncing the write-ahead log failed"));
  }
  return nullptr;
}

ServerDatabase::PendingWrites ServerDatabase::Pending() {
  std::lock_guard lock(writesMutex_);
  // Writes taken by a running commit or sync are in neither queue.
  return {waiting_.size(), unsynced_.size()};
}

// Counts an account's keys and bytes once; after that WriteProps and RemoveProp keep the cached
// numbers in step. The casts to BLOB make LENGTH count bytes, not characters: "é" counts 2. TOTAL
// gives 0 for an empty store, where SUM would give NULL.
ServerDatabase::StoreUsage ServerDatabase::Usage(const std::string& account) {
  if (const auto found = usage_.find(account); found != usage_.end()) return found->second;
  Statement& size = Prepare(
      "SELECT COUNT(*), TOTAL(LENGTH(CAST(key AS BLOB)) + LENGTH(CAST(value AS BLOB))) FROM props WHERE account_id = ?1");
  ResetOnExit reset{[&size] { size.Reset(); }};
  size.Bind(1, account);
  size.Step();
  const StoreUsage usage{static_cast<std::size_t>(size.Integer(0)), static_cast<std::size_t>(size.Real(1))};
  usage_.emplace(account, usage);
  return usage;
}

// Nothing means there is no such key. A value is stored as JSON text, so even a null has 4 bytes.
std::optional<std::size_t> ServerDatabase::StoredValueBytes(const std::string& account, const std::string& key) {
  Statement& stored = Prepare("SELECT LENGTH(CAST(value AS BLOB)) FROM props WHERE account_id = ?1 AND key = ?2");
  ResetOnExit reset{[&stored] { stored.Reset(); }};
  stored.Bind(1, account).Bind(2, key);
  if (!stored.Step()) return std::nullopt;
  return static_cast<std::size_t>(stored.Integer(0));
}

// Has to run inside a Commit. The rows are written before the cap is checked, so on false the
// caller must throw to have them undone, as SetProps does. usage_ changes last and only on
// success, so an undone write leaves the cached numbers right.
bool ServerDatabase::WriteProps(const std::string& account,
                                const std::vector<std::pair<std::string, engine::Json>>& pairs, const StoreCap* cap) {
  StoreUsage usage = Usage(account);
  Statement& upsert = Prepare(
      "INSERT INTO props (account_id, key, value) VALUES (?1, ?2, ?3)"
      " ON CONFLICT(account_id, key) DO UPDATE SET value = excluded.value");
  for (const auto& [key, value] : pairs) {
    const std::string text = value.dump();
    const std::optional<std::size_t> old = StoredValueBytes(account, key);
    if (!old) ++usage.keys;
    // A new key adds itself and its value, an existing one just the difference: "ab" with the text
    // 12 adds 4 bytes, and replacing that with 12345 adds 3. The old size is read after the
    // earlier pairs were written, so a key given twice is counted once.
    usage.bytes = usage.bytes + text.size() - (old ? *old : 0) + (old ? 0 : key.size());
    upsert.Bind(1, account).Bind(2, key).Bind(3, text).Run();
  }
  // The totals after all pairs decide, and reaching the cap exactly is allowed. A null cap refuses
  // nothing.
  if (cap && (usage.keys > cap->keys || usage.bytes > cap->bytes)) return false;
  usage_[account] = usage;
  return true;
}

// Stores the uses that ran ahead of their rows. A failure is logged instead of thrown, as the
// destructor calls this; the sessions then fall back to their last stored use, at most
// kSessionRenewSeconds older.
void ServerDatabase::StoreSessionUses() {
  if (!db_) return;
  try {
    InTransaction([&] {
      Statement& store = Prepare("UPDATE sessions SET used = ?2 WHERE token = ?1");
      for (const auto& [token, use] : sessions_) {
        if (use.latest > use.stored) store.Bind(1, token).Bind(2, use.latest).Run();
      }
    });
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("ServerDatabase: the sessions' last uses were not stored: ") + e.what());
  }
  sessions_.clear();
}

bool ServerDatabase::IsServerKey(std::string_view key) { return key == kAccountIdKey; }

std::optional<std::string> ServerDatabase::FindAccount(Identity identity, const std::string& value) {
  std::lock_guard lock(mutex_);
  Statement& find = Prepare(FindSql(identity));
  ResetOnExit reset{[&find] { find.Reset(); }};
  find.Bind(1, value);
  if (!find.Step()) return std::nullopt;
  return find.Text(0);
}

std::string ServerDatabase::CreateAccount() {
  const std::string id = RandomToken();
  Commit([&] {
    Prepare("INSERT INTO accounts (id) VALUES (?1)").Bind(1, id).Run();
    // In the same transaction as the account's row, so neither exists without the other.
    WriteProps(id, {{kAccountIdKey, id}}, nullptr);
  });
  return id;
}

// An identity belongs to one account at a time. It is first taken from whoever holds it, as the
// column is UNIQUE and the second update would fail otherwise. One transaction covers both, so the
// identity can't get lost in between.
void ServerDatabase::SetIdentity(const std::string& account, Identity identity, const std::string& value) {
  Commit([&] {
    Prepare(ClearSql(identity)).Bind(1, value).Run();
    Prepare(SetSql(identity)).Bind(1, account).Bind(2, value).Run();
  });
}

std::optional<std::string> ServerDatabase::IdentityOf(const std::string& account, Identity identity) {
  std::lock_guard lock(mutex_);
  Statement& get = Prepare(GetSql(identity));
  ResetOnExit reset{[&get] { get.Reset(); }};
  get.Bind(1, account);
  if (!get.Step()) return std::nullopt;
  return get.Text(0);
}

// The foreign keys remove the account's rows in the other tables; what is cached in memory has to
// be dropped by hand.
void ServerDatabase::DeleteAccount(const std::string& account) {
  Commit([&] {
    Prepare("DELETE FROM accounts WHERE id = ?1").Bind(1, account).Run();
    usage_.erase(account);
    // SessionAccount loads sessions under mutex_, which the commit holds, so a session dropped
    // here can't be loaded again from its row before the delete is committed.
    std::lock_guard lock(sessionsMutex_);
    std::erase_if(sessions_, [&](const auto& kept) { return kept.second.account == account; });
  });
}

// The session is not cached here; its first SessionAccount loads it. An unknown account fails the
// foreign key and throws.
std::string ServerDatabase::NewSession(const std::string& account, double now) {
  const std::string token = RandomToken();
  Commit([&] {
    Prepare("INSERT INTO sessions (token, account_id, used) VALUES (?1, ?2, ?3)").Bind(1, token).Bind(2, account).Bind(3, now).Run();
  });
  return token;
}

// Finds the account of a session used within the last idleSeconds and marks the use. A use is
// stored only once the stored one is renew seconds old, at most 60 and at most an eighth of the
// idle time: 3600 gives 60, 240 gives 30. In between, a call needs just sessionsMutex_ and does
// not wait for a running commit.
std::optional<std::string> ServerDatabase::SessionAccount(const std::string& token, double now, double idleSeconds) {
  const double renew = std::min(kSessionRenewSeconds, idleSeconds / 8);
  {
    std::lock_guard lock(sessionsMutex_);
    if (const auto found = sessions_.find(token); found != sessions_.end()) {
      SessionUse& use = found->second;
      if (use.latest >= now - idleSeconds && now - use.stored < renew) {
        // Threads may arrive with their now values out of order; the latest use must not go back.
        use.latest = std::max(use.latest, now);
        return use.account;
      }
    }
  }
  // The same order in which DeleteAccount's work gets these locks; the other way round, two
  // threads could block each other. The lookup is repeated because another thread may have loaded,
  // renewed or ended the session between the locks.
  std::lock_guard connection(mutex_);
  std::lock_guard lock(sessionsMutex_);
  auto found = sessions_.find(token);
  if (found == sessions_.end()) {
    Statement& find = Prepare("SELECT account_id, used FROM sessions WHERE token = ?1");
    ResetOnExit reset{[&find] { find.Reset(); }};
    find.Bind(1, token);
    if (find.Step()) {
      // Idle entries are dropped when the map reaches the threshold, which then becomes twice what
      // is left, at least 1024. With 3000 left the next sweep comes at 6000, so sweeps stay rare
      // as the map grows.
      if (sessions_.size() >= sessionsSweepAt_) {
        std::erase_if(sessions_, [&](const auto& kept) { return kept.second.latest < now - idleSeconds; });
        sessionsSweepAt_ = std::max<std::size_t>(1024, 2 * sessions_.size());
      }
      found = sessions_.emplace(token, SessionUse{find.Text(0), find.Real(1), find.Real(1)}).first;
    }
  }
  if (found != sessions_.end() && found->second.latest >= now - idleSeconds) {
    SessionUse& use = found->second;
    if (now - use.stored >= renew) {
      // Written directly, since Commit would need mutex_ and wait for a sync. If a power cut
      // undoes it, the session merely looks less recently used.
      Prepare("UPDATE sessions SET used = ?2 WHERE token = ?1").Bind(1, token).Bind(2, now).Run();
      use.stored = now;
    }
    use.latest = std::max({use.latest, use.stored, now});
    return use.account;
  }
  // An expired session leaves both places. The clean-up that follows allows for one renewal: with
  // 3600 and 60, a row stored 3650 seconds ago may belong to a session used 3595 seconds ago,
  // while one stored 3661 seconds ago can't be alive.
  if (found != sessions_.end()) {
    Prepare("DELETE FROM sessions WHERE token = ?1").Bind(1, token).Run();
    sessions_.erase(found);
  }
  // A session kept here is stored less than a renewal before its latest use.
  Prepare("DELETE FROM sessions WHERE used < ?1").Bind(1, now - idleSeconds - renew).Run();
  return std::nullopt;
}

void ServerDatabase::EndSession(const std::string& token) {
  Commit([&] {
    Prepare("DELETE FROM sessions WHERE token = ?1").Bind(1, token).Run();
    std::lock_guard lock(sessionsMutex_);
    sessions_.erase(token);
  });
}

void ServerDatabase::EndAllSessions() {
  Commit([&] {
    Prepare("DELETE FROM sessions").Run();
    std::lock_guard lock(sessionsMutex_);
    sessions_.clear();
  });
}

// Reads the store in pages and lets go of mutex_ between them and while parsing, so a large store
// does not hold up other calls. Writes may therefore fall between two pages.
engine::Json ServerDatabase::GetProps(const std::string& account) {
  engine::Json props = engine::Json::object();
  // Keys are unique per account, so each goes at the end without the object's search for it.
  auto& entries = static_cast<engine::Json::object_t::Container&>(props.get_ref<engine::Json::object_t&>());
  std::vector<std::pair<std::string, std::string>> page;
  // Rowids start at 1 here, so 0 comes before the first. Each page continues after the last rowid
  // seen; an OFFSET would step over the earlier rows again.
  double after = 0;
  // A full page may have more after it: 1000 rows take two queries, and 1024 take three, the last
  // of them empty.
  do {
    page.clear();
    {
      std::lock_guard lock(mutex_);
      Statement& some =
          Prepare("SELECT rowid, key, value FROM props WHERE account_id = ?1 AND rowid > ?2 ORDER BY rowid LIMIT 512");
      ResetOnExit reset{[&some] { some.Reset(); }};
      some.Bind(1, account).Bind(2, after);
      while (some.Step()) {
        after = some.Real(0);
        page.emplace_back(some.Text(1), some.Text(2));
      }
    }
    for (auto& [key, text] : page) {
      // Text that does not parse reads as null instead of failing the whole store.
      engine::Json value = engine::Json::parse(text, nullptr, false);
      entries.emplace_back(std::move(key), value.is_discarded() ? engine::Json() : std::move(value));
    }
  } while (page.size() == kPropsPage);
  return props;
}

// Nothing for a missing key; a stored null comes back as a null value, and so does a text that
// does not parse.
std::optional<engine::Json> ServerDatabase::GetProp(const std::string& account, const std::string& key) {
  std::lock_guard lock(mutex_);
  Statement& one = Prepare("SELECT value FROM props WHERE account_id = ?1 AND key = ?2");
  ResetOnExit reset{[&one] { one.Reset(); }};
  one.Bind(1, account).Bind(2, key);
  if (!one.Step()) return std::nullopt;
  engine::Json value = engine::Json::parse(one.Text(0), nullptr, false);
  return value.is_discarded() ? engine::Json() : std::move(value);
}

// StoreFull makes CommitTogether roll back this write's savepoint, comes back through Commit and
// turns into false; other errors go on to the caller. The pairs are thus stored all or none.
bool ServerDatabase::SetProps(const std::string& account, const std::vector<std::pair<std::string, engine::Json>>& pairs,
                              const StoreCap* cap) {
  try {
    Commit([&] {
      if (!WriteProps(account, pairs, cap)) throw StoreFull{};
    });
  } catch (const StoreFull&) {
    return false;
  }
  return true;
}

void ServerDatabase::RemoveProp(const std::string& account, const std::string& key) {
  Commit([&] {
    StoreUsage usage = Usage(account);
    const std::optional<std::size_t> old = StoredValueBytes(account, key);
    // Removing a key that is not there is no error and leaves the counts alone.
    if (!old) return;
    Prepare("DELETE FROM props WHERE account_id = ?1 AND key = ?2").Bind(1, account).Bind(2, key).Run();
    --usage.keys;
    // Takes off what WriteProps added for the key and its value.
    usage.bytes -= key.size() + *old;
    usage_[account] = usage;
  });
}

void ServerDatabase::SetLastSeen(const std::string& account, double when) {
  Commit([&] { Prepare("UPDATE accounts SET last_seen = ?2 WHERE id = ?1").Bind(1, account).Bind(2, when).Run(); });
}

// Keeps the order of accounts and leaves out unknown ones. Someone last seen exactly at since
// still counts.
std::vector<std::string> ServerDatabase::Online(const std::vector<std::string>& accounts, double since) {
  std::lock_guard lock(mutex_);
  Statement& seen = Prepare("SELECT 1 FROM accounts WHERE id = ?1 AND last_seen >= ?2");
  std::vector<std::string> online;
  for (const std::string& account : accounts) {
    // Inside the loop, so the statement is reset before the next account is bound.
    ResetOnExit reset{[&seen] { seen.Reset(); }};
    seen.Bind(1, account).Bind(2, since);
    if (seen.Step()) online.push_back(account);
  }
  return online;
}

// The first account to write a rank becomes its owner, and only the owner may write it again;
// others get false and change nothing. Deleting the owner removes the rank_owners row but not the
// rank, which then belongs to no one and stays as it is.
bool ServerDatabase::SetRank(const std::string& account, const std::string& key, const std::string& value) {
  bool written = false;
  Commit([&] {
    {
      // A row with no owner reads as "", which no account id is.
      Statement& owner = Prepare("SELECT (SELECT account_id FROM rank_owners WHERE key = ?1) FROM ranks WHERE key = ?1");
      ResetOnExit reset{[&owner] { owner.Reset(); }};
      owner.Bind(1, key);
      // No row at all means that the rank is new and free to take.
      if (owner.Step() && owner.Text(0) != account) return;
    }
    Prepare("INSERT INTO ranks (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value")
        .Bind(1, key)
        .Bind(2, value)
        .Run();
    // On the owner's later writes the row is already there, and OR IGNORE passes over it.
    Prepare("INSERT OR IGNORE INTO rank_owners (key, account_id) VALUES (?1, ?2)").Bind(1, key).Bind(2, account).Run();
    written = true;
  });
  return written;
}

std::vector<std::pair<std::string, std::string>> ServerDatabase::GetRanks() {
  std::lock_guard lock(mutex_);
  // In the order the ranks were first written, as an update keeps the rowid.
  Statement& all = Prepare("SELECT key, value FROM ranks ORDER BY rowid");
  ResetOnExit reset{[&all] { all.Reset(); }};
  std::vector<std::pair<std::string, std::string>> ranks;
  while (all.Step()) ranks.emplace_back(all.Text(0), all.Text(1));
  return ranks;
}

std::optional<ServerDatabase::EventPlayer> ServerDatabase::GetEventPlayer(const std::string& event,
                                                                         const std::string& account) {
  std::lock_guard lock(mutex_);
  Statement& one = Prepare(
      "SELECT common, common_since, golden, ad_day, ads, points, runs, reached FROM event_players"
      " WHERE event = ?1 AND account_id = ?2");
  ResetOnExit reset{[&one] { one.Reset(); }};
  one.Bind(1, event).Bind(2, account);
  if (!one.Step()) return std::nullopt;
  return EventPlayer{one.Integer(0), one.Real(1), one.Integer(2), one.Integer(3),
                     one.Integer(4), one.Integer(5), one.Integer(6), one.Real(7)};
}

// Replaces the whole row. Two callers that read a player, change it and write it back are not
// merged: the later write wins.
void ServerDatabase::SetEventPlayer(const std::string& event, const std::string& account, const EventPlayer& player) {
  Commit([&] {
    Prepare(
        "INSERT INTO event_players (event, account_id, common, common_since, golden, ad_day, ads, points, runs, reached)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10) ON CONFLICT(event, account_id) DO UPDATE SET"
        " common = excluded.common, common_since = excluded.common_since, golden = excluded.golden,"
        " ad_day = excluded.ad_day, ads = excluded.ads, points = excluded.points, runs = excluded.runs,"
        " reached = excluded.reached")
        .Bind(1, event)
        .Bind(2, account)
        .Bind(3, player.common)
        .Bind(4, player.commonSince)
        .Bind(5, player.golden)
        .Bind(6, player.adDay)
        .Bind(7, player.ads)
        .Bind(8, player.points)
        .Bind(9, player.runs)
        .Bind(10, player.reached)
        .Run();
  });
}

// More points come first, then the earlier reached, then the account id, so ties always fall the
// same way and pages fit together. Players without runs are not listed. EventPlace spells out the
// same order and has to change with it.
std::vector<std::pair<std::string, std::int64_t>> ServerDatabase::EventRatings(const std::string& event,
                                                                               std::int64_t offset, std::int64_t count) {
  std::lock_guard lock(mutex_);
  Statement& page = Prepare(
      "SELECT account_id, points FROM event_players WHERE event = ?1 AND runs > 0"
      " ORDER BY points DESC, reached, account_id LIMIT ?3 OFFSET ?2");
  ResetOnExit reset{[&page] { page.Reset(); }};
  page.Bind(1, event).Bind(2, offset).Bind(3, count);
  std::vector<std::pair<std::string, std::int64_t>> ratings;
  while (page.Step()) ratings.emplace_back(page.Text(0), page.Integer(1));
  return ratings;
}

// Counts the players ahead, so the best one has place 0, and EventRatings with the place as offset
// starts at this player. With 70 points, 50 reached at 8 and 50 reached at 10, the last has place
// 2.
std::optional<std::int64_t> ServerDatabase::EventPlace(const std::string& event, const std::string& account) {
  // GetEventPlayer takes mutex_ itself, so it is called before the lock here.
  const std::optional<EventPlayer> player = GetEventPlayer(event, account);
  if (!player || player->runs == 0) return std::nullopt;
  std::lock_guard lock(mutex_);
  Statement& ahead = Prepare(
      "SELECT COUNT(*) FROM event_players WHERE event = ?1 AND runs > 0 AND (points > ?2 OR (points = ?2 AND"
      " (reached < ?3 OR (reached = ?3 AND account_id < ?4))))");
  ResetOnExit reset{[&ahead] { ahead.Reset(); }};
  ahead.Bind(1, event).Bind(2, player->points).Bind(3, player->reached).Bind(4, account);
  ahead.Step();
  return ahead.Integer(0);
}

// keep counts the new token too: with 2, it and the newest earlier one stay. Among tokens issued
// at the same time, the higher rowid counts as newer.
std::string ServerDatabase::NewMessagingToken(const std::string& account, double now, std::size_t keep) {
  const std::string token = RandomToken();
  Commit([&] {
    Prepare("INSERT INTO messaging_tokens (token, account_id, issued) VALUES (?1, ?2, ?3)")
        .Bind(1, token)
        .Bind(2, account)
        .Bind(3, now)
        .Run();
    Prepare(
        "DELETE FROM messaging_tokens WHERE account_id = ?1 AND rowid NOT IN"
        " (SELECT rowid FROM messaging_tokens WHERE account_id = ?1 ORDER BY issued DESC, rowid DESC LIMIT ?2)")
        .Bind(1, account)
        .Bind(2, static_cast<std::int64_t>(keep))
        .Run();
  });
  return token;
}

// A token issued exactly at since is still accepted. An expired one is deleted on the way, outside
// Commit: if a power cut undoes that, the token is found expired again.
std::optional<std::string> ServerDatabase::MessagingTokenAccount(const std::string& token, double since) {
  std::lock_guard lock(mutex_);
  std::optional<std::string> account;
  bool expired = false;
  {
    Statement& find = Prepare("SELECT account_id, issued FROM messaging_tokens WHERE token = ?1");
    ResetOnExit reset{[&find] { find.Reset(); }};
    find.Bind(1, token);
    if (!find.Step()) return std::nullopt;
    expired = find.Real(1) < since;
    if (!expired) account = find.Text(0);
  }
  // Others wait for their account's next token, which pushes the oldest out.
  if (expired) Prepare("DELETE FROM messaging_tokens WHERE token = ?1").Bind(1, token).Run();
  return account;
}

void ServerDatabase::EndMessagingTokens(const std::string& account) {
  Commit([&] { Prepare("DELETE FROM messaging_tokens WHERE account_id = ?1").Bind(1, account).Run(); });
}

// Returns false for an unknown account: the SELECT then yields no row to insert, where a plain
// INSERT would fail the foreign key. Beyond keep messages, the oldest go.
bool ServerDatabase::KeepMessage(const std::string& account, const std::string& sender, const std::string& data,
                                 double now, std::size_t keep) {
  bool kept = false;
  Commit([&] {
    Prepare(
        "INSERT INTO kept_messages (account_id, sender, data, sent)"
        " SELECT ?1, ?2, ?3, ?4 WHERE EXISTS (SELECT 1 FROM accounts WHERE id = ?1)")
        .Bind(1, account)
        .Bind(2, sender)
        .Bind(3, data)
        .Bind(4, now)
        .Run();
    // Read before the DELETE below, which sets the count anew. The commit holds mutex_, so no
    // other thread's statement comes between.
    kept = sqlite3_changes(db_) > 0;
    if (!kept) return;
    Prepare(
        "DELETE FROM kept_messages WHERE account_id = ?1 AND id NOT IN"
        " (SELECT id FROM kept_messages WHERE account_id = ?1 ORDER BY id DESC LIMIT ?2)")
        .Bind(1, account)
        .Bind(2, static_cast<std::int64_t>(keep))
        .Run();
  });
  return kept;
}

// Drops messages sent before since and lists the others, oldest first, without removing them; that
// takes a ForgetMessages with the last id handled.
std::vector<KeptMessage> ServerDatabase::KeptMessages(const std::string& account, double since) {
  std::lock_guard lock(mutex_);
  Prepare("DELETE FROM kept_messages WHERE account_id = ?1 AND sent < ?2").Bind(1, account).Bind(2, since).Run();
  Statement& list = Prepare("SELECT id, sender, data FROM kept_messages WHERE account_id = ?1 ORDER BY id");
  ResetOnExit reset{[&list] { list.Reset(); }};
  list.Bind(1, account);
  std::vector<KeptMessage> messages;
  while (list.Step()) messages.push_back({list.Integer(0), list.Text(1), list.Text(2)});
  return messages;
}

// Includes id itself. AUTOINCREMENT never reuses an id, so messages kept after a list was read
// have higher ids and stay.
void ServerDatabase::ForgetMessages(const std::string& account, std::int64_t id) {
  Commit([&] { Prepare("DELETE FROM kept_messages WHERE account_id = ?1 AND id <= ?2").Bind(1, account).Bind(2, id).Run(); });
}

bool ServerDatabase::AccountExists(const std::string& account) {
  std::lock_guard lock(mutex_);
  Statement& find = Prepare("SELECT 1 FROM accounts WHERE id = ?1");
  ResetOnExit reset{[&find] { find.Reset(); }};
  find.Bind(1, account);
  return find.Step();
}

// A repeated request changes nothing. OR IGNORE does not cover foreign keys, so an unknown account
// still throws.
void ServerDatabase::AddFriendRequest(const std::string& from, const std::string& to) {
  Commit([&] { Prepare("INSERT OR IGNORE INTO friend_requests (from_id, to_id) VALUES (?1, ?2)").Bind(1, from).Bind(2, to).Run(); });
}

// True only if there was a request in this direction; one the other way is a row of its own and
// stays.
bool ServerDatabase::RemoveFriendRequest(const std::string& from, const std::string& to) {
  bool removed = false;
  Commit([&] {
    Prepare("DELETE FROM friend_requests WHERE from_id = ?1 AND to_id = ?2").Bind(1, from).Bind(2, to).Run();
    removed = sqlite3_changes(db_) > 0;
  });
  return removed;
}

// Oldest first: the accounts that asked this one when incoming, otherwise the ones it asked.
std::vector<std::string> ServerDatabase::FriendRequests(const std::string& account, bool incoming) {
  std::lock_guard lock(mutex_);
  Statement& list = Prepare(incoming ? "SELECT from_id FROM friend_requests WHERE to_id = ?1 ORDER BY rowid"
                                     : "SELECT to_id FROM friend_requests WHERE from_id = ?1 ORDER BY rowid");
  ResetOnExit reset{[&list] { list.Reset(); }};
  list.Bind(1, account);
  std::vector<std::string> ids;
  while (list.Step()) ids.push_back(list.Text(0));
  return ids;
}

}  // namespace server
