#pragma once
#include <exception>
#include <functional>
#include <string>

#include "engine/Json.h"

namespace backend {

// Listener callbacks of the JSON-RPC handler.
using NotificationAction = std::function<void(const engine::Json& params)>;
using RequestAction = std::function<engine::Json(const engine::Json& params)>;
using ResponseAction = std::function<void(const engine::Json& result)>;
using ErrorAction = std::function<void(int code, const std::string& errorMessage, const engine::Json& errorData)>;

// The parser's hooks for a request that arrives from the server.
using SuccessRequest = std::function<void(const engine::Json& result, const std::string& actionId)>;
using ErrorRequest = std::function<void(const std::string& actionId, const engine::Json& data, const std::exception& e)>;

// A caller's error callback: code 0 and the whole error reply, or kNoReply and an error reply made
// by the client that says why none came.
using ResponseErrorAction = std::function<void(int code, const engine::Json& reply)>;

// The request got no JSON-RPC reply: no HTTP response, an HTTP error status, or a body that is no
// reply to it. The server may still have carried the call out.
inline constexpr int kNoReply = -1;

}  // namespace backend
