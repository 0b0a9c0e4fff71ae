/*
 * Implements the parser on top of a handler that it owns. Formatting needs no stored state, while
 * each message that is an object with an error, a result or a method goes through the handler to
 * the registered listeners.
 */
#pragma once
#include <memory>
#include <optional>

#include "src/backend/rpc/IRPCParser.h"

namespace backend {

class IRPCHandler;

class RPCParser final : public IRPCParser {
 public:
  // Takes ownership. The handler must not be null, because HandleMessage calls it without a check.
  explicit RPCParser(std::unique_ptr<IRPCHandler> handler);
  // Defined in the source file, where IRPCHandler is a complete type; the unique_ptr member cannot
  // delete it from the forward declaration alone.
  ~RPCParser() override;

  void HandleMessage(std::string_view json, const SuccessRequest& onSuccessRequest, const ErrorRequest& onErrorRequest,
                     const ResponseAction& response, const ResponseErrorAction& responseError) override;
  std::string formatRequest(std::string_view method, std::string_view idAction, const engine::Json& param) override;
  std::string formatRequest(std::string_view method, std::string_view idAction,
                            const std::vector<engine::Json>& param) override;
  std::string formatNotification(std::string_view method, const engine::Json& param) override;
  std::string formatResponse(std::string_view idAction, const engine::Json& result) override;
  std::string formatResponseError(std::string_view idAction, const engine::Json& data, const std::exception& e) override;

 private:
  // Members in the order "jsonrpc", "method", "params" (when given), "id" (for a request).
  static std::string formatRequestInternal(std::string_view method, std::optional<std::string_view> idAction,
                                           const engine::Json& param);

  std::unique_ptr<IRPCHandler> _handler;
};

}  // namespace backend
