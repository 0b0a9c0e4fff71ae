#pragma once
#include <memory>
#include <optional>
#include <string>

#include "server/GameServerOptions.h"
#include "server/HttpReply.h"
#include "server/MessagingAccounts.h"
#include "server/ServerTestControls.h"
#include "server/TokenRevocations.h"

namespace server {

class GameServerMethods;
class HttpListener;
class RpcEndpoint;
class ServerDatabase;
class ServerDocuments;

// The local game server: JSON-RPC 2.0 over HTTP(S) POST on "/v1" (and "/"). Calls run on the
// listener's workers at once; the database orders what they do to each account.
class GameServer {
 public:
  using Reply = HttpReply;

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
  // The accounts as the messaging server sees them: tokens, publications kept for accounts that
  // are offline, revoked tokens. Valid from Start; this server outlives the messaging server.
  MessagingAccounts messagingAccounts();

  // One request body in, the HTTP reply out; what the listener does for each POST.
  Reply Handle(const std::string& body);

 private:
  GameServerOptions options_;
  ServerTestControls testControls_;
  TokenRevocations revocations_;
  std::unique_ptr<ServerDocuments> documents_;
  std::unique_ptr<ServerDatabase> database_;
  std::unique_ptr<GameServerMethods> methods_;
  std::unique_ptr<RpcEndpoint> endpoint_;
  std::unique_ptr<HttpListener> listener_;
  int port_ = 0;
};

}  // namespace server
