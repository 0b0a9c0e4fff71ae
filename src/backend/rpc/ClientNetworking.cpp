/*
 * Posts JSON-RPC texts over HTTP and brings each completion back to the callbacks stored under the
 * request's id. sendRequest stores both callbacks and then posts; OnRequestFinished either fails
 * the request or hands the body to onMessageReceived. Both paths take the callbacks out of the
 * tables before calling them, so a request is settled at most once. The error flag lives in
 * ClientStatic and not in the instance, and OnRequestFinished ends by publishing its current
 * state.
 */
#include "src/backend/rpc/ClientNetworking.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/Context.h"
#include "engine/Guid.h"
#include "engine/Log.h"
#include "services/HttpClient.h"
#include "services/HttpResult.h"
#include "src/backend/rpc/RPCHandler.h"
#include "src/backend/rpc/RPCParser.h"
#include "src/backend/rpc/RpcText.h"
#include "src/backend/rpc/ServerRequestEvents.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/run/OnRequestFinishedEvent.h"

namespace backend {

namespace {

// What a caller can take as the answer: the reply's id, and an error or a result that takes "id".
bool IsReplyTo(const engine::Json& reply, const std::string& requestId) {
  if (!reply.is_object() || !reply.contains("id") || RpcIdText(reply["id"]) != requestId) return false;
  // A result must be an object without an "id" of its own, because HandleMessage adds that key
  // before calling back. A reply whose result is [1] is therefore refused here, and its caller
  // gets kNoReply instead of no callback.
  if (reply.contains("error") || reply.contains("method")) return true;
  return reply.contains("result") && reply["result"].is_object() && !reply["result"].contains("id");
}

}  // namespace

ClientNetworking::ClientNetworking(std::string url)
    : url_(std::move(url)),
      _rcpParser(std::make_unique<RPCParser>(std::make_unique<RPCHandler>())),
      http_(services::HttpClient::Get()),
      alive_(std::make_shared<Alive>()) {}

// Defaulted here and not in the header, which only declares IRPCParser; deleting _rcpParser needs
// the full type.
ClientNetworking::~ClientNetworking() = default;

std::string ClientNetworking::sendRequest(std::string_view method, const std::vector<engine::Json>& param,
                                          ResponseAction response, ResponseErrorAction error) {
  std::string id = engine::NewGuid();
  // Both entries go in before the post, so a completion that comes while sendToServer still runs
  // already finds them.
  actions[id] = std::move(response);
  errors[id] = std::move(error);
  // sendToServer receives only the text, so the id reaches it through this member. The completion
  // keeps its own copy, and clearing the member afterwards lets later notifications and responses
  // go out without an id.
  sendingId_ = id;
  sendToServer(_rcpParser->formatRequest(method, id, param));
  sendingId_.clear();
  return id;
}

void ClientNetworking::sendNotification(std::string_view method, const engine::Json& param) {
  sendToServer(_rcpParser->formatNotification(method, param.is_null() ? engine::Json::object() : param));
}

void ClientNetworking::sendResponse(std::string_view idAction, const engine::Json& result) {
  sendToServer(_rcpParser->formatResponse(idAction, result));
}

void ClientNetworking::sendResponseError(std::string_view idAction, const engine::Json& data, const std::exception& e) {
  sendToServer(_rcpParser->formatResponseError(idAction, data, e));
}

void ClientNetworking::sendToServer(std::string json) {
  // The weak pointer expires together with this object. The completion tests it before touching
  // any member, so one that arrives after destruction does nothing.
  std::weak_ptr<Alive> alive = alive_;
  http_.Post(url_, std::move(json), [this, alive, requestId = sendingId_](const services::HttpResult& result) {
    if (alive.expired()) return;
    OnRequestFinished(requestId, result);
  });
}

// Checks in stages: no response, a status outside 200 to 299, then a body that does not answer the
// request. The first that applies fails the request, so a 404 is settled without its body being
// read.
void ClientNetworking::OnRequestFinished(const std::string& requestId, const services::HttpResult& response) {
  auto& events = core::GlobalEventManager::Get();
  TransportState& state = engine::ClientStatic<TransportState>();
  if (!response.hasResponse) {
    FailUnanswered(requestId, "got no HTTP response: " + response.error);
    PublishFinished();
    return;
  }
  if (response.status < 200 || response.status >= 300) {
    FailUnanswered(requestId, "was answered HTTP " + std::to_string(response.status));
    PublishFinished();
    return;
  }
  // Texts sent without an id skip this check, since no caller waits for their answer.
  if (!requestId.empty() && !IsReplyTo(ReadRpcText(response.body), requestId)) {
    FailUnanswered(requestId, "was answered with a body that is no JSON-RPC reply to it");
    PublishFinished();
    return;
  }
  events.GetEvent<OnServerRequestCompleteEvent>().Publish();
  // Stays true when a callback throws: the reply did arrive, so it still counts towards recovery.
  bool handled = true;
  try {
    handled = onMessageReceived(response.body);
  } catch (const std::exception& e) {
    engine::Log::Exception(e);  // a caller's callback failed; the transport state goes on
  }
  // A dropped reply proves little about the server: recovery waits for a handled one.
  if (handled && state.isRequestError) {
    // Cleared before publishing, so a subscriber that asks IsRequestError already sees the link as
    // working.
    state.isRequestError = false;
    events.GetEvent<OnServerConnectionFixed>().Publish();
  }
  PublishFinished();
}

void ClientNetworking::PublishFinished() {
  // args lives only for this call, so subscribers must not keep the pointer.
  core::OnRequestFinishedEventArgs args(IsRequestError());
  core::GlobalEventManager::Get().GetEvent<core::OnRequestFinishedEvent>().Publish(&args);
}

bool ClientNetworking::onMessageReceived(std::string_view message) {
  const engine::Json reply = ReadRpcText(message);
  if (!reply.is_object()) {
    engine::Log::Warning("Server reply dropped: not a JSON object");
    return false;
  }
  // A reply without an id is looked up under the empty string, which matches no entry because
  // sendRequest stores under new GUIDs.
  const std::string id = reply.contains("id") ? RpcIdText(reply["id"]) : std::string();

  if (reply.contains("error")) {
    engine::Log::Info("Error");
    auto found = errors.find(id);
    if (found == errors.end()) return false;
    // Error replies are settled here without the parser, and the success callback is discarded
    // with the error callback. A code inside the reply is not passed as the argument; the caller
    // reads it from the reply itself.
    ResponseErrorAction error = std::move(found->second);
    errors.erase(found);
    actions.erase(id);
    if (error) error(0, reply);
    return true;
  }

  auto action = actions.find(id);
  auto error = errors.find(id);
  if (action == actions.end() || error == errors.end()) {
    engine::Log::Warning("Server reply dropped: no pending request has the id \"" + id + "\"");
    return false;
  }
  // Decided before the parser runs, by the same test HandleMessage applies to a result: if it
  // cannot take an "id", the parser drops it and this returns false.
  const bool handled = reply.contains("result")
                           ? reply["result"].is_object() && !reply["result"].contains("id")
                           : reply.contains("method");
  // Taken out first, so a callback that fails or sends again finds the tables consistent.
  ResponseAction response = std::move(action->second);
  ResponseErrorAction responseError = std::move(error->second);
  actions.erase(action);
  errors.erase(error);

  // These two hooks serve a message that is itself a request from the server. The answer is posted
  // first, and the caller's callback runs after it.
  const SuccessRequest onSuccessRequest = [this, &response](const engine::Json& result, const std::string& actionId) {
    sendResponse(actionId, result);
    if (response) response(result);
  };
  const ErrorRequest onErrorRequest = [this, &responseError, &reply](const std::string& actionId,
                                                                      const engine::Json& data,
                                                                      const std::exception& e) {
    sendResponseError(actionId, data, e);
    if (responseError) responseError(0, reply);
  };
  _rcpParser->HandleMessage(message, onSuccessRequest, onErrorRequest, response, responseError);
  return handled;
}

void ClientNetworking::SetNewUrl(std::string url) {
  engine::Log::Info("set new url: " + url);
  url_ = std::move(url);
}

bool ClientNetworking::IsRequestError() { return engine::ClientStatic<TransportState>().isRequestError; }

void ClientNetworking::SetUseAlternateSSLDefaultValue(bool val) { http_.SetUseAlternateSSLDefaultValue(val); }

void ClientNetworking::FailUnanswered(const std::string& requestId, const std::string& why) {
  engine::ClientStatic<TransportState>().isRequestError = true;
  engine::Log::Error("Request " + (requestId.empty() ? std::string("without an id") : requestId) + " " + why);
  core::GlobalEventManager::Get().GetEvent<OnServerRequestErrorEvent>().Publish(0);
  // Without an id there is no caller to tell, so only the flag, the log and the event apply.
  if (requestId.empty()) return;
  actions.erase(requestId);
  auto found = errors.find(requestId);
  if (found == errors.end()) return;
  // Moved out and erased before the call, so a callback that sends again does not disturb the
  // entry in use.
  ResponseErrorAction error = std::move(found->second);
  errors.erase(found);
  if (!error) return;
  // Shaped like a server's error reply, so callbacks read one format. After a 503 the caller gets
  // code -1 and a reply whose error holds code -1 and the message "was answered HTTP 503".
  engine::Json reply = engine::Json::object();
  reply["jsonrpc"] = "2.0";
  reply["id"] = requestId;
  reply["error"] = engine::Json{{"code", kNoReply}, {"message", why}};
  // Caught here so that OnRequestFinished still goes on to PublishFinished.
  try {
    error(kNoReply, reply);
  } catch (const std::exception& e) {
    engine::Log::Exception(e);
  }
}

}  // namespace backend
