/*
 * Builds the server's parts in order of dependence and runs them behind one listener. Each request
 * body passes from the listener through Handle to the endpoint, which was built on the methods,
 * and they on the database and documents. A set listener_ is what counts as running: Stop clears
 * it but leaves the other parts in place, and the next Start replaces them.
 */
#include "server/GameServer.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "server/DescriptorLimit.h"
#include "server/GameServerMethods.h"
#include "server/HttpListener.h"
#include "server/RpcEndpoint.h"
#include "server/ServerDatabase.h"
#include "server/ServerDocuments.h"
#include "server/WallClock.h"

namespace server {

GameServer::GameServer(GameServerOptions options) : options_(std::move(options)) {}

GameServer::~GameServer() { Stop(); }

void GameServer::Start() {
  if (listener_) return;
  // Stop leaves the controls stopped, so a restart has to resume them before requests arrive.
  testControls_.Resume();
  // Must precede the listener, which is given options_ with the caps already lowered.
  FitConnectionCaps(options_, RaiseDescriptorLimit());
  const std::filesystem::path folder =
      options_.documentsFolder.empty() ? engine::DataAssets::Root() / "server" : options_.documentsFolder;
  documents_ = std::make_unique<ServerDocuments>(ServerDocuments::Load(folder));
  database_ = std::make_unique<ServerDatabase>(options_.database);
  methods_ = std::make_unique<GameServerMethods>(*database_, *documents_, options_, revocations_);
  endpoint_ = std::make_unique<RpcEndpoint>(*methods_, testControls_);

  auto listener = std::make_unique<HttpListener>(options_, RpcEndpoint::kMaxBodyBytes, [this](const std::string& body) { return Handle(body); });
  port_ = listener->Start();
  // Stored only once listening has succeeded: if Start throws earlier, running() stays false and
  // Start can be called again.
  listener_ = std::move(listener);
  engine::Log::Info("game server listening on " + url());
}

void GameServer::Stop() {
  if (!listener_) return;
  testControls_.Stop();  // wakes held and slow requests so the listener can finish
  listener_->Stop();
  listener_.reset();
}

bool GameServer::running() const { return listener_ != nullptr; }

std::string GameServer::url() const {
  // Takes both files to give https; with just one of them the address says http.
  const bool secure = !options_.certificateFile.empty() && !options_.privateKeyFile.empty();
  return std::string(secure ? "https://" : "http://") + options_.host + ":" + std::to_string(port_) + "/v1";
}

void GameServer::ExpireSessions() {
  database_->EndAllSessions();
}

MessagingAccounts GameServer::messagingAccounts() {
  MessagingAccounts accounts;
  // These callbacks capture this and look up database_ when called, so after a restart they reach
  // the new database.
  accounts.tokenAccount = [this](const std::string& token) {
    // The clock is read on each call. At second 10000 with a token lifetime of 3600, the time
    // passed is 6400.
    return database_->MessagingTokenAccount(token, WallSeconds(options_) - options_.messagingTokenSeconds);
  };
  accounts.keep = [this](const std::string& account, const std::string& sender, const std::string& data) {
    return database_->KeepMessage(account, sender, data, WallSeconds(options_), options_.keptMessagesPerAccount);
  };
  accounts.kept = [this](const std::string& account) {
    return database_->KeptMessages(account, WallSeconds(options_) - options_.keptMessageSeconds);
  };
  accounts.forget = [this](const std::string& account, std::int64_t id) { database_->ForgetMessages(account, id); };
  accounts.onRevoked = [this](MessagingAccounts::RevokedListener listener) { revocations_.Listen(std::move(listener)); };
  return accounts;
}

GameServer::Reply GameServer::Handle(const std::string& body) { return endpoint_->Handle(body); }

}  // namespace server
