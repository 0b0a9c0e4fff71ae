#pragma once
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "server/GameServerOptions.h"
#include "server/ServerTestControls.h"

namespace httplib {
class Server;
}

namespace server {

class GameServerMethods;
class ServerDatabase;
class ServerDocuments;

// The local game server: JSON-RPC 2.0 over HTTP(S) POST on "/v1" (and "/"), answered on the HTTP
// library's threads; method calls are serialised on one database.
class GameServer {
 public:
  // An HTTP status and its body.
  struct Reply {
    int status;
    std::string body;
  };

  explicit GameServer(GameServerOptions options = {});
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // Loads the documents, opens the database and listens; throws std::runtime_error when any fails.
  void Start();
  void Stop();
  bool running() const;

  int port() const { return port_; }
  // "http(s)://host:port/v1".
  std::string url() const;

  ServerTestControls& testControls() { return testControls_; }
  // Every session becomes invalid, as if each had expired.
  void ExpireSessions();
  // The account a messaging token was given to; for the messaging server.
  std::optional<std::string> AccountForMessagingToken(const std::string& token);

  // One request body in, the HTTP reply out; what the listener does for each POST.
  Reply Handle(const std::string& body);

 private:
  GameServerOptions options_;
  ServerTestControls testControls_;
  std::unique_ptr<ServerDocuments> documents_;
  std::unique_ptr<ServerDatabase> database_;
  std::unique_ptr<GameServerMethods> methods_;
  std::mutex callMutex_;
  std::unique_ptr<httplib::Server> http_;
  std::thread listener_;
  int port_ = 0;
};

}  // namespace server
