/*
 * Writes the game's log to a file that the player can share with support. Awake registers a log
 * listener that formats each message and hands it to a shared Sink, which appends it and rotates
 * the file. SinkOf creates that Sink on first use, so the static methods work with or without a
 * component. The Sink's running flag lets one component listen at a time, and OnDestroy clears it
 * for a successor.
 */
#include "src/backend/services/FileLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>

#include "engine/Application.h"
#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "services/ShareSheet.h"
#include "src/backend/store/NetworkPrefs.h"

namespace backend {

// Holds the path, the limit and the lock that serializes writers. The listener shares ownership,
// so the Sink outlives any call still using it.
struct FileLog::Sink {
  std::mutex _lock;
  std::filesystem::path _filePath;
  std::uintmax_t maxBytes = kDefaultMaxBytes;
  bool running = false;

  void Write(std::string_view text) {
    std::lock_guard lock(_lock);
    std::error_code error;
    std::filesystem::create_directories(_filePath.parent_path(), error);
    const std::uintmax_t size = std::filesystem::file_size(_filePath, error);
    // The extra byte is the newline. With a limit of 100 and a file of 90 bytes, a text of 9 still
    // fits, while one of 10 moves the file away first. A missing file sets error and skips the
    // rotation.
    if (!error && size + text.size() + 1 > maxBytes) {
      std::filesystem::path old = _filePath;
      old.replace_filename("log.old.txt");
      std::filesystem::rename(_filePath, old, error);
    }
    // Opened and closed for each entry, so written lines reach the file without waiting for a
    // shutdown.
    std::ofstream out(_filePath, std::ios::app | std::ios::binary);
    if (!out) return;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.put('\n');
  }
};

namespace {

// The sink is held as void because Sink is private to FileLog and can't be named here; SinkOf
// casts it back.
struct FileLogState {
  std::shared_ptr<void> sink;  // FileLog::Sink, shared with the listener's threads
  std::string supportEmail = "support@velmora.game";
};

std::string LocalTimeText() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[40];
  const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  // Appends the milliseconds, padded to three digits so 7 becomes ".007", which strftime can't
  // print.
  std::snprintf(text + length, sizeof text - length, ".%03d", static_cast<int>(millis));
  return text;
}

bool Blank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

std::shared_ptr<FileLog::Sink> FileLog::SinkOf() {
  FileLogState& state = engine::ClientStatic<FileLogState>();
  if (!state.sink) {
    auto sink = std::make_shared<Sink>();
    sink->_filePath = std::filesystem::path(engine::Application::persistentDataPath()) / "log.txt";
    state.sink = sink;
  }
  return std::static_pointer_cast<Sink>(state.sink);
}

std::filesystem::path FileLog::FilePath() { return SinkOf()->_filePath; }

void FileLog::WriteLine(std::string_view text) { SinkOf()->Write(text); }

void FileLog::SetMaxBytes(std::uintmax_t bytes) {
  auto sink = SinkOf();
  std::lock_guard lock(sink->_lock);
  sink->maxBytes = bytes;
}

void FileLog::SetSupportEmail(std::string address) { engine::ClientStatic<FileLogState>().supportEmail = std::move(address); }

void FileLog::ShareLogs() {
  // The account id goes into both subject and body, so support can match the log to a player.
  const std::string& account = NetworkPrefs::accountID();
  services::ShareSheet::Get().Share({FilePath(), "text/plain", "From_Player_with_id: " + account,
                                     "Logs attached.\nAccountID: " + account,
                                     engine::ClientStatic<FileLogState>().supportEmail});
}

FileLog::~FileLog() = default;

void FileLog::Awake() {
  auto sink = SinkOf();
  if (sink->running) return;
  sink->running = true;
  running_ = true;
  // Taken now because the listener may run on another thread; messages with no context are kept,
  // those of other contexts dropped.
  engine::Context* own = &engine::Current();
  listener_ = engine::Log::AddListener([sink, own](const engine::LogMessage& message) {
    if (message.context != nullptr && message.context != own) return;  // another client's line
    std::string entry = LocalTimeText();
    entry += " [";
    entry += engine::Log::TypeName(message.type);
    entry += "] ";
    entry += message.message;
    // Write adds a newline of its own, so a blank line separates the entries.
    entry += '\n';
    if (!Blank(message.stackTrace)) {
      entry += message.stackTrace;
      entry += '\n';
    }
    sink->Write(entry);
  });
  sink->Write("===== SESSION START " + LocalTimeText() + " =====");
  engine::DontDestroyOnLoad(gameObject());
}

void FileLog::OnDestroy() {
  // A component that never became the listener must not clear the flag of the one that did.
  if (!running_) return;
  engine::Log::RemoveListener(listener_);
  SinkOf()->running = false;
}

}  // namespace backend
