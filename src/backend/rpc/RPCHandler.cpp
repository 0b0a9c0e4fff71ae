/*
 * Keeps listeners in maps and calls the one found under the message's key, treating an empty
 * function like a missing one. Entries stay after a call, so a listener fires again for the next
 * message with its key until a later registration replaces it.
 */
#include "src/backend/rpc/RPCHandler.h"

#include <utility>

namespace backend {

void RPCHandler::handleNotification(const std::string& method, const engine::Json& param) {
  auto found = notifications.find(method);
  if (found != notifications.end() && found->second) found->second(param);
}

engine::Json RPCHandler::handleRequest(const std::string& method, const engine::Json& param) {
  auto found = requests.find(method);
  // A listener may return null as well, so the caller cannot tell that case from a missing
  // listener.
  if (found == requests.end() || !found->second) return nullptr;
  return found->second(param);
}

void RPCHandler::handleResponse(const std::string& idAction, const engine::Json& result) {
  auto found = responses.find(idAction);
  if (found != responses.end() && found->second) found->second(result);
}

void RPCHandler::handleError(const std::string& idAction, int code, const std::string& errorMessage,
                             const engine::Json& errorData) {
  auto found = errors.find(idAction);
  if (found != errors.end() && found->second) found->second(code, errorMessage, errorData);
}

void RPCHandler::addNotificationListener(const std::string& method, NotificationAction onNotification) {
  notifications[method] = std::move(onNotification);
}

void RPCHandler::addRequestListener(const std::string& method, RequestAction onRequest) {
  requests[method] = std::move(onRequest);
}

void RPCHandler::addResponseListener(const std::string& idAction, ResponseAction onResponse, ErrorAction onError) {
  // Both maps are written even when a callback is empty, so registering an id again leaves no
  // earlier listener of the pair behind.
  responses[idAction] = std::move(onResponse);
  errors[idAction] = std::move(onError);
}

}  // namespace backend
