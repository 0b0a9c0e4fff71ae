#pragma once
#include <sqlite3.h>

#include <condition_variable>
#include <mutex>

namespace server_tests {

// While it lives, SQLite's default file system goes through it: it counts the syncs of write-ahead
// logs, can hold the next write or sync of one until released, and can fail the next sync as a
// dying disk would.
class LogSyncGate {
 public:
  enum class Op { Write, Sync };

  LogSyncGate();
  ~LogSyncGate();
  LogSyncGate(const LogSyncGate&) = delete;
  LogSyncGate& operator=(const LogSyncGate&) = delete;

  int syncs();
  // The next such operation on a log waits, once begun, until Release, which also drops a hold
  // not yet taken.
  void HoldNext(Op op);
  bool held();
  void Release();
  void FailNextSync();

 private:
  static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags);
  static int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset);
  static int Sync(sqlite3_file* file, int flags);
  // False when it is to fail.
  bool OnLog(Op op);

  sqlite3_vfs* real_;
  sqlite3_vfs vfs_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int syncs_ = 0;
  bool holdWrite_ = false;
  bool holdSync_ = false;
  bool held_ = false;
  bool failNext_ = false;
};

}  // namespace server_tests
