#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "src/backend/rpc/RPCActions.h"

namespace services {
class HttpClient;
struct HttpResult;
}  // namespace services

namespace backend {

class IRPCParser;

// The JSON-RPC client of the game server: posts each request to url, matches replies to their
// requests by id in any order, and tells the bus when the transport fails and when it recovers.
// Made on the main thread of the client it serves; every callback runs on that thread.
class ClientNetworking {
 public:
  explicit ClientNetworking(std::string url);
  virtual ~ClientNetworking();
  ClientNetworking(const ClientNetworking&) = delete;
  ClientNetworking& operator=(const ClientNetworking&) = delete;

  // Returns the request's id. The success callback receives the result object with "id" added;
  // the error callback receives code 0 and the whole error reply, or kNoReply when none came.
  std::string sendRequest(std::string_view method, const std::vector<engine::Json>& param, ResponseAction response,
                          ResponseErrorAction error);
  // A null param is sent as an empty object.
  void sendNotification(std::string_view method, const engine::Json& param = nullptr);
  void sendResponse(std::string_view idAction, const engine::Json& result);
  void sendResponseError(std::string_view idAction, const engine::Json& data, const std::exception& e);

  virtual void sendToServer(std::string json);
  // The HTTP completion of the request that carried requestId (empty for texts without one).
  void OnRequestFinished(const std::string& requestId, const services::HttpResult& response);
  // Handles one reply text; false when it was dropped (not a reply to a pending request).
  bool onMessageReceived(std::string_view message);

  // Later requests go to url; requests already sent are not affected.
  void SetNewUrl(std::string url);
  const std::string& url() const { return url_; }

  // True from a request that ended without a reply until the next handled reply.
  static bool IsRequestError();
  void SetUseAlternateSSLDefaultValue(bool val);

  int pendingCount() const { return static_cast<int>(actions.size()); }

 private:
  struct TransportState {
    bool isRequestError = false;
  };
  struct Alive {};

  // A request that can get no reply any more fails for its caller and for the bus.
  void FailUnanswered(const std::string& requestId, const std::string& why);
  // After every request, with whether the link is failing now.
  void PublishFinished();

  std::string url_;
  std::unique_ptr<IRPCParser> _rcpParser;
  std::unordered_map<std::string, ResponseAction> actions;
  std::unordered_map<std::string, ResponseErrorAction> errors;
  services::HttpClient& http_;
  // The id of the request being handed to sendToServer, so its completion can settle it.
  std::string sendingId_;
  // Completions of requests still in flight when the client goes away see it expired.
  std::shared_ptr<Alive> alive_;
};

}  // namespace backend
