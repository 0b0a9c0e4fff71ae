/*
 * Prepares two clients for tests of mobs that shoot, and reads back the projectiles each client
 * sees. A test first registers a mob kind with its skills, then has client 0 create one, and from
 * then on names that caster by its network view id. Projectiles are matched to their caster
 * through the owner's view id, so several casters can fire at once without mixing their results.
 */
#include "tests/mobskills/CastFixture.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobs/MobController.h"
#include "src/mobs/PoolBridge.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/skills/projectiles/Projectile.h"

namespace mobskills_tests {

CastFixture::CastFixture() {
  for (int i = 0; i < 2; ++i) {
    In(i, [] {
      engine::TemplateRegistry::Get().Register(
          "Bolt", [](engine::GameObject& go) { go.AddComponent<skills::Projectile>().SetFlight(1.0f, 4.0f, 0.1f); });
      engine::GameObject::Create("PoolBridge").AddComponent<mobs::PoolBridge>();
    });
  }
}

// The callback runs last, so the skills it adds can find the stats, controller and health already
// in place. It is captured by value because the registry keeps the lambda after this call has
// returned.
void CastFixture::Caster(const char* kind, std::function<void(engine::GameObject&)> skills) {
  for (int i = 0; i < 2; ++i) {
    In(i, [&] {
      engine::TemplateRegistry::Get().Register(kind, [skills](engine::GameObject& go) {
        go.AddComponent<player::PlayerParams>();
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<mobs::MobController>().SetProjectile("Bolt");
        go.AddComponent<player::MobHealth>();
        skills(go);
      });
    });
  }
}

std::int32_t CastFixture::SpawnCaster(engine::ValueArray data, const char* kind) {
  const std::int32_t id = In(0, [&] {
    engine::GameObject* go = room.client(0).InstantiateSceneObject(kind, engine::Vector3(0), engine::Quaternion(1, 0, 0, 0),
                                                                    std::move(data));
    return go->GetComponent<realtime::NetworkView>()->viewID();
  });
  // Waits so that the id is usable on both clients on return. EXPECT is used because ASSERT cannot
  // return from a function with a result.
  EXPECT_TRUE(room.RunUntil([&] { return room.client(1).FindView(id) != nullptr; }));
  return id;
}

// The client must already hold this view, as it does after SpawnCaster; the lookup is not checked
// for null.
mobs::MobController& CastFixture::Caster(int client, std::int32_t id) {
  return *In(client, [&] { return room.client(client).FindView(id)->GetComponent<mobs::MobController>(); });
}

std::vector<std::int32_t> CastFixture::Flying(int client, std::int32_t caster) {
  return In(client, [&] {
    // Duplicates stay: two shots under one id are a fault.
    std::vector<std::int32_t> ids;
    for (skills::Projectile* p : engine::FindObjectsOfType<skills::Projectile>()) {
      // Projectiles that are not running, or that have no owner, are passed over.
      if (p->isRunning() && p->owner() && p->owner()->viewID() == caster) ids.push_back(p->ID());
    }
    std::sort(ids.begin(), ids.end());
    return ids;
  });
}

std::map<std::int32_t, Flight> CastFixture::Flights(int client, std::int32_t caster) {
  return In(client, [&] {
    std::map<std::int32_t, Flight> seen;
    for (skills::Projectile* p : engine::FindObjectsOfType<skills::Projectile>()) {
      if (!p->isRunning() || !p->owner() || p->owner()->viewID() != caster) continue;
      // Keyed by id, so two shots under one id share an entry; Flying is the one that reveals
      // duplicates.
      Flight& flight = seen[p->ID()];
      // Brings the angle into 0 to 360: -90 becomes 270, and 360 becomes 0.
      flight.yaw = std::fmod(engine::Quat::EulerAngles(p->transform().rotation()).y + 360.0f, 360.0f);
      flight.lifetimeOffset = p->lifetTimeOffset();
      flight.velocityOffset = p->velocityOffset();
      flight.damage = p->hitDamage();
      flight.start = p->startPosition();
    }
    return seen;
  });
}

}  // namespace mobskills_tests
