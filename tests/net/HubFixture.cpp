/*
 * Builds the same hub setup on three clients and gives tests short access to its parts. The
 * constructor creates the objects in each client's own context, and the accessors search that
 * context again on every call, so they return the current object even after a test has destroyed
 * and recreated one.
 */
#include "tests/net/HubFixture.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/net/party/PlayersGroupController.h"
#include "src/net/rooms/CitadelManager.h"
#include "src/net/rooms/GameSearcher.h"
#include "src/social/ui/GroupPanelController.h"
#include "tests/support/PanelLayouts.h"

namespace net_tests {

HubFixture::HubFixture(realtime::LoopbackSettings settings) : NetFixture(settings) {
  for (int i = 0; i < 3; ++i) {
    In(i, [&] {
      // The name is stored before any hub component is created, so that a component reading it on
      // creation finds it.
      backend::NetworkPrefs::SetString("PlayerName", kNames[i]);
      engine::GameObject::Create("Hub").AddComponent<net::CitadelManager>();
      engine::GameObject& searcherObject = engine::GameObject::Create("GameSearcher");
      searcherObject.AddComponent<net::PlayersGroupController>();
      searcherObject.AddComponent<net::GameSearcher>();
      testing_support::InstantiatePanel<social::GroupPanelController>("GroupPanel");
    });
  }
  // One step after all three clients are set up lets the new components start before a test uses
  // them.
  world.Step();
}

// The lookup result is dereferenced at once, so the object must exist in client i's context. A
// test that destroys the hub manager has to create a new one before calling this again.
net::CitadelManager& HubFixture::hub(int i) {
  return *In(i, [] { return engine::FindObjectOfType<net::CitadelManager>(); });
}
net::GameSearcher& HubFixture::searcher(int i) {
  return *In(i, [] { return engine::FindObjectOfType<net::GameSearcher>(); });
}
net::PlayersGroupController& HubFixture::group(int i) {
  return *In(i, [] { return engine::FindObjectOfType<net::PlayersGroupController>(); });
}
social::GroupPanelController& HubFixture::panel(int i) {
  return *In(i, [] { return engine::FindObjectOfType<social::GroupPanelController>(); });
}

void HubFixture::SetName(int i, const std::string& name) {
  In(i, [&] { backend::NetworkPrefs::SetString("PlayerName", name); });
}

void HubFixture::EnterOwnHubRoom(int i) {
  // Room creation completes over later world steps, hence the wait. It ends as soon as the client
  // is in any room, and its outcome is not reported, so callers check the room name themselves.
  In(i, [&] { hub(i).CreatePhotonRoom(); });
  RunUntil([&] { return client(i).inRoom(); });
}

}  // namespace net_tests
