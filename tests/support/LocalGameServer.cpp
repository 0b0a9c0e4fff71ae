/*
 * Runs a game server and a messaging server for as long as the object lives, and points clients at
 * their URLs.
 */
#include "tests/support/LocalGameServer.h"

#include "engine/Context.h"
#include "engine/Singleton.h"
#include "services/HttpClient.h"
#include "src/backend/rpc/GameServerAddress.h"
#include "src/social/messaging/MessagingServerAddress.h"

namespace testing_support {

// messaging_ is built from server_'s accounts, so server_ must stay declared first.
LocalGameServer::LocalGameServer(server::GameServerOptions options)
    : server_(std::move(options)),
      messaging_(server_.messagingAccounts()) {
  server_.Start();
  messaging_.Start();
}

// Stops in reverse order of the start.
LocalGameServer::~LocalGameServer() {
  messaging_.Stop();
  server_.Stop();
}

void LocalGameServer::Connect(engine::Context& client) {
  // The addresses are set with this client current, before it logs in.
  engine::ContextScope scope(client);
  engine::Singleton<backend::GameServerAddress>::Get().SetUrl(server_.url());
  engine::Singleton<social::MessagingServerAddress>::Get().SetUrl(messaging_.url());
  services::HttpClient::Get().SetPollWait(2);
}

}  // namespace testing_support
