/*
 * Turns the body of a JSON-RPC request into an HTTP reply. Handle times the call and logs it if it
 * failed; Dispatch checks the request step by step, lets a test control interfere, and passes the
 * method and its parameters to GameServerMethods. Dispatch reports back through two
 * out-parameters, the method's name for the log and a Failure that is set only when the call
 * failed, so a success logs nothing.
 */
#include "server/RpcEndpoint.h"

#include <chrono>
#include <utility>

#include "engine/Json.h"
#include "engine/Log.h"
#include "server/GameServerMethods.h"
#include "server/JsonNesting.h"
#include "server/LogText.h"
#include "server/RpcFault.h"
#include "server/ServerTestControls.h"

namespace server {

namespace {

// Deeper texts are refused before parsing: copying and writing JSON recurse.
constexpr int kMaxDepth = 32;
constexpr std::size_t kMaxLoggedMessageBytes = 256;

std::string ReplyText(const engine::Json& id, const char* member, engine::Json value) {
  engine::Json reply = engine::Json::object();
  reply["jsonrpc"] = "2.0";
  reply["id"] = id;
  reply[member] = std::move(value);
  // Invalid UTF-8 is replaced; a strict dump would throw, and Dispatch builds its replies outside
  // the try around the call.
  return reply.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

HttpReply ErrorReply(const engine::Json& id, int code, const std::string& message) {
  engine::Json error = engine::Json::object();
  error["code"] = code;
  error["message"] = message;
  // The HTTP status stays 200: the error is in the JSON.
  return {200, ReplyText(id, "error", std::move(error))};
}

}  // namespace

HttpReply RpcEndpoint::Handle(const std::string& body) {
  const auto start = std::chrono::steady_clock::now();
  // Stays in the log line when the request fails before its method is read.
  std::string method = "(none)";
  std::optional<Failure> failure;
  HttpReply reply = Dispatch(body, method, failure);
  if (failure) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    // Both may hold the client's text: the method as sent, and fault messages that quote it.
    engine::Log::Warning("game server: " + LogText(method) + " failed in " + std::to_string(ms.count()) + " ms: " +
                         std::to_string(failure->code) + " " + LogText(failure->message, kMaxLoggedMessageBytes));
  }
  return reply;
}

HttpReply RpcEndpoint::Dispatch(const std::string& body, std::string& method, std::optional<Failure>& failure) {
  const auto error = [&failure](const engine::Json& id, int code, const std::string& message) {
    failure = Failure{code, message};
    return ErrorReply(id, code, message);
  };
  const engine::Json noId = nullptr;
  // Size and depth are checked on the raw text, before the parser builds anything from it.
  if (body.size() > kMaxBodyBytes) return error(noId, RpcFault::kInvalidRequest, "body too large");
  if (JsonNestingDepth(body) > kMaxDepth) return error(noId, RpcFault::kInvalidRequest, "nested too deeply");
  const engine::Json request = engine::Json::parse(body, nullptr, false);
  if (request.is_discarded()) return error(noId, RpcFault::kParseError, "not JSON");
  if (!request.is_object()) return error(noId, RpcFault::kInvalidRequest, "not a request object");

  const bool notification = !request.contains("id");
  // Read before the other members, so that their errors can carry the id.
  const engine::Json id = notification ? noId : request["id"];
  if (!id.is_string() && !id.is_number() && !id.is_null()) {
    return error(noId, RpcFault::kInvalidRequest, "\"id\" must be a string or a number");
  }
  if (request.value("jsonrpc", engine::Json()) != "2.0") return error(id, RpcFault::kInvalidRequest, "\"jsonrpc\" must be \"2.0\"");
  if (!request.contains("method") || !request["method"].is_string()) {
    return error(id, RpcFault::kInvalidRequest, "\"method\" must be a string");
  }
  method = request["method"].get<std::string>();
  const engine::Json params = request.contains("params") ? request["params"] : engine::Json::array();
  if (!params.is_array()) return error(id, RpcFault::kInvalidParams, "\"params\" must be an array");

  engine::Json result;
  int replyDelay = 0;
  // Asked only once the request is well-formed. Slow waits before the call and SlowReply after it,
  // so with the latter the method has done its work while the client still waits. Code fills
  // result, which skips the call.
  if (const auto fault = testControls_.Take(method)) {
    switch (fault->kind) {
      case ServerTestControls::Kind::Slow:
        testControls_.Wait(fault->milliseconds);
        break;
      case ServerTestControls::Kind::SlowReply:
        replyDelay = fault->milliseconds;
        break;
      case ServerTestControls::Kind::Drop:
        testControls_.Wait(-1);
        return {503, {}};
      case ServerTestControls::Kind::Http500:
        failure = Failure{500, "a test control's HTTP 500"};
        return {500, "Internal Server Error"};
      case ServerTestControls::Kind::Code:
        result = engine::Json{{"code", fault->code}, {"data", nullptr}};
        break;
    }
  }
  if (result.is_null()) {
    try {
      result = methods_.Call(method, params);
    } catch (const RpcFault& fault) {
      return error(id, fault.code(), fault.what());
    } catch (const std::exception& e) {
      // The exception's text goes to the log, while the client gets just a general message.
      failure = Failure{-32603, e.what()};
      return ErrorReply(id, -32603, "internal error");
    }
  }
  if (replyDelay > 0) testControls_.Wait(replyDelay);
  if (notification) return {204, {}};
  return {200, ReplyText(id, "result", std::move(result))};
}

}  // namespace server
