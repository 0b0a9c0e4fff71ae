/*
 * Sends each log message to stderr and then to the registered listeners. Write is the common path:
 * it first checks the current context's switch, which silences both outputs, then prints if the
 * severity passes the console threshold, then delivers. Listeners are shared by all contexts and
 * get messages whatever the threshold. The listener list is replaced rather than edited, so
 * delivery can run without holding the lock.
 */
#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Context.h"

namespace engine {
namespace {

struct LogSwitch {
  std::atomic<bool> enabled{true};
};

struct LogListener {
  std::uint64_t id;
  std::function<void(const LogMessage&)> fn;
  // Lets a delivery that still holds an older list skip a listener removed since.
  std::atomic<bool> removed{false};
};

using LogListenerList = std::vector<std::shared_ptr<LogListener>>;

// Copy on write: a delivery walks a snapshot it holds, so listeners may change the list meanwhile
// and no lock is held while they run.
struct LogListenerRegistry {
  // Guards the list pointer and nextId; the lists themselves are not changed once published.
  std::mutex mutex;
  std::shared_ptr<const LogListenerList> list = std::make_shared<const LogListenerList>();
  std::uint64_t nextId = 1;
};

// Never destroyed, so code running during static destruction can still log.
LogListenerRegistry& LogRegistry() {
  static LogListenerRegistry* registry = new LogListenerRegistry;
  return *registry;
}

// Set while this thread runs listeners. A message logged from inside one is still printed but not
// delivered, which would otherwise recurse without end.
thread_local bool deliveringLog = false;

// Lower is more severe; a line is printed when its rank is within the threshold.
int LogSeverity(LogType type) {
  switch (type) {
    case LogType::Error:
    case LogType::Assert:
    case LogType::Exception:
      return 0;
    case LogType::Warning:
      return 1;
    case LogType::Log:
      return 2;
  }
  return 2;
}

// The environment is read once, at the first message that gets this far. "warning" gives 1, so
// ranks 0 and 1 print and plain logs do not; "none" gives -1, below every rank. An unset or
// unrecognised value prints everything.
int LogConsoleThreshold() {
  static const int threshold = [] {
    const char* level = std::getenv("GAME_LOG_LEVEL");
    const std::string_view text = level ? level : "log";
    if (text == "warning") return 1;
    if (text == "error") return 0;
    if (text == "none") return -1;
    return 2;
  }();
  return threshold;
}

void WriteLogLine(Context* context, LogType type, std::string_view message, std::string_view stackTrace) {
  if (LogSeverity(type) > LogConsoleThreshold()) return;
  thread_local std::string line;  // reused, so steady logging does not allocate
  line.clear();
  if (context) {
    line += '[';
    line += context->options().name;
    line += "] ";
  }
  line += Log::TypeName(type);
  line += ": ";
  line += message;
  line += '\n';
  if (!stackTrace.empty()) {
    line += stackTrace;
    if (stackTrace.back() != '\n') line += '\n';
  }
  // The line is built whole and written in one call, so that output from several threads is not
  // mixed piece by piece.
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void DeliverToListeners(const LogMessage& message) {
  std::shared_ptr<const LogListenerList> snapshot;
  {
    LogListenerRegistry& registry = LogRegistry();
    std::lock_guard lock(registry.mutex);
    // Copying the pointer keeps this list alive after the lock is released, even if a listener
    // adds or removes entries. A listener added during delivery first hears the next message.
    snapshot = registry.list;
  }
  deliveringLog = true;
  for (const auto& listener : *snapshot) {
    if (listener->removed.load(std::memory_order_acquire)) continue;
    try {
      listener->fn(message);
    } catch (const std::exception& e) {
      // Reported straight to the console, bypassing Write, so a failing listener neither triggers
      // another delivery nor keeps the others from running.
      WriteLogLine(message.context, LogType::Exception, std::string("log listener threw: ") + e.what(), {});
    } catch (...) {
      WriteLogLine(message.context, LogType::Exception, "log listener threw", {});
    }
  }
  deliveringLog = false;
}

}  // namespace

void Log::Info(std::string_view message) {
  Write(LogType::Log, message);
}

void Log::Warning(std::string_view message) {
  Write(LogType::Warning, message);
}

void Log::Error(std::string_view message) {
  Write(LogType::Error, message);
}

void Log::Assert(bool condition, std::string_view message) {
  if (!condition) Write(LogType::Assert, message);
}

void Log::Exception(const std::exception& exception) {
  Write(LogType::Exception, exception.what());
}

void Log::Exception(std::string_view message) {
  Write(LogType::Exception, message);
}

// Works without a current context too: the message then has no name prefix and cannot be switched
// off. The views are passed on uncopied, so a listener that keeps the text must copy it.
void Log::Write(LogType type, std::string_view message, std::string_view stackTrace) {
  Context* context = TryCurrent();
  if (context) {
    const LogSwitch* logSwitch = context->FindStatic<LogSwitch>();
    // No switch stored for the context counts as enabled.
    if (logSwitch && !logSwitch->enabled.load(std::memory_order_relaxed)) return;
  }
  WriteLogLine(context, type, message, stackTrace);
  if (!deliveringLog) DeliverToListeners(LogMessage{message, stackTrace, type, context});
}

std::uint64_t Log::AddListener(std::function<void(const LogMessage&)> listener) {
  LogListenerRegistry& registry = LogRegistry();
  std::lock_guard lock(registry.mutex);
  auto entry = std::make_shared<LogListener>();
  entry->id = registry.nextId++;
  entry->fn = std::move(listener);
  auto list = std::make_shared<LogListenerList>(*registry.list);
  list->push_back(std::move(entry));
  registry.list = std::move(list);
  // entry was moved into the list, so the id is read back from there, still under the lock.
  return registry.list->back()->id;
}

// An unknown id changes nothing. The call does not wait for a delivery on another thread, so the
// listener may still be finishing when it returns; whatever its function captures must allow for
// that.
void Log::RemoveListener(std::uint64_t id) {
  LogListenerRegistry& registry = LogRegistry();
  std::lock_guard lock(registry.mutex);
  auto list = std::make_shared<LogListenerList>();
  list->reserve(registry.list->size());
  for (const auto& listener : *registry.list) {
    if (listener->id == id) {
      listener->removed.store(true, std::memory_order_release);
    } else {
      list->push_back(listener);
    }
  }
  registry.list = std::move(list);
}

void Log::SetEnabled(bool enabled) {
  ClientStatic<LogSwitch>().enabled.store(enabled, std::memory_order_relaxed);
}

// Unlike Write, this needs a current context.
bool Log::enabled() {
  const LogSwitch* logSwitch = Current().FindStatic<LogSwitch>();
  return !logSwitch || logSwitch->enabled.load(std::memory_order_relaxed);
}

std::string_view Log::TypeName(LogType type) {
  switch (type) {
    case LogType::Error:
      return "Error";
    case LogType::Assert:
      return "Assert";
    case LogType::Warning:
      return "Warning";
    case LogType::Log:
      return "Log";
    case LogType::Exception:
      return "Exception";
  }
  return "Log";
}

}  // namespace engine
