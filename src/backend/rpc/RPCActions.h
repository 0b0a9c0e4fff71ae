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

// A caller's error callback: a code (always 0 from the client) and the whole error reply.
using ResponseErrorAction = std::function<void(int code, const engine::Json& reply)>;

}  // namespace backend
