/*
 * Runs one chat client against a messaging server started in the test, which knows the token
 * "good" as account 17 and refuses others. Callbacks count connections and disconnections while
 * the world steps.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/Context.h"
#include "server/MessagingServer.h"
#include "src/social/messaging/CentrifugeChatClient.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/TestWorld.h"

namespace {

// A connect the server refuses is a failed attempt: the owner hears a disconnection, no
// connection, and the next attempt's ids continue.
TEST(CentrifugeChatClientTest, ARefusedConnectIsADisconnectionAndIdsCountOn) {
  server::MessagingServer server({.tokenAccount = [](const std::string& token) -> std::optional<std::string> {
    if (token == "good") return "17";
    return std::nullopt;
  }});
  server.Start();
  testing_support::TestWorld world(1);
  // Each step gives up 300 microseconds of real time, so the stepping doesn't race ahead of the
  // server's answers.
  world.AddStepper([](float) { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
  int connects = 0;
  int disconnects = 0;
  auto client = std::make_unique<social::CentrifugeChatClient>();
  world.In(0, [&] {
    testing_support::LoadStore("17");
    client->SetCallbacks({.onConnect = [&] { ++connects; }, .onDisconnect = [&] { ++disconnects; }, .onPrivateMessage = {}});
    client->Connect(server.url(), "forged");
  });
  ASSERT_TRUE(world.RunUntil([&] { return disconnects == 1; }, 5.0));
  EXPECT_EQ(connects, 0);
  // The refused connect used up id 1. Had the counter started over for the second connect, the
  // final count would be 3, not 4.
  EXPECT_EQ(client->messageNum(), 2);
  EXPECT_EQ(client->pendingCount(), 0);

  world.In(0, [&] { client->Connect(server.url(), "good"); });
  ASSERT_TRUE(world.RunUntil([&] { return connects == 1; }, 5.0));
  // connect (2) and the own channel's subscription (3).
  EXPECT_EQ(client->messageNum(), 4);
  EXPECT_EQ(disconnects, 1);
  // Destroys the client in the context it was connected in, not at the end of the scope outside
  // world.In.
  world.In(0, [&] { client.reset(); });
}

}  // namespace
