#include "tests/support/LocalGameServer.h"

#include "engine/Context.h"
#include "engine/Singleton.h"
#include "services/HttpClient.h"
#include "src/backend/rpc/GameServerAddress.h"

namespace testing_support {

LocalGameServer::LocalGameServer(server::GameServerOptions options) : server_(std::move(options)) {
  server_.Start();
}

LocalGameServer::~LocalGameServer() { server_.Stop(); }

void LocalGameServer::Connect(engine::Context& client) {
  engine::ContextScope scope(client);
  engine::Singleton<backend::GameServerAddress>::Get().SetUrl(server_.url());
  services::HttpClient::Get().SetPollWait(2);
}

}  // namespace testing_support
