/*
 * Checks which of two chat server addresses the manager picks when it connects. Each case supplies
 * an A/B configuration and optionally a test login, builds the backend components on one object,
 * connects and reads the chosen address back. Either source is enough to select the test server,
 * and a missing or malformed configuration falls back to the main one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "src/backend/abtests/ABTestManager.h"
#include "src/backend/services/AdsEvents.h"
#include "src/backend/startup/LoginController.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/social/messaging/CentrifugeManager.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Json;

// The test server is taken for a test login or when the A/B configuration asks for it.
TEST(CentrifugeAddressTest, TheTestAddressFollowsTheLoginsFlagAndTheABConfiguration) {
  struct Case {
    const char* name;
    Json abTests;
    bool testLogin;
    std::string address;
  };
  const std::vector<Case> cases{
      {"no centrifugeConfig", Json{{"abTestChest", 0}}, false, "ws://main"},
      {"useTestServer 0", Json{{"centrifugeConfig", {{"useTestServer", 0}}}}, false, "ws://main"},
      {"useTestServer 1", Json{{"centrifugeConfig", {{"useTestServer", 1}}}}, false, "ws://test"},
      {"centrifugeConfig no object", Json{{"centrifugeConfig", 1}}, false, "ws://main"},
      {"test login", Json{{"abTestChest", 0}}, true, "ws://test"},
  };
  for (const Case& c : cases) {
    // A new world for each case keeps a login or configuration from an earlier case out of the
    // next.
    testing_support::TestWorld world(1);
    engine::ContextScope scope(world.client(0));
    testing_support::LoadStore("a");
    engine::GameObject& root = engine::GameObject::Create("Backend");
    root.AddComponent<backend::ABTestManager>();
    backend::ABTestManager::SetTestsConfigs(c.abTests);
    core::GlobalEventManager::Get().GetEvent<backend::OnAppLovinInitializedEvent>().Publish();
    // The test login needs no configuration flag: its case has no centrifugeConfig and still
    // expects the test address.
    if (c.testLogin) root.AddComponent<backend::LoginController>().SetUrls("", "", true);
    auto& manager = root.AddComponent<social::CentrifugeManager>();
    manager.SetAddresses("ws://main", "ws://test");
    // The configuration, the login and both addresses are in place before connecting, and the
    // address is read after it.
    manager.ConnectToChat();
    EXPECT_EQ(manager.chatAddress(), c.address) << c.name;
  }
}

}  // namespace
