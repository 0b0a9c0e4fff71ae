/*
 * Brings one client from connection to login inside the constructor and returns when the awaited
 * event fires or 120 seconds of game time pass.
 */
#include "tests/support/ScriptedServerLogin.h"

#include "services/HttpClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "tests/support/BackendScene.h"

namespace testing_support {

ScriptedServerLogin::ScriptedServerLogin() {
  engine::Context& client = world.client(0);
  local.Connect(client);
  scripted.Connect(client);
  engine::ContextScope scope(client);
  services::HttpClient::Get().SetRequestTimeout(400);
  // Subscribed before the scene is built, so that an event published during the build still sets
  // ready_.
  core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Subscribe(this,
                                                                                      &ScriptedServerLogin::Ready);
  BuildBackendScene(client);
  EXPECT_TRUE(world.RunUntil([&] { return ready_; }, 120.0));
}

}  // namespace testing_support
