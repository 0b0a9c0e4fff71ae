/*
 * Keeps the wording of JSON-RPC texts apart from their transport: the format methods only return a
 * string for the caller to send, and HandleMessage reports what it read through the callbacks it
 * is given.
 */
#pragma once
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "src/backend/rpc/RPCActions.h"

namespace backend {

// Formats JSON-RPC 2.0 texts and dispatches reply texts.
class IRPCParser {
 public:
  virtual ~IRPCParser() = default;
  // response and responseError serve a message that answers an earlier call. onSuccessRequest and
  // onErrorRequest serve one that is itself a request, and get the listener's value or the
  // exception it threw.
  virtual void HandleMessage(std::string_view json, const SuccessRequest& onSuccessRequest,
                             const ErrorRequest& onErrorRequest, const ResponseAction& response,
                             const ResponseErrorAction& responseError) = 0;
  // Parameters by name (an object); null sends no "params".
  virtual std::string formatRequest(std::string_view method, std::string_view idAction, const engine::Json& param) = 0;
  // Parameters by position.
  virtual std::string formatRequest(std::string_view method, std::string_view idAction,
                                    const std::vector<engine::Json>& param) = 0;
  virtual std::string formatNotification(std::string_view method, const engine::Json& param) = 0;
  virtual std::string formatResponse(std::string_view idAction, const engine::Json& result) = 0;
  virtual std::string formatResponseError(std::string_view idAction, const engine::Json& data, const std::exception& e) = 0;
};

}  // namespace backend
