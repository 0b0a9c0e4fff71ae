/*
 * Carries each event request from the parameters to its single report. Send builds the parameter
 * list and gives the client two callbacks that share one Outcome; SendVoid and SendInt wrap Send
 * with their own reading of the reply. Whichever callback comes first empties the Outcome, and
 * later ones find it empty and return.
 */
#include "src/events/GameEventServerRequest.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Log.h"
#include "src/backend/rpc/ClientNetworking.h"
#include "src/backend/rpc/RPCActions.h"
#include "src/backend/startup/LoginController.h"

namespace events {
namespace {

// The callbacks of one call, shared by its two client callbacks and dropped at the first report.
struct Outcome {
  using Handler = GameEventServerRequest::Handler;

  Handler onFail;
  Handler onNoReply;
  // Doubles as the mark of an open call, so it must not be empty when Send is called: both client
  // callbacks return at once without it.
  std::function<bool(const engine::Json&)> onCodeZero;

  void Drop() {
    onFail = nullptr;
    onNoReply = nullptr;
    onCodeZero = nullptr;
  }
  void Fail() {
    // The handler is taken out before Drop clears it, and runs last, when the call is already
    // closed.
    Handler failure = std::move(onFail);
    Drop();
    if (failure) failure();
  }
};

// A code that is no integer is printed as JSON: a missing one as null, a string with its quotes.
std::string CodeText(const engine::Json& code) {
  return code.is_number_integer() ? std::to_string(code.get<std::int64_t>()) : code.dump();
}

void LogCodeError(const GameEventServerTexts& texts, const engine::Json& code) {
  const std::string line = std::string(texts.codeError) + CodeText(code) + texts.codeErrorEnd;
  if (texts.codeErrorLog == CodeErrorLog::Error) engine::Log::Error(line);
  if (texts.codeErrorLog == CodeErrorLog::Normal) engine::Log::Info(line);
}

void LogErrorReply(const GameEventServerTexts& texts, int code, const engine::Json& reply) {
  // A null reply leaves the message empty, so shape M with code 7 ends in "7 Message: </color>".
  const std::string message = reply.is_null() ? std::string() : reply.dump();
  std::string line = texts.errorReply;
  switch (texts.shape) {
    case ErrorReplyShape::M:
      line += std::to_string(code) + " Message: " + message + "</color>";
      break;
    case ErrorReplyShape::C:
      line += std::to_string(code) + "</color>";
      break;
    case ErrorReplyShape::P:
      line += std::to_string(code) + " Message: " + message;
      break;
    case ErrorReplyShape::TextOnly:
      break;
  }
  engine::Log::Error(line);
}

}  // namespace

void GameEventServerRequest::Send(const GameEventServerTexts& texts, CodeZero onCodeZero,
                                  std::optional<engine::Json> extra) {
  // Moves the handlers out of the object, so SetOnNoReply must come before Send and an object
  // sends once. The callbacks hold the Outcome and a copy of the texts, not this, so the request
  // object may be gone when the reply arrives.
  auto outcome = std::make_shared<Outcome>(Outcome{std::move(onFail_), std::move(onNoReply_), std::move(onCodeZero)});
  backend::ClientNetworking* client = backend::LoginController::client();
  if (client == nullptr) {
    engine::Log::Error(std::string(texts.method) + " before login; not sent");
    outcome->Fail();
    return;
  }
  std::vector<engine::Json> params{backend::LoginController::session(), eventName_, std::to_string(eventNumber_)};
  if (extra) params.push_back(std::move(*extra));
  client->sendRequest(
      texts.method, params,
      [outcome, texts](const engine::Json& reply) {
        if (!outcome->onCodeZero) return;
        // A reply that is no object, or has no "code", yields null here and fails below, as does
        // the string "0".
        const engine::Json code = reply.is_object() ? reply.value("code", engine::Json()) : engine::Json();
        if (!code.is_number_integer() || code.get<std::int64_t>() != 0) {
          LogCodeError(texts, code);
          outcome->Fail();
          return;
        }
        // Held in a local so that it stays alive while it runs; its result decides between closing
        // the call and running onFail.
        const CodeZero success = std::move(outcome->onCodeZero);
        if (success(reply)) {
          outcome->Drop();
        } else {
          outcome->Fail();
        }
      },
      [outcome, texts](int code, const engine::Json& reply) {
        if (!outcome->onCodeZero) return;
        if (code == backend::kNoReply) {
          engine::Log::Warning(std::string(texts.method) + " got no reply");
          // Taken out before Drop, which would clear it; onFail is dropped without running.
          const Handler noReply = std::move(outcome->onNoReply);
          outcome->Drop();
          if (noReply) noReply();
          return;
        }
        LogErrorReply(texts, code, reply);
        outcome->Fail();
      });
}

void GameEventServerRequest::SendVoid(const GameEventServerTexts& texts, Handler onSuccess, const char* successLog,
                                      std::optional<engine::Json> extra) {
  Send(
      texts,
      [onSuccess = std::move(onSuccess), successLog](const engine::Json&) {
        if (successLog != nullptr) engine::Log::Info(successLog);
        if (onSuccess) onSuccess();
        return true;
      },
      std::move(extra));
}

void GameEventServerRequest::SendInt(const GameEventServerTexts& texts, std::function<void(int)> onSuccess) {
  Send(texts, [onSuccess = std::move(onSuccess), texts](const engine::Json& reply) {
    // A missing "data" becomes null and fails the integer check; returning false makes Send run
    // onFail.
    const engine::Json data = reply.value("data", engine::Json());
    if (!data.is_number_integer()) {
      engine::Log::Error(texts.missingData != nullptr
                             ? std::string(texts.missingData)
                             : std::string(texts.method) + ": the reply's \"data\" is no integer: " + data.dump());
      return false;
    }
    // Narrowed as the server's 64-bit integers are read everywhere: the low 32 bits.
    const int value = static_cast<int>(static_cast<std::int32_t>(data.get<std::int64_t>()));
    if (onSuccess) onSuccess(value);
    return true;
  });
}

}  // namespace events
