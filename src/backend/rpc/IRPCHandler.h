#pragma once
#include <string>

#include "engine/Json.h"

namespace backend {

// Dispatches parsed JSON-RPC messages to the listeners registered for them.
class IRPCHandler {
 public:
  virtual ~IRPCHandler() = default;
  virtual void handleNotification(const std::string& method, const engine::Json& param) = 0;
  // The listener's value, or null when no listener is registered.
  virtual engine::Json handleRequest(const std::string& method, const engine::Json& param) = 0;
  virtual void handleResponse(const std::string& idAction, const engine::Json& result) = 0;
  virtual void handleError(const std::string& idAction, int code, const std::string& errorMessage,
                           const engine::Json& errorData) = 0;
};

}  // namespace backend
