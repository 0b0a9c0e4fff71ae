/*
 * Joins two interfaces over the same tables: one side registers listeners, the other delivers
 * messages to them. Notifications and requests are found by method name, responses and errors by
 * request id.
 */
#pragma once
#include <string>
#include <unordered_map>

#include "src/backend/rpc/IRPCHandler.h"
#include "src/backend/rpc/IRPCListener.h"

namespace backend {

// Calls the listener registered for a message's method or id; nothing when there is none.
class RPCHandler final : public IRPCHandler, public IRPCListener {
 public:
  void handleNotification(const std::string& method, const engine::Json& param) override;
  // An exception thrown by the listener passes through to the caller, which can turn it into an
  // error answer.
  engine::Json handleRequest(const std::string& method, const engine::Json& param) override;
  void handleResponse(const std::string& idAction, const engine::Json& result) override;
  void handleError(const std::string& idAction, int code, const std::string& errorMessage,
                   const engine::Json& errorData) override;

  void addNotificationListener(const std::string& method, NotificationAction onNotification) override;
  void addRequestListener(const std::string& method, RequestAction onRequest) override;
  void addResponseListener(const std::string& idAction, ResponseAction onResponse, ErrorAction onError) override;

 private:
  // Kept apart from requests, so one method name can have a listener of each kind.
  std::unordered_map<std::string, NotificationAction> notifications;
  std::unordered_map<std::string, RequestAction> requests;
  // Filled together with errors under the same id.
  std::unordered_map<std::string, ResponseAction> responses;
  std::unordered_map<std::string, ErrorAction> errors;
};

}  // namespace backend
