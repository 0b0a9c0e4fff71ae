#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Json.h"
#include "server/GameServerOptions.h"

namespace engine {
class Context;
}
namespace server {
class GameServer;
class HttpListener;
}  // namespace server

namespace testing_support {

// A game server in front of a real one: the methods a test scripts get its answers, and are
// recorded with their parameters as they arrived; every other call goes on to the real server.
class ScriptedGameServer {
 public:
  explicit ScriptedGameServer(server::GameServer& real);
  ~ScriptedGameServer();

  // Points the client's game server address at this one; call after LocalGameServer::Connect.
  void Connect(engine::Context& client);

  // Every later call of method gets result as its JSON-RPC "result".
  void AnswerResult(const std::string& method, engine::Json result);
  // Every later call of method gets a JSON-RPC error reply.
  void AnswerError(const std::string& method, int code, const std::string& message);
  // The next passes calls of method go on to the real server, recorded; every later one gets the
  // error reply.
  void AnswerErrorAfter(const std::string& method, int passes, int code, const std::string& message);
  void Forget(const std::string& method);
  // Later calls of method are recorded and go on to the real server.
  void Watch(const std::string& method);

  struct Call {
    std::string method;
    engine::Json params;
  };
  // The scripted and watched calls so far, in arrival order.
  std::vector<Call> Calls() const;

 private:
  std::string Handle(const std::string& body, int& status);

  server::GameServer& real_;
  server::GameServerOptions options_;
  std::unique_ptr<server::HttpListener> listener_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, engine::Json> answers_;  // {"result": ...} or {"error": ...}
  std::vector<Call> calls_;
  std::set<std::string> watched_;
  std::map<std::string, std::pair<int, engine::Json>> laterAnswers_;  // passes left, answer
};

}  // namespace testing_support
