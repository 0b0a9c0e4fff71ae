/*
 * Puts a copy of SQLite's default file system in front as the new default, so databases opened
 * afterwards go through it. Each open file is a GatedFile header followed by the real file's
 * state, and calls are forwarded from one to the other. Only writes and syncs of a write-ahead log
 * stop at OnLog first, where flags shared under one mutex make the calling thread go on, wait or
 * fail. A test sets those flags from another thread and ends a wait with Release. Each file keeps
 * a pointer to the gate, so the gate must outlive the databases opened through it.
 */
#include "tests/server/LogSyncGate.h"

#include <stdexcept>

namespace server_tests {

namespace {

// A real file with the gate in front; the real one's state follows this header in memory.
struct GatedFile {
  // Must stay the first member: SQLite holds a sqlite3_file pointer, and the casts here take that
  // same address for the whole GatedFile.
  sqlite3_file base;
  LogSyncGate* gate;
  bool log;
};

// Adding one steps over a whole GatedFile, not one byte, and lands where Open placed the real
// file. It holds only for files that Open has set up.
sqlite3_file* RealFile(sqlite3_file* file) {
  return reinterpret_cast<sqlite3_file*>(reinterpret_cast<GatedFile*>(file) + 1);
}

// Closes the real file only; the memory of both belongs to SQLite, so nothing is freed here.
int GatedClose(sqlite3_file* f) { return RealFile(f)->pMethods->xClose(RealFile(f)); }
int GatedRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
  return RealFile(f)->pMethods->xRead(RealFile(f), buffer, amount, offset);
}
int GatedTruncate(sqlite3_file* f, sqlite3_int64 size) { return RealFile(f)->pMethods->xTruncate(RealFile(f), size); }
int GatedFileSize(sqlite3_file* f, sqlite3_int64* size) { return RealFile(f)->pMethods->xFileSize(RealFile(f), size); }
int GatedLock(sqlite3_file* f, int level) { return RealFile(f)->pMethods->xLock(RealFile(f), level); }
int GatedUnlock(sqlite3_file* f, int level) { return RealFile(f)->pMethods->xUnlock(RealFile(f), level); }
int GatedCheckReservedLock(sqlite3_file* f, int* out) {
  return RealFile(f)->pMethods->xCheckReservedLock(RealFile(f), out);
}
int GatedFileControl(sqlite3_file* f, int op, void* arg) {
  return RealFile(f)->pMethods->xFileControl(RealFile(f), op, arg);
}
int GatedSectorSize(sqlite3_file* f) { return RealFile(f)->pMethods->xSectorSize(RealFile(f)); }
int GatedDeviceCharacteristics(sqlite3_file* f) { return RealFile(f)->pMethods->xDeviceCharacteristics(RealFile(f)); }
int GatedShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  return RealFile(f)->pMethods->xShmMap(RealFile(f), region, size, extend, out);
}
int GatedShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return RealFile(f)->pMethods->xShmLock(RealFile(f), offset, n, flags);
}
void GatedShmBarrier(sqlite3_file* f) { RealFile(f)->pMethods->xShmBarrier(RealFile(f)); }
int GatedShmUnmap(sqlite3_file* f, int deleteFlag) { return RealFile(f)->pMethods->xShmUnmap(RealFile(f), deleteFlag); }
int GatedFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  return RealFile(f)->pMethods->xFetch(RealFile(f), offset, amount, out);
}
int GatedUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
  return RealFile(f)->pMethods->xUnfetch(RealFile(f), offset, page);
}

}  // namespace

LogSyncGate::LogSyncGate() : real_(sqlite3_vfs_find(nullptr)) {
  if (!real_) throw std::runtime_error("no default SQLite file system");
  vfs_ = *real_;
  // SQLite allocates this many bytes per file, so it must cover both parts: a 24-byte header
  // before a 120-byte real file needs 144.
  vfs_.szOsFile = static_cast<int>(sizeof(GatedFile)) + real_->szOsFile;
  vfs_.zName = "log-sync-gate";
  // Open is static and finds its gate through this pointer. The real xOpen is passed real_, whose
  // own pAppData is unchanged.
  vfs_.pAppData = this;
  vfs_.pNext = nullptr;
  vfs_.xOpen = &LogSyncGate::Open;
  sqlite3_vfs_register(&vfs_, 1);
}

