/*
 * Exercises object pooling through the static calls of PoolsManager and directly on a Pool. Inst
 * finds or makes the pool named after a template and hands out an object, and Despawn returns it
 * at once or after a delay. The Heard component logs the messages an object receives, so the tests
 * can check their order against the active state. The fixture supplies a current context, a
 * started manager and a copy of the log messages. Other tests cover parked objects, lookup by id,
 * timed return and particle handling.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "src/core/pools/DespawnIn.h"
#include "src/core/pools/Pool.h"
#include "src/core/pools/PoolsManager.h"
#include "src/core/pools/PrefabsManager.h"

namespace {

using core::PoolsManager;

// Records the pool messages it hears.
class Heard : public engine::Component {
 public:
  // Binds the handlers by name; the pool knows nothing of this class, so its messages can only
  // arrive through these names.
  static void BindMethods(engine::MethodTable& t) {
    t.Method("OnSpawn", &Heard::OnSpawn);
    t.Method("OnDespawned", &Heard::OnDespawned);
  }
  void OnSpawn() { calls.push_back("OnSpawn"); }
  // Stores the active state at the moment of the call, which lets a test prove that the message
  // came before the object was switched off.
  void OnDespawned() { calls.push_back(std::string("OnDespawned:") + (gameObject().activeSelf() ? "active" : "inactive")); }
  std::vector<std::string> calls;
};

class PoolsManagerTest : public ::testing::Test {
 protected:
  // The members are already built when this body runs, so the context is current for the manager.
  // Get comes before Step so that the manager exists when the frame runs.
  PoolsManagerTest() {
    logId = engine::Log::AddListener([this](const engine::LogMessage& m) { logs.emplace_back(m.message); });
    PoolsManager::Get();
    context.Step(1.0f / 60.0f);  // the manager has started, as in a loaded scene
  }
  // The listener captures this, so it has to go before the logs vector is destroyed.
  ~PoolsManagerTest() override { engine::Log::RemoveListener(logId); }

  engine::Context context;
  // Declared after the context, so it is destroyed first and never refers to a context that is
  // gone.
  engine::ContextScope scope{context};
  engine::TemplateRef bolt = std::make_shared<engine::Template>(
      "Bolt", [](engine::GameObject& go) { go.AddComponent<Heard>(); });
  std::vector<std::string> logs;
  std::uint64_t logId;
};

TEST_F(PoolsManagerTest, FirstInstMakesAPoolOfOneAndTheSecondGrowsByOne) {
  engine::GameObject* first = PoolsManager::Inst(bolt, engine::Vector3(1, 2, 3), engine::Quaternion(1, 0, 0, 0));
  ASSERT_NE(first, nullptr);
  core::Pool* pool = PoolsManager::Get().Item("Bolt");
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->totalCount(), 1);
  EXPECT_EQ(first->name(), "Bolt");
  EXPECT_EQ(first->transform().position(), engine::Vector3(1, 2, 3));
  EXPECT_EQ(first->GetComponent<Heard>()->calls, std::vector<std::string>{"OnSpawn"});

  engine::GameObject* second = PoolsManager::Inst(bolt, engine::Vector3(0), engine::Quaternion(1, 0, 0, 0));
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(pool->totalCount(), 2);
  EXPECT_EQ(pool->spawnedCount(), 2);
  // Exactly one message means that the first Inst, which made the pool, logged no growth and only
  // the second did.
  EXPECT_EQ(std::count(logs.begin(), logs.end(), "New object of Boltadded"), 1);
  EXPECT_EQ(PoolsManager::Get().pools().size(), 1u);
}

TEST_F(PoolsManagerTest, DespawnSendsMessagesBeforeTheObjectIsFreeAndReusesIt) {
  engine::GameObject* object = PoolsManager::Inst(bolt, engine::Vector3(0), engine::Quaternion(1, 0, 0, 0));
  PoolsManager::Despawn(object);
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(object->GetComponent<Heard>()->calls, (std::vector<std::string>{"OnSpawn", "OnDespawned:active"}));
  // Getting the same pointer back shows that the free object was reused instead of a second one
  // being made.
  EXPECT_EQ(PoolsManager::Inst(bolt, engine::Vector3(0), engine::Quaternion(1, 0, 0, 0)), object);
  EXPECT_TRUE(object->activeSelf());
}

TEST_F(PoolsManagerTest, DelayedDespawnWaitsItsGameTime) {
  engine::GameObject* object = PoolsManager::Inst(bolt, engine::Vector3(0), engine::Quaternion(1, 0, 0, 0));
  core::Pool* pool = PoolsManager::Get().Item("Bolt");
  PoolsManager::Despawn(object, 2.0f);
  // The two runs stop on either side of the 2 second delay: 1.9 is too early, and 1.9 + 0.2 = 2.1
  // is past it.
  context.RunFor(1.9);
  EXPECT_TRUE(object->activeSelf());
  EXPECT_EQ(pool->spawnedCount(), 1);
  context.RunFor(0.2);
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(pool->leftCount(), 1);
}

TEST_F(PoolsManagerTest, MoveModeParksFreeObjectsActiveAtTheRoot) {
  auto pool = PoolsManager::CreatePool(bolt);
  // The settings are made before Initialize so that the pool starts with them. Growth has to be
  // allowed for the second Spawn below to succeed.
  pool->mode = core::DespawnMode::Move;
  pool->allowGrowth = true;
  pool->Initialize();
  engine::GameObject& parent = engine::GameObject::Create("Parent");
  engine::GameObject* a = pool->Spawn(engine::Vector3(5), engine::Quaternion(1, 0, 0, 0));
  engine::GameObject* b = pool->Spawn(engine::Vector3(5), engine::Quaternion(1, 0, 0, 0));  // grown
  ASSERT_TRUE(a && b);
  // Gives one object a foreign parent, so the check for a null parent proves that despawning
  // detaches it.
  a->transform().SetParent(&parent.transform());
  pool->DespawnAll();
  for (engine::GameObject* o : {a, b}) {
    EXPECT_TRUE(o->activeSelf());
    EXPECT_EQ(o->transform().position(), engine::Vector3(-100, -100, -100));
    EXPECT_EQ(o->transform().parent(), nullptr);
  }
  EXPECT_EQ(pool->leftCount(), 2);
}

TEST_F(PoolsManagerTest, InstByIdResolvesThroughTheRegistryOrMakesNothing) {
  EXPECT_EQ(PoolsManager::Inst("Nowhere", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0)), nullptr);
  // A failed lookup must not leave an empty pool behind under the unknown id.
  EXPECT_TRUE(PoolsManager::Get().pools().empty());

  // Both templates have the same name and sit in different lists, so the tag is the only way to
  // tell which one was resolved. The expected tag shows that mobs win over projectiles.
  auto mob = std::make_shared<engine::Template>("Twin", [](engine::GameObject& go) { go.set_tag("mob"); });
  auto projectile = std::make_shared<engine::Template>("Twin", [](engine::GameObject& go) { go.set_tag("proj"); });
  const engine::Template registry("Prefabs", [&](engine::GameObject& go) {
    core::PrefabsLists lists;
    lists.mobs = {mob};
    lists.projectiles = {projectile};
    go.AddComponent<core::PrefabsManager>().set_prefabsLists(lists);
  });
  // Puts the registry object in the world; the lookup by id that follows needs it there.
  registry.Instantiate();
  engine::GameObject* twin = PoolsManager::Inst("Twin", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0));
  ASSERT_NE(twin, nullptr);
  EXPECT_EQ(twin->tag(), "mob");
  EXPECT_NE(PoolsManager::Get().Item("Twin"), nullptr);
}

TEST_F(PoolsManagerTest, DespawnInGivesItsObjectBack) {
  auto fx = std::make_shared<engine::Template>("Fx", [](engine::GameObject& go) { go.AddComponent<core::DespawnIn>().set_time(0.5f); });
  engine::GameObject* object = PoolsManager::Inst(fx, engine::Vector3(0), engine::Quaternion(1, 0, 0, 0));
  // Runs 0.1 seconds past the 0.5 second lifetime, with no call to Despawn from the test.
  context.RunFor(0.6);
  EXPECT_FALSE(object->activeSelf());
}

}  // namespace

TEST_F(PoolsManagerTest, ParticlePoolsPlayOnSpawnAndStopOnDespawn) {
  engine::TemplateRef spark = std::make_shared<engine::Template>(
      "Spark", [](engine::GameObject& go) { go.AddComponent<engine::ParticleSystem>(); });
  auto pool = PoolsManager::CreatePool(spark);
  // The two flags are combined as bits, and each is checked below by whether the particle system
  // is playing after Spawn and after Despawn.
  pool->particleSystemHandling = core::playOnSpawn | core::stopOnDespawn;
  pool->Initialize();
  EXPECT_TRUE(pool->Particles);
  EXPECT_EQ(pool->Type(), core::PoolType::Particles);
  engine::GameObject* object = pool->Spawn(engine::Vector3(0), engine::Quaternion(1, 0, 0, 0));
  ASSERT_NE(object, nullptr);
  auto* particles = object->GetComponent<engine::ParticleSystem>();
  EXPECT_TRUE(particles->isPlaying());
  pool->Despawn(*object);
  EXPECT_FALSE(particles->isPlaying());
  // The Bolt template has no ParticleSystem, so its pool must not be marked as a particle pool.
  EXPECT_FALSE(PoolsManager::CreatePool(bolt)->Particles);
}
