#pragma once
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Json.h"
#include "server/MessagingAccounts.h"

struct sqlite3;
struct sqlite3_file;

namespace server {

// Accounts, sessions, progress, presence and ranks in SQLite, through prepared statements only.
// Thread-safe: each call holds the connection for itself only, and a long read lets others in
// between its pages. Callers order what they do to one account. Writes that arrive while a commit
// is under way share the next one, and those committed while the log is being synced share the next
// sync; each returns only once it is durable.
class ServerDatabase {
 public:
  // The identities an account can be found by.
  enum class Identity { Device, Platform, Apple };

  // path ":memory:" keeps everything in memory. A damaged file is renamed to path + ".corrupt" and
  // a fresh one takes its place. Throws std::runtime_error when it cannot open.
  explicit ServerDatabase(const std::string& path);
  ~ServerDatabase();
  ServerDatabase(const ServerDatabase&) = delete;
  ServerDatabase& operator=(const ServerDatabase&) = delete;

  // Store keys the server writes itself; clients may only read them.
  static bool IsServerKey(std::string_view key);

  std::optional<std::string> FindAccount(Identity identity, const std::string& value);
  // A new account with a fresh id, its "AccountId" key already in its store.
  std::string CreateAccount();
  // Gives value to account, taking it from any other account that holds it.
  void SetIdentity(const std::string& account, Identity identity, const std::string& value);
  std::optional<std::string> IdentityOf(const std::string& account, Identity identity);
  void DeleteAccount(const std::string& account);

  std::string NewSession(const std::string& account, double now);
  // The session's account when it was used within idleSeconds; a valid use renews it. A use is
  // stored only once it is a minute (an eighth of idleSeconds if less) past the stored one, and at
  // close: a crash shortens the sessions' idle time by at most that much.
  std::optional<std::string> SessionAccount(const std::string& token, double now, double idleSeconds);
  void EndSession(const std::string& token);
  void EndAllSessions();

  // What one account's store may hold: keys and the bytes of keys and values as stored.
  struct StoreCap {
    std::size_t keys;
    std::size_t bytes;
  };

  engine::Json GetProps(const std::string& account);
  std::optional<engine::Json> GetProp(const std::string& account, const std::string& key);
  // All pairs or none. Values are JSON; the first write of a key fixes its place in the order.
  // False, writing nothing, when the store would pass cap. Returns once the write is durable;
  // throws when the commit failed.
  bool SetProps(const std::string& account, const std::vector<std::pair<std::string, engine::Json>>& pairs,
                const StoreCap* cap = nullptr);
  void RemoveProp(const std::string& account, const std::string& key);
  // Writes not yet durable: waiting for a commit, and committed but waiting for a sync.
  struct PendingWrites {
    std::size_t queued;
    std::size_t committed;
  };
  PendingWrites Pending();

  void SetLastSeen(const std::string& account, double when);
  std::vector<std::string> Online(const std::vector<std::string>& accounts, double since);

  // A name belongs to the account that first wrote it. False, writing nothing, when it belongs to
  // another account or to none (written before names had owners, or its account was deleted).
  bool SetRank(const std::string& account, const std::string& key, const std::string& value);
  std::vector<std::pair<std::string, std::string>> GetRanks();

  // One account's state in one points event, the event named "<name>_<number>".
  struct EventPlayer {
    std::int64_t common = 0;   // common tickets as of commonSince
    double commonSince = 0;    // when the count last fell below the cap or last refilled; 0 at the cap
    std::int64_t golden = 0;   // golden tickets
    std::int64_t adDay = 0;    // the server day (days since the epoch) ads counts for
    std::int64_t ads = 0;      // tickets for ads taken on adDay
    std::int64_t points = 0;   // rating
    std::int64_t runs = 0;     // finished runs
    double reached = 0;        // when points last grew: the earlier of equal ratings places first
  };
  std::optional<EventPlayer> GetEventPlayer(const std::string& event, const std::string& account);
  void SetEventPlayer(const std::string& event, const std::string& account, const EventPlayer& player);
  // Accounts with a finished run in event, in place order from offset: by points, then who reached
  // them first, then account id.
  std::vector<std::pair<std::string, std::int64_t>> EventRatings(const std::string& event, std::int64_t offset,
                                                                 std::int64_t count);
  // The 0-based place of account in event; none before its first finished run.
  std::optional<std::int64_t> EventPlace(const std::string& event, const std::string& account);

