/*
 * Connects a client through the local servers and checks which addresses end up in its context.
 * With empty settings both addresses point at this machine and a realtime client can really
 * connect; with a game server host given, the addresses are built from the given names. Connect
 * has to run before the addresses are read, and they are read inside the client's context scope.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/Singleton.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/rpc/GameServerAddress.h"
#include "src/scenes/LocalServers.h"
#include "src/social/messaging/MessagingServerAddress.h"
#include "tests/support/TestWorld.h"

namespace {

// With no addresses a client gets an in-process game server and room server.
TEST(LocalServersTest, StartsInProcessServersByDefault) {
  // Declared before the world, so the servers outlive the client that is connected to them.
  scenes::LocalServers servers;
  testing_support::TestWorld world(1);
  engine::Context& ctx = world.client(0);
  servers.Connect(ctx, {});
  engine::ContextScope scope(ctx);
  const std::string url = engine::Singleton<backend::GameServerAddress>::Get().url();
  // A search limited to position 0 is a prefix test; the port after the colon is left open.
  EXPECT_EQ(url.rfind("http://127.0.0.1:", 0), 0u) << url;
  const std::string messaging = engine::Singleton<social::MessagingServerAddress>::Get().url();
  EXPECT_EQ(messaging.rfind("ws://127.0.0.1:", 0), 0u) << messaging;

  realtime::ConnectSettings connect;
  connect.appVersion = "1.0.0";
  connect.nickName = "Guest";
  auto& client = realtime::RealtimeClient::Get();
  client.ConnectUsingSettings(connect);
  EXPECT_TRUE(ctx.RunUntil([&] { return client.connected(); }, 2.0));
}

TEST(LocalServersTest, GivenGameServerHostUsesIt) {
  scenes::LocalServers servers;
  testing_support::TestWorld world(1);
  engine::Context& ctx = world.client(0);
  // An empty messagingHost counts as not given, so its address falls back to game.example, while
  // the test host keeps its own name.
  servers.Connect(ctx, {.gameServerHost = "game.example", .roomServer = "127.0.0.1:5055", .messagingHost = "",
                        .messagingTestHost = "chat-test.example"});
  engine::ContextScope scope(ctx);
  EXPECT_EQ(engine::Singleton<backend::GameServerAddress>::Get().url(), "https://game.example:5443/v1");
  // The messaging server stands beside the game server unless given.
  const auto& messaging = engine::Singleton<social::MessagingServerAddress>::Get();
  EXPECT_EQ(messaging.url(), "ws://game.example:5501/connection/websocket");
  EXPECT_EQ(messaging.urlTest(), "ws://chat-test.example:5501/connection/websocket");
}

}  // namespace
