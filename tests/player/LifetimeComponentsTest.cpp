/*
 * Checks on two clients that objects with a limited life go away on time: a networked one from
 * both clients, a local one back to its pool. The fixture registers the same templates on each
 * client, and the end callback counts in ended under the client on which it ran.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/pools/PoolsManager.h"
#include "src/skills/attackobjects/DespawnAfterTime.h"
#include "src/skills/attackobjects/DestroyAfterTime.h"
#include "tests/player/SkillFixture.h"

namespace player_tests {
namespace {

class LifetimeComponents : public SkillFixture {
 protected:
  LifetimeComponents() {
    for (int i = 0; i < 2; ++i) {
      In(i, [&, i] {
        for (bool local : {false, true}) {
          // i and local are copied because the builder runs later, when these loops are over.
          engine::TemplateRegistry::Get().Register(local ? "LocalZone" : "Zone", [this, i, local](engine::GameObject& go) {
            auto& lifetime = go.AddComponent<skills::DestroyAfterTime>();
            lifetime.SetDestroyTime(1.0f);
            lifetime.SetLocalControl(local);
            lifetime.SetOnDestroy([this, i] { ++ended[i]; });
          });
        }
        engine::TemplateRegistry::Get().Register("Flash", [](engine::GameObject& go) { go.AddComponent<skills::DespawnAfterTime>(); });
      });
    }
  }
  std::array<int, 2> ended{0, 0};
};

TEST_F(LifetimeComponents, ANetworkedObjectEndsOnItsOwnersClientAndLeavesEveryClient) {
  std::int32_t id = 0;
  In(0, [&] {
    id = room.client(0).InstantiateSceneObject("Zone", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0))
             ->GetComponent<realtime::NetworkView>()
             ->viewID();
  });
  ASSERT_TRUE(room.RunUntil([&] { return room.client(1).FindView(id) != nullptr; }));
  Wait(0.7);
  EXPECT_NE(room.client(0).FindView(id), nullptr);
  ASSERT_TRUE(room.RunUntil([&] { return room.client(0).FindView(id) == nullptr && room.client(1).FindView(id) == nullptr; }));
  // Client 0 created the object, so its callback ran there once and not on client 1, though both
  // lost the object.
  EXPECT_EQ(ended, (std::array<int, 2>{1, 0}));
}

TEST_F(LifetimeComponents, LocalObjectsGoBackToTheirPoolsAfterTheirTime) {
  struct Case {
    const char* name;
    double before;
    double after;
  };
  for (const Case c : {Case{"LocalZone", 0.9, 0.2}, Case{"Flash", 2.9, 0.2}}) {
    SCOPED_TRACE(c.name);
    // Flash sets no time of its own; it has to last past 2.9 s and be gone by 3.1 s.
    engine::GameObject* go = In(1, [&] { return core::PoolsManager::Inst(c.name, engine::Vector3(0), engine::Quaternion(1, 0, 0, 0)); });
    Wait(c.before);
    EXPECT_TRUE(In(1, [&] { return go->activeSelf(); }));
    Wait(c.after);
    EXPECT_FALSE(In(1, [&] { return go->activeSelf(); }));
  }
  // The one end on client 1 is LocalZone's; Flash registers no callback.
  EXPECT_EQ(ended, (std::array<int, 2>{0, 1}));
}

}  // namespace
}  // namespace player_tests
