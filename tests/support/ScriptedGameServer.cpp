/*
 * Puts an HTTP listener on the loopback address in front of a real game server, so that a test can
 * replace the replies to chosen methods. Connect points a client's context at it, and Handle then
 * takes each request body, answers it from the script or passes it unchanged to the real server.
 * The script, the watch list and the recorded calls share one mutex.
 */
#include "tests/support/ScriptedGameServer.h"

#include <utility>

#include "engine/Context.h"
#include "engine/Singleton.h"
#include "server/GameServer.h"
#include "server/HttpListener.h"
#include "src/backend/rpc/GameServerAddress.h"

namespace testing_support {

ScriptedGameServer::ScriptedGameServer(server::GameServer& real) : real_(real) {
  listener_ = std::make_unique<server::HttpListener>(options_, std::size_t{1} << 20, [this](const std::string& body) {
    int status = 200;
    std::string reply = Handle(body, status);
    return server::HttpReply{status, std::move(reply)};
  });
  port_ = listener_->Start();
}

// The listener's callback holds this object's pointer, so it is stopped before the members go.
ScriptedGameServer::~ScriptedGameServer() { listener_->Stop(); }

void ScriptedGameServer::Connect(engine::Context& client) {
  engine::ContextScope scope(client);
  engine::Singleton<backend::GameServerAddress>::Get().SetUrl("http://127.0.0.1:" + std::to_string(port_) + "/v1");
}

void ScriptedGameServer::AnswerResult(const std::string& method, engine::Json result) {
  std::lock_guard lock(mutex_);
  answers_[method] = engine::Json{{"result", std::move(result)}};
}

void ScriptedGameServer::AnswerError(const std::string& method, int code, const std::string& message) {
  std::lock_guard lock(mutex_);
  answers_[method] = engine::Json{{"error", {{"code", code}, {"message", message}}}};
}

void ScriptedGameServer::AnswerErrorAfter(const std::string& method, int passes, int code,
                                          const std::string& message) {
  std::lock_guard lock(mutex_);
  laterAnswers_[method] = {passes, engine::Json{{"error", {{"code", code}, {"message", message}}}}};
}

// Leaves the watch list and the recorded calls as they are.
void ScriptedGameServer::Forget(const std::string& method) {
  std::lock_guard lock(mutex_);
  answers_.erase(method);
  laterAnswers_.erase(method);
}

void ScriptedGameServer::Watch(const std::string& method) {
  std::lock_guard lock(mutex_);
  watched_.insert(method);
}

std::vector<ScriptedGameServer::Call> ScriptedGameServer::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

std::string ScriptedGameServer::Handle(const std::string& body, int& status) {
  // Parsing without exceptions: a malformed body yields no object, so its method name becomes
  // empty.
  const engine::Json request = engine::Json::parse(body, nullptr, false);
  const std::string method = request.is_object() && request.value("method", engine::Json()).is_string()
                                 ? request["method"].get<std::string>()
                                 : "";
  {
    std::lock_guard lock(mutex_);
    const auto later = laterAnswers_.find(method);
    if (later != laterAnswers_.end()) {
      // With passes at 2, two calls count down and are recorded; the third moves the error into
      // answers_, where the lookup below finds it at once. An answer already in answers_ still
      // wins during the countdown.
      if (later->second.first > 0) {
        --later->second.first;
        watched_.insert(method);
      } else {
        answers_[method] = std::move(later->second.second);
        laterAnswers_.erase(later);
      }
    }
    const auto answer = answers_.find(method);
    if (answer != answers_.end()) {
      // A scripted call is recorded even when nobody watches its method.
      calls_.push_back({method, request.value("params", engine::Json())});
      engine::Json reply{{"jsonrpc", "2.0"}, {"id", request["id"]}};
      for (const auto& [member, value] : answer->second.items()) reply[member] = value;
      // The status stays 200 here, for a scripted error too.
      return reply.dump();
    }
    if (watched_.count(method) > 0) calls_.push_back({method, request.value("params", engine::Json())});
  }
  // The lock is already released, so a slow real reply doesn't block scripting or Calls.
  server::HttpReply reply = real_.Handle(body);
  status = reply.status;
  return std::move(reply.body);
}

}  // namespace testing_support
