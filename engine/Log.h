#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <string_view>

namespace engine {

class Context;

enum class LogType { Error, Assert, Warning, Log, Exception };

// What a listener receives; the views are valid only during the call.
struct LogMessage {
  std::string_view message;
  std::string_view stackTrace;
  LogType type;
  Context* context;  // the writing thread's current context, null when it has none
};

// The engine log. Lines go to stderr as "[context-name] Warning: text", filtered by the environment
// variable GAME_LOG_LEVEL (log, the default; warning; error; none), and to every listener.
class Log {
 public:
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  // Logs only when condition is false.
  static void Assert(bool condition, std::string_view message);
  static void Exception(const std::exception& exception);
  static void Exception(std::string_view message);
  static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

  // Process-wide. Listeners run synchronously on the writing thread (any thread), in the order they
  // were added. A message logged from inside a listener reaches the console only. A listener
  // removed while another thread is delivering may still receive that one message.
  static std::uint64_t AddListener(std::function<void(const LogMessage&)> listener);
  static void RemoveListener(std::uint64_t id);

  // The current context's switch: while off, its messages go nowhere.
  static void SetEnabled(bool enabled);
  static bool enabled();

  static std::string_view TypeName(LogType type);
};

}  // namespace engine
