/*
 * Turns calls into JSON-RPC 2.0 texts and takes message texts apart again. HandleMessage sorts a
 * message by the keys it holds, offers it to the handler's listeners, and then uses the callbacks
 * passed in for that one message. The format methods build a JSON object and leave the writing to
 * WriteRpcText; requests and notifications share one builder and differ there only in the id.
 */
#include "src/backend/rpc/RPCParser.h"

#include <limits>
#include <utility>

#include "engine/Log.h"
#include "src/backend/rpc/IRPCHandler.h"
#include "src/backend/rpc/RpcText.h"

namespace backend {

namespace {

int CodeAsInt(const engine::Json& code) {
  if (code.is_number_integer()) {
    const auto value = code.get<std::int64_t>();
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
      return static_cast<int>(value);
    }
  } else if (code.is_number_float()) {
    const double value = code.get<double>();
    // Tested before the cast, because converting a double that does not fit into int is undefined
    // behaviour.
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
      return static_cast<int>(value);
    }
  }
  return 0;
}

}  // namespace

RPCParser::RPCParser(std::unique_ptr<IRPCHandler> handler) : _handler(std::move(handler)) {}

RPCParser::~RPCParser() = default;

void RPCParser::HandleMessage(std::string_view json, const SuccessRequest& onSuccessRequest,
                              const ErrorRequest& onErrorRequest, const ResponseAction& response,
                              const ResponseErrorAction& responseError) {
  const engine::Json message = ReadRpcText(json);
  if (!message.is_object()) return;
  const std::string id = message.contains("id") ? RpcIdText(message["id"]) : std::string();

  // Tested before "result", so a message that holds both counts as an error.
  if (message.contains("error")) {
    const engine::Json& error = message["error"];
    // These defaults stand for absent or wrongly typed parts. An error that is plain text gives
    // code 0, an empty message and null data, while responseError still receives the whole
    // message.
    int code = 0;
    std::string errorMessage;
    engine::Json errorData = nullptr;
    if (error.is_object()) {
      if (error.contains("code")) code = CodeAsInt(error["code"]);
      if (error.contains("message")) errorMessage = RpcIdText(error["message"]);
      if (error.contains("data") && error["data"].is_object()) errorData = error["data"];
    }
    _handler->handleError(id, code, errorMessage, errorData);
    if (responseError) responseError(code, message);
    return;
  }

  if (message.contains("result")) {
    const engine::Json& result = message["result"];
    // The registered listener gets the result as it came, before the check below that can keep it
    // from the response callback.
    _handler->handleResponse(id, result);
    if (!response) return;
    if (!result.is_object() || result.contains("id")) {
      engine::Log::Warning("Reply " + id + " dropped: its result cannot take an \"id\"");
      return;
    }
    // A copy, because the parsed message is const. For the id "a1", a result of {"gold":5} is
    // handed over as {"gold":5,"id":"a1"}.
    engine::Json withId = result;
    withId["id"] = id;
    response(withId);
    return;
  }

  if (!message.contains("method")) return;
  const std::string method = RpcIdText(message["method"]);
  engine::Json params = nullptr;
  // Params are read from a string that holds JSON text: the text {"x":1} becomes that object. In
  // other cases the listener gets null.
  if (message.contains("params") && message["params"].is_string()) {
    engine::Json parsed = ReadRpcText(message["params"].get<std::string>());
    if (parsed.is_object()) params = std::move(parsed);
  }
  // An id marks a request that expects an answer. Without one the message is a notification, and
  // no hook is called for it.
  if (message.contains("id")) {
    try {
      engine::Json value = _handler->handleRequest(method, params);
      if (onSuccessRequest) onSuccessRequest(value, id);
    } catch (const std::exception& e) {
      // The exception goes to the hook with an empty object as its data, so the answer carries a
      // "data" member.
      if (onErrorRequest) onErrorRequest(id, engine::Json::object(), e);
    }
    return;
  }
  _handler->handleNotification(method, params);
}

std::string RPCParser::formatRequest(std::string_view method, std::string_view idAction, const engine::Json& param) {
  return formatRequestInternal(method, idAction, param);
}

std::string RPCParser::formatRequest(std::string_view method, std::string_view idAction,
                                     const std::vector<engine::Json>& param) {
  // The vector becomes a JSON array, so an empty one is still sent as "params": [], whereas a null
  // param leaves the member out.
  return formatRequestInternal(method, idAction, engine::Json(param));
}

std::string RPCParser::formatNotification(std::string_view method, const engine::Json& param) {
  return formatRequestInternal(method, std::nullopt, param);
}

std::string RPCParser::formatResponse(std::string_view idAction, const engine::Json& result) {
  engine::Json text = engine::Json::object();
  text["jsonrpc"] = "2.0";
  text["id"] = idAction;
  text["result"] = result;
  return WriteRpcText(text);
}

std::string RPCParser::formatResponseError(std::string_view idAction, const engine::Json& data, const std::exception& e) {
  engine::Json error = engine::Json::object();
  // The code is 1 for every exception; only the message tells them apart.
  error["code"] = 1;
  error["message"] = e.what();
  if (!data.is_null()) error["data"] = data;
  engine::Json text = engine::Json::object();
  text["jsonrpc"] = "2.0";
  text["id"] = idAction;
  text["error"] = std::move(error);
  return WriteRpcText(text);
}

std::string RPCParser::formatRequestInternal(std::string_view method, std::optional<std::string_view> idAction,
                                             const engine::Json& param) {
  engine::Json text = engine::Json::object();
  text["jsonrpc"] = "2.0";
  text["method"] = method;
  if (!param.is_null()) text["params"] = param;
  if (idAction) text["id"] = *idAction;
  return WriteRpcText(text);
}

}  // namespace backend
