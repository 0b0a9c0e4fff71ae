#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/Json.h"

namespace events {

// How a JSON-RPC error reply is written after its text: M is code, " Message: ", message,
// "</color>"; C is code, "</color>"; P is code, " Message: ", message; TextOnly is the text alone.
enum class ErrorReplyShape { M, C, P, TextOnly };

enum class CodeErrorLog { Error, Normal, None };

// What one event server method writes to the log when it fails.
struct GameEventServerTexts {
  const char* method;
  const char* errorReply;
  ErrorReplyShape shape;
  const char* codeError;  // followed by the code and codeErrorEnd
  CodeErrorLog codeErrorLog = CodeErrorLog::Error;
  const char* codeErrorEnd = "";
  // Logged when a reply with "code" 0 lacks an integer "data"; null: a line naming the method.
  const char* missingData = nullptr;
};

// One call of an event server method: [session, event name, event number as a decimal string,
// and for some methods one more JSON number]. A reply with "code" 0 runs the success path, any other
// code or a JSON-RPC error reply logs and runs onFail; the object reports at most once. A call that
// gets no reply at all reports nothing (the client's connection handling takes over) unless the
// caller, which keeps what it sent, asked to hear of it with SetOnNoReply.
class GameEventServerRequest {
 public:
  using Handler = std::function<void()>;

  void SetOnNoReply(Handler onNoReply) { onNoReply_ = std::move(onNoReply); }

 protected:
  // On "code" 0: false when the reply is unusable, which then counts as a failure.
  using CodeZero = std::function<bool(const engine::Json& reply)>;

  GameEventServerRequest(Handler onFail, std::string eventName, int eventNumber)
      : onFail_(std::move(onFail)), eventName_(std::move(eventName)), eventNumber_(eventNumber) {}

  // Before login nothing is sent and onFail runs at once.
  void Send(const GameEventServerTexts& texts, CodeZero onCodeZero, std::optional<engine::Json> extra = {});
  void SendVoid(const GameEventServerTexts& texts, Handler onSuccess, const char* successLog = nullptr,
                std::optional<engine::Json> extra = {});
  // "data" is a JSON integer narrowed to 32 bits; a reply without one fails.
  void SendInt(const GameEventServerTexts& texts, std::function<void(int)> onSuccess);

  const std::string& eventName() const { return eventName_; }

 private:
  Handler onFail_;
  Handler onNoReply_;
  std::string eventName_;
  int eventNumber_;
};

// A request whose success callback has the type Success.
template <class Success>
class GameEventServerRequestOf : public GameEventServerRequest {
 public:
  GameEventServerRequestOf(Success onSuccess, Handler onFail, std::string eventName, int eventNumber)
      : GameEventServerRequest(std::move(onFail), std::move(eventName), eventNumber),
        onSuccess_(std::move(onSuccess)) {}

 protected:
  Success onSuccess_;
};

using GameEventServerVoidRequest = GameEventServerRequestOf<std::function<void()>>;
using GameEventServerIntRequest = GameEventServerRequestOf<std::function<void(int)>>;

}  // namespace events
