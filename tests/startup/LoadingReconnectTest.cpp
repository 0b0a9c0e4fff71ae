#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/Context.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "src/backend/rpc/GameServerAddress.h"
#include "src/backend/startup/ServerConnectionEvents.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/scenes/GameScenes.h"
#include "src/scenes/LocalServers.h"
#include "tests/support/TestWorld.h"

namespace {

// While the game server can't be reached the loading scene asks for a reconnect once a second, with
// one reconnect routine at a time however many requests fail.
TEST(LoadingReconnectTest, UnreachableServerIsAskedAgainEverySecond) {
  int reconnects = 0;  // before the world, whose bus counts into it
  scenes::LocalServers servers;
  testing_support::TestWorld world(1);
  world.AddStepper([](float) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
  engine::Context& ctx = world.client(0);
  scenes::RegisterScenes(ctx);
  servers.Connect(ctx, {});
  {
    engine::ContextScope scope(ctx);
    // A loopback port nobody listens on: every request fails in transport.
    engine::Singleton<backend::GameServerAddress>::Get().SetUrl("http://127.0.0.1:1/v1");
    core::GlobalEventManager::Get().GetEvent<backend::OnTryDataServerReconnectEvent>().Subscribe(
        backend::OnTryDataServerReconnectEvent::Handler::Bind(&reconnects, [count = &reconnects] { ++*count; }));
    ctx.scenes().LoadScene(0);
  }
  ASSERT_TRUE(world.RunUntil([&] { return reconnects > 0; }, 10.0));
  world.RunFor(3.0);
  EXPECT_GE(reconnects, 3);
  EXPECT_LE(reconnects, 5);
  engine::ContextScope scope(ctx);
  EXPECT_EQ(ctx.scenes().GetActiveScene().name, "LoadingScene");
}

}  // namespace
