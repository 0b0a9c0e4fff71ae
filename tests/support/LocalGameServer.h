#pragma once
#include <memory>

#include "server/GameServer.h"
#include "server/MessagingServer.h"

namespace engine {
class Context;
}

namespace testing_support {

// A real game server on a free loopback port, with an in-memory store, and its messaging server,
// for stepped clients.
class LocalGameServer {
 public:
  explicit LocalGameServer(server::GameServerOptions options = {});
  ~LocalGameServer();

  server::GameServer& server() { return server_; }
  server::MessagingServer& messaging() { return messaging_; }
  // Points the client at these servers, and lets its frames wait a little for the network so
  // stepping does not spin while the server thread works.
  void Connect(engine::Context& client);

 private:
  server::GameServer server_;
  server::MessagingServer messaging_;
};

}  // namespace testing_support