  bool AccountExists(const std::string& account);
  // A pending request from one account to another; asking twice keeps one.
  void AddFriendRequest(const std::string& from, const std::string& to);
  // False when there was no such request.
  bool RemoveFriendRequest(const std::string& from, const std::string& to);
  // The accounts that asked account (incoming) or that account asked, oldest first.
  std::vector<std::string> FriendRequests(const std::string& account, bool incoming);

  // A token for account issued at now; the account keeps only its newest keep tokens.
  std::string NewMessagingToken(const std::string& account, double now, std::size_t keep);
  // The account of a token issued at or after since; an older token is forgotten.
  std::optional<std::string> MessagingTokenAccount(const std::string& token, double since);
  void EndMessagingTokens(const std::string& account);

  // Keeps data from sender for account, which keeps only its newest keep messages; false, keeping
  // nothing, when there is no such account.
  bool KeepMessage(const std::string& account, const std::string& sender, const std::string& data, double now,
                   std::size_t keep);
  // What is kept for account that was sent at or after since, oldest first; older ones are forgotten.
  std::vector<KeptMessage> KeptMessages(const std::string& account, double since);
  // Forgets what is kept for account up to and with id.
  void ForgetMessages(const std::string& account, std::int64_t id);

 private:
  class Statement;
  // Opens path and sets up the schema; what SQLite found wrong when the file is damaged.
  std::optional<std::string> Open(const std::string& path);
  // Chooses how commits become durable: synced by SQLite, or by the callers through logFile_.
  void OpenLog();
  void Close();
  Statement& Prepare(const char* sql);
  void Exec(const char* sql);
  // All of work or, when it throws, none of it.
  void InTransaction(const std::function<void()>& work);

  // One write waiting to be durable.
  struct Write {
    const std::function<void()>& work;
    std::exception_ptr error;
    bool done = false;
  };
  // Runs work in the next shared commit and returns once it is durable; throws what work threw,
  // which undoes work alone, or why the commit or the sync failed.
  void Commit(const std::function<void()>& work);
  void CommitTogether(const std::vector<Write*>& writes);
  // Syncs the write-ahead log through a handle of its own, so commits go on meanwhile; empty or
  // why it failed.
  std::exception_ptr SyncLog();

  // What an account's store holds, counted as stored (see StoreCap).
  struct StoreUsage {
    std::size_t keys = 0;
    std::size_t bytes = 0;
  };
  StoreUsage Usage(const std::string& account);
  // The bytes of key's stored value, when account holds key.
  std::optional<std::size_t> StoredValueBytes(const std::string& account, const std::string& key);
  // Inside a transaction; false, with the store's counts unchanged, when it would pass cap.
  bool WriteProps(const std::string& account, const std::vector<std::pair<std::string, engine::Json>>& pairs,
                  const StoreCap* cap);
  void StoreSessionUses();

  std::recursive_mutex mutex_;
  sqlite3* db_ = nullptr;
  std::vector<std::pair<const char*, std::unique_ptr<Statement>>> statements_;
  // Loaded once per account, kept as its writes commit; cleared when a transaction fails.
  std::unordered_map<std::string, StoreUsage> usage_;
  // Sessions looked up since opening, by token, answered without the connection while their
  // latest use runs less than a renewal ahead of the stored one.
  struct SessionUse {
    std::string account;
    double stored;
    double latest;
  };
  std::mutex sessionsMutex_;  // taken after mutex_, never before
  std::unordered_map<std::string, SessionUse> sessions_;
  std::size_t sessionsSweepAt_ = 1024;  // expired ones are dropped when there are this many

  // A file database in WAL mode commits without syncing; the callers sync the log through this.
  std::unique_ptr<char[]> logFile_;

  // Any waiting caller commits what waits or syncs what is committed, one of each at a time.
  std::mutex writesMutex_;
  std::condition_variable changed_;
  std::vector<Write*> waiting_;
  std::vector<Write*> unsynced_;
  bool committing_ = false;
  bool syncing_ = false;
};

}  // namespace server
