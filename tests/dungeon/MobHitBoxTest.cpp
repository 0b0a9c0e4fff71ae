#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/dungeon/build/DungeonScene.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/TestWorld.h"

namespace {

// A hero's shot flies at its chest: a mob standing on the floor, a common one or a boss that stands
// lower, is met at that height, and a shot over its head passes.
TEST(MobHitBox, AShotAtAHerosChestMeetsAMobStandingOnTheFloor) {
  testing_support::TestWorld world;
  engine::ContextScope scope(world.client(0));
  testing_support::LoadStore("a");
  engine::PhysicsLayers::Register();
  dungeon::DungeonScene::RegisterTemplates();
  constexpr float kChest = 1.2f;
  for (const char* name : {"SkeletonMob", "GrukBoss"}) {
    SCOPED_TRACE(name);
    const engine::TemplateRef mob = engine::TemplateRegistry::Get().Find(name);
    ASSERT_NE(mob, nullptr);
    engine::GameObject& body = mob->Instantiate(engine::Vector3(0));
    world.Step();
    engine::RaycastHit hit;
    const engine::Vector3 forward(0, 0, 1);
    ASSERT_TRUE(engine::Physics::Raycast(engine::Vector3(0, kChest, -5), forward, hit, 10.0f, engine::Physics::AllLayers,
                                         engine::QueryTriggerInteraction::Ignore));
    EXPECT_EQ(&hit.collider->gameObject(), &body);
    EXPECT_FALSE(engine::Physics::Raycast(engine::Vector3(0, 4.0f, -5), forward, 10.0f, engine::Physics::AllLayers,
                                          engine::QueryTriggerInteraction::Ignore));
    engine::Destroy(body);
    world.Step();
  }
}

}  // namespace