LogSyncGate::~LogSyncGate() {
  sqlite3_vfs_unregister(&vfs_);
  // Registering a file system again with 1 makes it the default once more.
  sqlite3_vfs_register(real_, 1);
}

int LogSyncGate::Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  static const sqlite3_io_methods kMethods = {3,
                                              &GatedClose,
                                              &GatedRead,
                                              &LogSyncGate::Write,
                                              &GatedTruncate,
                                              &LogSyncGate::Sync,
                                              &GatedFileSize,
                                              &GatedLock,
                                              &GatedUnlock,
                                              &GatedCheckReservedLock,
                                              &GatedFileControl,
                                              &GatedSectorSize,
                                              &GatedDeviceCharacteristics,
                                              &GatedShmMap,
                                              &GatedShmLock,
                                              &GatedShmBarrier,
                                              &GatedShmUnmap,
                                              &GatedFetch,
                                              &GatedUnfetch};
  auto* gated = reinterpret_cast<GatedFile*>(file);
  auto* gate = static_cast<LogSyncGate*>(vfs->pAppData);
  // SQLite closes a file after a failed open if its methods are set, so they stay null until the
  // real file has some.
  gated->base.pMethods = nullptr;
  gated->gate = gate;
  gated->log = (flags & SQLITE_OPEN_WAL) != 0;
  sqlite3_file* real = RealFile(file);
  real->pMethods = nullptr;
  const int rc = gate->real_->xOpen(gate->real_, name, real, flags, outFlags);
  // Follows the real file's methods rather than rc: a failed open that still set them needs its
  // close forwarded.
  if (real->pMethods) gated->base.pMethods = &kMethods;
  return rc;
}

int LogSyncGate::Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  auto* gated = reinterpret_cast<GatedFile*>(file);
  // The result can be ignored, since OnLog returns false for a sync only.
  if (gated->log) gated->gate->OnLog(Op::Write);
  return RealFile(file)->pMethods->xWrite(RealFile(file), buffer, amount, offset);
}

int LogSyncGate::Sync(sqlite3_file* file, int flags) {
  auto* gated = reinterpret_cast<GatedFile*>(file);
  // A failing sync never reaches the real file.
  if (gated->log && !gated->gate->OnLog(Op::Sync)) return SQLITE_IOERR_FSYNC;
  return RealFile(file)->pMethods->xSync(RealFile(file), flags);
}

bool LogSyncGate::OnLog(Op op) {
  std::unique_lock lock(mutex_);
  // Counted before the checks below, so a sync that fails or is held counts too.
  if (op == Op::Sync) ++syncs_;
  // Failure goes before holding: with both armed, this sync fails and the next one is held.
  if (op == Op::Sync && failNext_) {
    failNext_ = false;
    return false;
  }
  bool& hold = op == Op::Write ? holdWrite_ : holdSync_;
  if (hold) {
    // Cleared before the wait, so one HoldNext stops one operation. The wait gives up the mutex,
    // which lets the test call held and Release meanwhile.
    hold = false;
    held_ = true;
    changed_.wait(lock, [this] { return !held_; });
  }
  return true;
}

int LogSyncGate::syncs() {
  std::lock_guard lock(mutex_);
  return syncs_;
}

void LogSyncGate::HoldNext(Op op) {
  std::lock_guard lock(mutex_);
  (op == Op::Write ? holdWrite_ : holdSync_) = true;
}

bool LogSyncGate::held() {
  std::lock_guard lock(mutex_);
  return held_;
}

void LogSyncGate::Release() {
  std::lock_guard lock(mutex_);
  // Leaves failNext_ alone, so an armed failure outlasts a Release.
  holdWrite_ = holdSync_ = held_ = false;
  changed_.notify_all();
}

void LogSyncGate::FailNextSync() {
  std::lock_guard lock(mutex_);
  failNext_ = true;
}

}  // namespace server_tests
