/*
 * Wires one client to its game, messaging and room servers. For each it prefers a given address,
 * then a server this object already runs, and only then starts a new one. The game server is
 * settled first, because an in-process messaging server uses its accounts.
 */
#include "src/scenes/LocalServers.h"

#include "engine/Context.h"
#include "engine/Singleton.h"
#include "realtime/EnetClientTransport.h"
#include "realtime/LoopbackNetwork.h"
#include "realtime/RealtimeClient.h"
#include "server/GameServer.h"
#include "server/MessagingServer.h"
#include "server/WallClock.h"
#include "src/backend/rpc/GameServerAddress.h"
#include "src/core/time/DeviceClock.h"
#include "src/social/messaging/MessagingServerAddress.h"

namespace scenes {

LocalServers::LocalServers() = default;

// Defined here, where the server types are complete, because the header only forward-declares them
// and unique_ptr needs the full type to delete one.
LocalServers::~LocalServers() = default;

void LocalServers::Connect(engine::Context& context, const ServerSettings& settings) {
  // The singletons and the realtime client below are looked up in the current context, so this
  // must come first.
  engine::ContextScope scope(context);
  if (!settings.gameServerHost.empty()) {
    engine::Singleton<backend::GameServerAddress>::Get().SetHost(settings.gameServerHost);
  } else if (gameServer_) {
    engine::Singleton<backend::GameServerAddress>::Get().SetUrl(gameServer_->url());
  } else {
    server::GameServerOptions options;
    // Progress kept beside the device's settings, so a restart finds the same account.
    options.database = (context.options().dataFolder / "local-game-server.db").string();
    options.documentsFolder = settings.documentsFolder;
    if (settings.clockStart != 0) {
      // With a start of 1000 and a wall clock at 400 the shift is 600. It is kept in a member
      // because later clients skip this branch but need the same shift for their device clocks.
      clockShiftSeconds_ = static_cast<double>(settings.clockStart) - server::WallSeconds(options);
      options.clockShiftSeconds = clockShiftSeconds_;
    }
    gameServer_ = std::make_unique<server::GameServer>(options);
    gameServer_->Start();
    engine::Singleton<backend::GameServerAddress>::Get().SetUrl(gameServer_->url());
  }
  if (gameServer_) engine::Singleton<core::DeviceClock>::Get().set_shift(engine::TimeSpan::FromSeconds(clockShiftSeconds_));

  auto& messaging = engine::Singleton<social::MessagingServerAddress>::Get();
  const std::string messagingHost = settings.messagingHost.empty() ? settings.gameServerHost : settings.messagingHost;
  if (!messagingHost.empty()) {
    messaging.SetHosts(messagingHost, settings.messagingTestHost);
  } else if (messagingServer_) {
    messaging.SetUrl(messagingServer_->url());
  } else {
    // gameServer_ can't be null here: an empty messagingHost means gameServerHost was empty too,
    // so one was found or started above.
    messagingServer_ = std::make_unique<server::MessagingServer>(gameServer_->messagingAccounts());
    messagingServer_->Start();
    messaging.SetUrl(messagingServer_->url());
  }

  if (!settings.roomServer.empty()) {
    // Copied for the factory, which can run after settings is gone.
    const std::string address = settings.roomServer;
    realtime::RealtimeClient::Get().SetTransportFactory(
        [address](const realtime::ConnectSettings&) { return realtime::EnetClientTransport::Open(address); });
  } else {
    if (!roomNetwork_) {
      roomNetwork_ = std::make_unique<realtime::LoopbackNetwork>();
      roomNetwork_->ServeIn(context);
    }
    realtime::LoopbackNetwork* network = roomNetwork_.get();
    realtime::RealtimeClient::Get().SetTransportFactory(
        [network](const realtime::ConnectSettings&) { return network->Connect(); });
  }
}

}  // namespace scenes
