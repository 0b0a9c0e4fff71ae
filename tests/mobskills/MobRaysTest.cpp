/*
 * Runs ray, laser grating and mine skills in a room of two simulated clients, with client 0 as the
 * master, and checks what each client sees. The fixture registers templates on both clients and
 * then spawns a hero for each. A typical test spawns a caster from client 0, starts a skill inside
 * In(0, ...), lets the room run with RunUntil or Wait, and compares health, live objects and the
 * MobsRays or MobsBombs lists. Objects exist once per client, so they are passed around as view
 * ids and looked up again on the client in question. The layout test at LaserGratingLayout needs
 * no room.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Quat.h"
#include "engine/Rng.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/SharedVariable.h"
#include "engine/bt/TreeAsset.h"
#include "engine/effects/LineRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/bots/BotEvents.h"
#include "src/bots/BotsController.h"
#include "src/core/data/DifficultData.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/mobai/MobTasks.h"
#include "src/mobai/attacks/CastBlastRay.h"
#include "src/mobai/attacks/CastSpiderBotRay.h"
#include "src/mobai/throwing/ThrownShell.h"
#include "src/mobs/MobController.h"
#include "src/mobs/MobSkillValues.h"
#include "src/mobs/PoolBridge.h"
#include "src/mobskills/BlastRayController.h"
#include "src/mobskills/BossSkillLaserGrating.h"
#include "src/mobskills/MobCastRay.h"
#include "src/mobskills/MobsBombs.h"
#include "src/mobskills/MobsRays.h"
#include "src/mobskills/SpiderBotMineController.h"
#include "src/mobskills/SpiderBotRayController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PerkType.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/scenes/MobFeatureTemplates.h"
#include "src/scenes/MobRayTemplates.h"
#include "tests/mobskills/BossRoomFixture.h"

namespace mobskills_tests {
namespace {

using engine::Vector3;

// The master's caster fires one blast ray along its facing and marks itself done once the ray is
// over; the spider tree fires the spider bot's ray the same way.
const char* kRayTree = R"({
  "variables": [{"name": "lastTimeCast", "type": "Float", "value": -1}, {"name": "done", "type": "Int", "value": 0}],
  "restartWhenComplete": false,
  "root": {"task": "Sequence", "children": [
    {"task": "IsMaster"},
    {"task": "CastBlastRay", "blastingRay": "BlastRay", "rayDamage": 10, "lastTimeCast": {"shared": "lastTimeCast"}},
    {"task": "SetVariable", "variable": "done", "value": 1}]}})";

// lastTimeCast starts at -1, so a value of 0 or more shows that the cast task has written it. The
// sequence sets done last, so done stays 0 until the cast task has succeeded.
const char* kSpiderTree = R"({
  "variables": [{"name": "lastTimeCast", "type": "Float", "value": -1}, {"name": "done", "type": "Int", "value": 0}],
  "restartWhenComplete": false,
  "root": {"task": "Sequence", "children": [
    {"task": "IsMaster"},
    {"task": "CastSpiderBotRay", "lastTimeCast": {"shared": "lastTimeCast"}},
    {"task": "SetVariable", "variable": "done", "value": 1}]}})";

// The cache is keyed by name alone: a second call with the same name returns the first asset,
// whatever text it brings. A map keeps its elements in place as others are added, so returned
// references stay good for the whole run.
const engine::bt::TreeAsset& Tree(const char* text, const char* name) {
  static std::map<std::string, engine::bt::TreeAsset> assets;
  auto found = assets.find(name);
  if (found == assets.end()) {
    found = assets.emplace(name, engine::DataReader(engine::Json::parse(text), name).As<engine::bt::TreeAsset>()).first;
  }
  return found->second;
}

// The room's boss damage coefficient on the current client, while it lives.
struct BossDamageCoef {
  // Get is const, hence the cast. The reference is taken once, so the destructor restores the same
  // object this constructor changed, whichever client is current by then. The old value has to be
  // saved before it is overwritten.
  explicit BossDamageCoef(float coef) : data(const_cast<core::DifficultData&>(core::DifficultData::Get())) {
    before = data.bossDamageCoef;
    data.bossDamageCoef = coef;
  }
  // Runs at the end of the scope, also when an ASSERT leaves the test early, so the changed
  // coefficient doesn't leak into later checks.
  ~BossDamageCoef() { data.bossDamageCoef = before; }
  core::DifficultData& data;
  float before = 1;
};

// Two clients with a hero each, the mobs' laser objects, and casters that carry the ray skills.
class MobRays : public BossRoomFixture {
 protected:
  // The task types are registered once, before a caster template can parse a tree that names them.
  // Templates and the pool bridge are set up inside In for each client, and the heroes come last,
  // when both clients are ready to build objects.
  MobRays() {
    mobai::MobTasks::Register();
    for (int i = 0; i < 2; ++i) {
      In(i, [] {
        scenes::RegisterMobFeatureTemplates();
        scenes::RegisterMobRayTemplates();
        engine::GameObject::Create("PoolBridge").AddComponent<mobs::PoolBridge>();
        // Builds a template builder. The inner lambda copies tree and onlyBlast because the
        // registry runs it at spawn time, long after this scope has ended.
        const auto caster = [](const char* tree, bool onlyBlast) {
          return [tree, onlyBlast](engine::GameObject& go) {
            go.AddComponent<player::PlayerParams>().maxHp.baseValue = 100;
            go.AddComponent<player::PlayerPerks>();
            go.AddComponent<mobs::MobController>().SetIsNavMeshEnable(false);
            go.AddComponent<player::MobHealth>();
            mobs::MobSkillValues ray;
            ray.skill = "CastRay";
            ray.prefab = "SpiderBotRay";
            ray.damage = 10;
            ray.castDelay = 0;
            ray.castOnlyBlast = onlyBlast;
            ray.castPoint = Vector3(0, 1.8f, 0);
            go.AddComponent<mobskills::MobCastRay>().SetValues(ray);
            mobs::MobSkillValues grating;
            grating.skill = "LaserGrating";
            grating.prefab = "LaserGratingRay";
            grating.damage = 10;
            grating.castsCount = 1;
            grating.lasersDistance = 2;
            grating.chargeTime = 0.5f;
            grating.fadingTime = 0.3f;
            grating.spawnRayDelay = 0.05f;
            go.AddComponent<mobskills::BossSkillLaserGrating>().SetValues(grating);
            // The asset name is picked by comparing pointers, not text, so a tree has to be passed
            // as kRayTree or kSpiderTree itself. With a null tree the caster gets no BehaviourTree
            // and the test calls its skills directly.
            if (tree) go.AddComponent<engine::bt::BehaviourTree>().SetAsset(Tree(tree, tree == kRayTree ? "ray" : "spider"));
          };
        };
        auto& templates = engine::TemplateRegistry::Get();
        templates.Register("Caster", caster(nullptr, false));
        templates.Register("BlastCaster", caster(kRayTree, false));
        templates.Register("SpiderCaster", caster(kSpiderTree, false));
        templates.Register("InstantCaster", caster(nullptr, true));
      });
    }
    // The positions decide who gets hit. Hero 0 stands on the x axis and hero 1 on the z axis, so
    // a ray along +z from the origin crosses hero 1 alone, and one along +x crosses hero 0 alone
    // unless a test moves hero 1.
    heroes[0] = SpawnHero(0, Vector3(3, 0, 0));
    heroes[1] = SpawnHero(1, Vector3(0, 0, 6));
  }

  // Spawns on client 0 and waits until client 1 has the view too, so tests may use the id on
  // either client at once. The check is an EXPECT because ASSERT can't be used in a function that
  // returns a value; after a timeout the id is still returned, and On gives null for it on client
  // 1.
  std::int32_t SpawnCaster(const char* kind, Vector3 at = Vector3(0), engine::ValueArray data = {}) {
    const std::int32_t id = In(0, [&] {
      // The identity rotation faces +z, which is why the rays fired by the trees are expected to
      // end on the z axis.
      return room.client(0)
          .InstantiateSceneObject(kind, at, engine::Quaternion(1, 0, 0, 0), std::move(data))
          ->GetComponent<realtime::NetworkView>()
          ->viewID();
    });
    EXPECT_TRUE(room.RunUntil([&] { return room.client(1).FindView(id) != nullptr; }));
    return id;
  }
  // Gives null both when the view is gone and when it has no such component. Tests use the null to
  // see that an object was destroyed, so they call this again on each poll instead of keeping the
  // pointer.
  template <class T>
  T* On(int client, std::int32_t id) {
    return In(client, [&] {
      realtime::NetworkView* view = room.client(client).FindView(id);
      return view ? view->GetComponent<T>() : nullptr;
    });
  }
  // Read on the owner's client, since that is where a hero's damage is applied. The hero must
  // still exist there, as the pointer is not checked.
  int HeroHealth(int owner) { return On<player::PlayerHealth>(owner, heroes[owner])->health(); }
  // A wall on the walls' layer in both scenes.
  void Wall(Vector3 center, Vector3 size) {
    for (int i = 0; i < 2; ++i) {
      In(i, [&] {
        engine::GameObject& wall = engine::GameObject::Create("Wall");
        wall.set_layer(engine::PhysicsLayers::Walls);
        wall.transform().set_position(center);
        wall.AddComponent<engine::BoxCollider>().set_size(size);
      });
    }
  }
  // Counts active, enabled components only, so an object that still exists but has been switched
  // off is treated as gone.
  template <class T>
  std::vector<T*> Live(int client) {
    return In(client, [] {
      std::vector<T*> found;
      for (T* c : engine::FindObjectsOfType<T>()) {
        if (c->isActiveAndEnabled()) found.push_back(c);
      }
      return found;
    });
  }
  // The variable must exist in the tree. A value that isn't a number reads as -99, which matches
  // none of the values the tests wait for or compare with.
  double TreeNumber(int client, std::int32_t caster, const char* name) {
    return In(client, [&] {
      return On<engine::bt::BehaviourTree>(client, caster)->GetVariable(name)->AsNumber().value_or(-99);
    });
  }
  // Refused calls are counted by the sender's actor number, which is not the client index used
  // elsewhere here.
  std::int32_t Actor(int client) {
    return In(client, [&] { return room.client(client).localPlayer()->actorNumber; });
  }

  // View ids, indexed by the owning client.
  std::int32_t heroes[2] = {0, 0};
};

// With a coefficient of 0.5 and two heroes in the room, a ray damage of 100 becomes 200 for the
// boss. The ordinary mob is asked under the same coefficient and keeps 100, so the increase
// depends on being a boss.
TEST_F(MobRays, ABossBlastRayGrowsWithTheHeroesOnTheBoss) {
  const std::int32_t boss = SpawnCaster("Caster", Vector3(0), {engine::Value(std::int32_t{1}), engine::Value(std::uint8_t{1}),
                                                                engine::Value(std::int32_t{1}), engine::Value(std::uint8_t{3})});
  const std::int32_t mob = SpawnCaster("Caster");
  In(0, [&] {
    const BossDamageCoef coef(0.5f);
    // The flag is set on client 0's copy, so RayDamage has to be asked on client 0 as well, while
    // coef is still in scope.
    room.client(0).FindView(boss)->GetComponent<player::MobHealth>()->SetBoss(true);
    EXPECT_EQ(mobai::CastBlastRay::RayDamage(room.client(0).FindView(boss)->gameObject(), 100), 200);
    EXPECT_EQ(mobai::CastBlastRay::RayDamage(room.client(0).FindView(mob)->gameObject(), 100), 100);
  });
}

// Every client draws the aim, then one sweep hurts each hero in the line once; the master lists the
// ray while it aims and removes it after the fade.
TEST_F(MobRays, ABlastRayAimsThenHurtsEachHeroInItsLineOnce) {
  const std::int32_t caster = SpawnCaster("Caster");
  // The ray runs along x from 0 to 20. Hero 0 is already at x 3, and moving hero 1 to x 6 puts
  // both in the line.
  MoveHero(1, heroes[1], Vector3(6, 0, 0));
  const int before[2] = {HeroHealth(0), HeroHealth(1)};
  const std::int32_t ray = In(0, [&] {
    engine::GameObject* go = room.client(0).InstantiateSceneObject("BlastRay", Vector3(0, 1, 0),
                                                                  engine::Quat::LookRotation(Vector3(1, 0, 0)));
    go->GetComponent<mobskills::BlastRayController>()->Run(Vector3(0, 1, 0), Vector3(20, 1, 0),
                                                           &room.client(0).FindView(caster)->gameObject(), 10);
    return go->GetComponent<realtime::NetworkView>()->viewID();
  });
  // Client 1 gets its copy over the network, so it is null for the first polls and must be tested
  // before isActive checks such as isAiming.
  ASSERT_TRUE(room.RunUntil([&] {
    auto* copy = On<mobskills::BlastRayController>(1, ray);
    return copy && In(1, [&] { return copy->isAiming(); });
  }));
  EXPECT_EQ(In(0, [] { return mobskills::MobsRays::GetRays().size(); }), 1u);
  EXPECT_EQ(HeroHealth(0), before[0]);
  EXPECT_EQ(HeroHealth(1), before[1]);
  // Both copies must have blasted before health is read, because each client hurts its own hero.
  // Waiting for the master alone could read hero 1 too early.
  ASSERT_TRUE(room.RunUntil([&] {
    return In(0, [&] { return On<mobskills::BlastRayController>(0, ray)->hasBlasted(); }) &&
           In(1, [&] { return On<mobskills::BlastRayController>(1, ray)->hasBlasted(); });
  }));
  EXPECT_EQ(In(0, [] { return mobskills::MobsRays::GetRays().size(); }), 0u);
  const int hit[2] = {HeroHealth(0), HeroHealth(1)};
  EXPECT_LT(hit[0], before[0]);
  // The two losses are compared with each other, not with the 10 passed to Run, so the test does
  // not depend on how health turns damage into loss.
  EXPECT_EQ(before[1] - hit[1], before[0] - hit[0]);
  // The ray lives on through its fade. Unchanged health after it is gone shows that the fade does
  // no further damage.
  ASSERT_TRUE(room.RunUntil([&] { return !On<realtime::NetworkView>(0, ray) && !On<realtime::NetworkView>(1, ray); }));
  EXPECT_EQ(HeroHealth(0), hit[0]);
  EXPECT_EQ(HeroHealth(1), hit[1]);
}

// A cancelled ray must still report its end, and exactly once, since the blast ray task holds its
// tree until the ray is over.
TEST_F(MobRays, AStunDuringTheAimCancelsTheBlastEverywhere) {
  const std::int32_t caster = SpawnCaster("Caster");
  const int before = HeroHealth(0);
  int ends = 0;
  const std::int32_t ray = In(0, [&] {
    engine::GameObject* go = room.client(0).InstantiateSceneObject("BlastRay", Vector3(0, 1, 0),
                                                                  engine::Quat::LookRotation(Vector3(1, 0, 0)));
    auto* controller = go->GetComponent<mobskills::BlastRayController>();
    // Subscribed before Run, so an end raised early would still be counted.
    controller->onEnd().Subscribe([&ends] { ++ends; });
    controller->Run(Vector3(0, 1, 0), Vector3(20, 1, 0), &room.client(0).FindView(caster)->gameObject(), 10);
    return go->GetComponent<realtime::NetworkView>()->viewID();
  });
  // The stun has to land while the ray still aims; after the blast there would be nothing left to
  // cancel.
  Wait(0.3);
  for (int i = 0; i < 2; ++i) {
    // The perk is added to the caster's copy on both clients directly, so the result doesn't hang
    // on the perk being sent across.
    In(i, [&] { On<player::PlayerPerks>(i, caster)->AddPerk(player::PerkType::stuned, 2, true); });
  }
  ASSERT_TRUE(room.RunUntil([&] { return !On<realtime::NetworkView>(0, ray) && !On<realtime::NetworkView>(1, ray); }));
  // Extra time in which a late blast or a second end would show up in the checks below.
  Wait(1.5);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(HeroHealth(0), before);
  EXPECT_EQ(In(0, [] { return mobskills::MobsRays::GetRays().size(); }), 0u);
}

// With no wall within reach the ray still runs, to reach's end, and the waiting task completes.
TEST_F(MobRays, ABlastRayWithNoWallEndsAtItsReachAndItsTaskCompletes) {
  const std::int32_t caster = SpawnCaster("BlastCaster");
  In(0, [&] { On<engine::bt::BehaviourTree>(0, caster)->EnableTree(); });
  ASSERT_TRUE(room.RunUntil([&] { return !Live<mobskills::BlastRayController>(1).empty(); }));
  In(1, [&] {
    // Checked on client 1 to prove that the end point travelled with the call. The caster stands
    // at the origin facing +z, so the reach appears directly as z.
    engine::LineRenderer* line = Live<mobskills::BlastRayController>(1).front()->GetComponent<engine::LineRenderer>();
    EXPECT_NEAR(line->GetPosition(1).z, mobai::CastBlastRay::kReach, 1e-2f);
    EXPECT_NEAR(line->GetPosition(1).y, mobai::CastBlastRay::kStartHeight, 1e-3f);
  });
  // The cast time is written as soon as the ray starts, while done is still 0 because the cast
  // task is holding the sequence until the ray ends.
  EXPECT_GE(TreeNumber(0, caster, "lastTimeCast"), 0.0);
  EXPECT_EQ(TreeNumber(0, caster, "done"), 0.0);
  ASSERT_TRUE(room.RunUntil([&] { return TreeNumber(0, caster, "done") == 1.0; }, 4.0));
}

// A bot without a cast point aims from 1.8 over its feet; with nothing ahead the ray ends 50 on.
TEST_F(MobRays, TheSpiderBotRayCastsFromItsHeightAndEndsFiftyAheadWhenItHitsNothing) {
  // Raising the caster by 0.6 tells the two heights apart: the line starts at 0.6 + 1.8 = 2.4,
  // while its end is compared with kHeight with no 0.6 added.
  const std::int32_t caster = SpawnCaster("SpiderCaster", Vector3(0, 0.6f, 0));
  const int before[2] = {HeroHealth(0), HeroHealth(1)};
  In(0, [&] { On<engine::bt::BehaviourTree>(0, caster)->EnableTree(); });
  ASSERT_TRUE(room.RunUntil([&] { return Live<mobskills::SpiderBotRayController>(1).size() == 1u; }));
  // Already 1 while the ray is live: this task completes without waiting for its ray, unlike
  // CastBlastRay.
  EXPECT_EQ(TreeNumber(0, caster, "done"), 1.0);
  for (int i = 0; i < 2; ++i) {
    In(i, [&] {
      const auto [start, end] = Live<mobskills::SpiderBotRayController>(i).front()->GetLineCoordinates();
      EXPECT_NEAR(end.x, 0, 0.02f) << i;
      EXPECT_NEAR(end.y, mobai::CastSpiderBotRay::kHeight, 0.02f) << i;
      EXPECT_NEAR(end.z, 50, 0.02f) << i;
      EXPECT_NEAR(start.y, 2.4f, 1e-3f) << i;
    });
  }
  EXPECT_EQ(In(0, [] { return mobskills::MobsRays::GetRays().size(); }), 1u);
  // Client 1's hero stands on the line: its own client hurts it at the blast, once.
  ASSERT_TRUE(room.RunUntil([&] { return Live<mobskills::SpiderBotRayController>(0).empty() &&
                                         Live<mobskills::SpiderBotRayController>(1).empty(); }));
  EXPECT_LT(HeroHealth(1), before[1]);
  // Hero 0 at x 3 is off the line and must stay unhurt.
  EXPECT_EQ(HeroHealth(0), before[0]);
  EXPECT_EQ(In(0, [] { return mobskills::MobsRays::GetRays().size(); }), 0u);
}

// The ray is aimed along z through hero 1, so a stun that failed to stop it would show as lost
// health. Frames are stepped by hand because RunUntil would also accept a ray that vanished much
// later.
TEST_F(MobRays, AStunnedSpiderBotsRayGoesOnTheNextFrameAndHurtsNoOne) {
  const std::int32_t caster = SpawnCaster("Caster");
  const int before = HeroHealth(1);
  In(0, [&] { On<mobskills::MobCastRay>(0, caster)->CastRay(Vector3(0, 1.8f, 20), engine::Quaternion(1, 0, 0, 0)); });
  ASSERT_TRUE(room.RunUntil([&] { return Live<mobskills::SpiderBotRayController>(1).size() == 1u; }));
  for (int i = 0; i < 2; ++i) {
    In(i, [&] { On<player::PlayerPerks>(i, caster)->AddPerk(player::PerkType::stuned, 2, true); });
  }
  // Seen stunned on one frame, gone on the next.
  for (int frame = 0; frame < 3; ++frame) room.world.Step();
  EXPECT_TRUE(Live<mobskills::SpiderBotRayController>(0).empty());
  EXPECT_TRUE(Live<mobskills::SpiderBotRayController>(1).empty());
  Wait(1.5);
  EXPECT_EQ(HeroHealth(1), before);
  EXPECT_EQ(In(0, [] { return mobskills::MobsRays::GetRays().size(); }), 0u);
}

// A ray that blasts at once hurts each client's own hero in its line, and the master's bots too.
TEST_F(MobRays, AnInstantRayHitsTheOwnHeroAndTheMastersBots) {
  const std::int32_t caster = SpawnCaster("InstantCaster");
  player::PlayerHealth* bot = In(0, [&] {
    // The controller is created before the bot is announced below, so it is there when the event
    // is published.
    engine::GameObject::Create("BotsController").AddComponent<bots::BotsController>();
    engine::GameObject& hero = engine::GameObject::Create("BotHero");
    // The layer and the capsule make the bot something a physics query can find. It stands at z
    // 12, behind hero 1 at z 6 and short of the target at z 20, so the ray has to pass through the
    // hero to reach it.
    hero.set_layer(engine::PhysicsLayers::Player);
    hero.transform().set_position(Vector3(0, 0, 12));
    hero.AddComponent<engine::CapsuleCollider>().set_center(Vector3(0, 1, 0));
    hero.AddComponent<player::PlayerParams>().maxHp.baseValue = 500;
    hero.AddComponent<player::PlayerPerks>();
    auto& health = hero.AddComponent<player::PlayerHealth>();
    health.SetHealth(500);
    // Published last, when the bot has its health and perks. The bot has no network view and
    // exists on client 0 alone, so the damage to it can come only from the master's blast.
    core::GlobalEventManager::Get().GetEvent<bots::OnBotCreateEvent>().Publish(&hero.AddComponent<bots::Bot>());
    return &health;
  });
  const int before[2] = {HeroHealth(0), HeroHealth(1)};
  const int botBefore = In(0, [&] { return bot->health(); });
  In(0, [&] { On<mobskills::MobCastRay>(0, caster)->CastRay(Vector3(0, 1.8f, 20), engine::Quaternion(1, 0, 0, 0)); });
  // Client 1 hears of the cast after the master has started it, so once hero 1 is hurt the bot's
  // health can be read straight away.
  ASSERT_TRUE(room.RunUntil([&] { return HeroHealth(1) < before[1]; }, 2.0));
  EXPECT_LT(In(0, [&] { return bot->health(); }), botBefore);
  EXPECT_EQ(HeroHealth(0), before[0]);
  // Nothing aims, so nothing is listed for the bots to dodge.
  EXPECT_EQ(In(0, [] { return mobskills::MobsRays::GetRays().size(); }), 0u);
}

// The ray calls of the skills come from the master only.
TEST_F(MobRays, RayAndGratingCallsFromAnotherClientAreRefused) {
  const std::int32_t caster = SpawnCaster("Caster");
  const std::int32_t ray = In(0, [&] {
    return room.client(0)
        .InstantiateSceneObject("BlastRay", Vector3(0, 1, 0), engine::Quaternion(1, 0, 0, 0))
        ->GetComponent<realtime::NetworkView>()
        ->viewID();
  });
  // Client 1 needs its own view of the ray before it can send a call through it.
  ASSERT_TRUE(room.RunUntil([&] { return On<realtime::NetworkView>(1, ray) != nullptr; }));
  const std::int32_t sender = Actor(1);
  const std::int64_t refused = room.client(0).refusedCalls().from(sender);
  In(1, [&] {
    // Others leaves out the sender, so nothing runs on client 1 itself and the three calls are
    // judged where they arrive.
    auto* view = room.client(1).FindView(caster);
    view->RPC<&mobskills::MobCastRay::CastRayRPC>(realtime::RpcTarget::Others, std::int32_t{0}, std::int32_t{90},
                                                  std::int32_t{1000});
    view->RPC<&mobskills::BossSkillLaserGrating::CastLaserGradingRPC>(realtime::RpcTarget::Others, std::uint8_t{7});
    room.client(1).FindView(ray)->RPC<&mobskills::BlastRayController::RunRPC>(
        realtime::RpcTarget::Others, Vector3(0, 1, 0), Vector3(5, 1, 0), caster, std::int32_t{10});
  });
  Wait(0.5);
  // One refusal for each of the three calls. The count alone would not prove that they had no
  // effect, so the checks after it look at the state they would have changed.
  EXPECT_EQ(room.client(0).refusedCalls().from(sender), refused + 3);
  EXPECT_TRUE(Live<mobskills::SpiderBotRayController>(0).empty());
  EXPECT_TRUE(In(0, [&] { return On<mobskills::BossSkillLaserGrating>(0, caster)->allRays().empty(); }));
  EXPECT_FALSE(In(0, [&] { return On<mobskills::BlastRayController>(0, ray)->isAiming(); }));
}

// Thrown mines lie inert until the master arms them where they landed; they carry one id on both
// clients, and the first touch blows that mine once, everywhere.
TEST_F(MobRays, MinesArmWhereTheyLandAndATouchBlowsOneOnceEverywhere) {
  const std::int32_t caster = SpawnCaster("Caster");
  In(0, [&] {
    engine::GameObject& mob = room.client(0).FindView(caster)->gameObject();
    // The landing points, 8 units out on -x and -z, are away from both heroes, so neither mine is
    // touched before it is armed.
    mobai::ThrownShell::Throw(mob, "SpiderBotMine", Vector3(0, 1.5f, 0), Vector3(-8, 0, 0), 30);
    mobai::ThrownShell::Throw(mob, "SpiderBotMine", Vector3(0, 1.5f, 0), Vector3(0, 0, -8), 30);
  });
  // Ids are sorted because the two clients may find their mines in a different order.
  const auto mines = [&](int i) {
    std::vector<std::int32_t> ids;
    for (auto* mine : Live<mobskills::SpiderBotMineController>(i)) {
      ids.push_back(In(i, [&] { return mine->GetComponent<realtime::NetworkView>()->viewID(); }));
    }
    std::sort(ids.begin(), ids.end());
    return ids;
  };
  ASSERT_TRUE(room.RunUntil([&] { return mines(0).size() == 2u && mines(1).size() == 2u; }));
  const std::vector<std::int32_t> ids = mines(0);
  EXPECT_EQ(mines(1), ids);
  EXPECT_FALSE(In(1, [&] { return On<mobskills::SpiderBotMineController>(1, ids[0])->armed(); }));
  // All four copies, two mines on two clients, must be armed before the checks go on.
  ASSERT_TRUE(room.RunUntil([&] {
    for (int i = 0; i < 2; ++i) {
      for (std::int32_t id : ids) {
        if (!In(i, [&] { return On<mobskills::SpiderBotMineController>(i, id)->armed(); })) return false;
      }
    }
    return true;
  }, 4.0));
  for (int i = 0; i < 2; ++i) {
    for (std::int32_t id : ids) {
      EXPECT_EQ(In(i, [&] { return On<mobskills::SpiderBotMineController>(i, id)->damage(); }), 30);
      EXPECT_FLOAT_EQ(In(i, [&] { return room.client(i).FindView(id)->transform().position().y; }),
                      mobskills::SpiderBotMineController::kArmedHeight);
    }
  }
  EXPECT_EQ(In(0, [] { return mobskills::MobsBombs::GetBombs().size(); }), 2u);
  // Only the master arms: client 1's call is refused.
  const std::int32_t sender = Actor(1);
  // The refused call carries 999, so a damage still at 30 shows that it changed nothing on the
  // master.
  const std::int64_t refused = room.client(0).refusedCalls().from(sender);
  In(1, [&] {
    room.client(1).FindView(ids[0])->RPC<&mobskills::SpiderBotMineController::ActivateMineRPC>(realtime::RpcTarget::Others,
                                                                                             std::int32_t{999});
  });
  Wait(0.3);
  EXPECT_EQ(room.client(0).refusedCalls().from(sender), refused + 1);
  EXPECT_EQ(In(0, [&] { return On<mobskills::SpiderBotMineController>(0, ids[0])->damage(); }), 30);
  // Client 1's hero steps on the first mine: it blows on both clients, the other one stays.
  const std::int32_t first = In(0, [&] {
    // Sorted ids don't tell which mine landed where. One lies near x -8 and the other near x 0, so
    // -4 splits them.
    return room.client(0).FindView(ids[0])->transform().position().x < -4 ? ids[0] : ids[1];
  });
  const std::int32_t second = first == ids[0] ? ids[1] : ids[0];
  const int before[2] = {HeroHealth(0), HeroHealth(1)};
  MoveHero(1, heroes[1], Vector3(-8, 0, 0.5f));
  ASSERT_TRUE(room.RunUntil([&] { return !On<realtime::NetworkView>(0, first) && !On<realtime::NetworkView>(1, first); }));
  // Kept as the cost of a single blast, to measure the second mine against.
  const int struck = before[1] - HeroHealth(1);
  EXPECT_GT(struck, 0);
  EXPECT_EQ(HeroHealth(0), before[0]);
  EXPECT_NE(On<realtime::NetworkView>(1, second), nullptr);
  EXPECT_EQ(In(0, [] { return mobskills::MobsBombs::GetBombs().size(); }), 1u);
  // A member tells the second mine to blow twice over client 0's hero: it blows once, by the same.
  const int heroBefore = HeroHealth(0);
  // Moved on client 0, the hero's owner. Standing on the mine may set it off as well, on top of
  // the two calls, and still only one blast may count.
  In(0, [&] { room.client(0).FindView(heroes[0])->transform().set_position(room.client(0).FindView(second)->transform().position()); });
  In(1, [&] {
    auto* view = room.client(1).FindView(second);
    view->RPC<&mobskills::SpiderBotMineController::DetonateMineRPC>(realtime::RpcTarget::All);
    view->RPC<&mobskills::SpiderBotMineController::DetonateMineRPC>(realtime::RpcTarget::All);
  });
  ASSERT_TRUE(room.RunUntil([&] { return !On<realtime::NetworkView>(0, second) && !On<realtime::NetworkView>(1, second); }));
  Wait(0.3);
  // A second blast would have made the loss twice struck.
  EXPECT_EQ(heroBefore - HeroHealth(0), struck);
  // The count has not moved since the arming call, so DetonateMineRPC is accepted from a client
  // that is not the master.
  EXPECT_EQ(room.client(0).refusedCalls().from(sender), refused + 1);
}

// From x 1 towards 12 in steps of 2, the stops are 3, 5, 7, 9, 11 and 13, so the last one lies
// past the end point.
TEST(LaserGratingLayout, ElevenUnitsAtTwoApartStepSixTimesWithOneGapInside) {
  for (std::uint32_t seed : {0u, 7u, 254u}) {
    engine::Rng rng(seed);
    const auto layout = mobskills::BossSkillLaserGrating::LayOut(Vector3(1, 0, 1), Vector3(12, 0, 1), 2.0f, rng);
    ASSERT_EQ(layout.stops.size(), 6u) << seed;
    for (std::size_t k = 0; k < layout.stops.size(); ++k) {
      EXPECT_NEAR(layout.stops[k].x, 1 + 2.0f * static_cast<float>(k + 1), 1e-4f) << seed;
      EXPECT_FLOAT_EQ(layout.stops[k].y, mobskills::BossSkillLaserGrating::kLineHeight);
    }
    // The gap is an index into stops 0 to 5. Keeping it within 1 to 4 means that neither the first
    // nor the last line is the one left out.
    EXPECT_GE(layout.gap, 1) << seed;
    EXPECT_LE(layout.gap, 4) << seed;
  }
  engine::Rng rng(3);
  // A spacing of zero would never advance, so the layout must come back empty.
  EXPECT_TRUE(mobskills::BossSkillLaserGrating::LayOut(Vector3(0), Vector3(11, 0, 0), 0.0f, rng).stops.empty());
}

// In a walled square the same seed lays the same lines on both clients; the master hears the end
// only once the last line has faded.
TEST_F(MobRays, AGratingLaysTheSameLinesOnBothClientsAndCallsBackAfterTheLastFade) {
  // Walls 1 thick centred at 5.5 have their inner faces at 5, which closes a square of 10 by 10
  // around the caster.
  for (const float side : {-5.5f, 5.5f}) {
    Wall(Vector3(side, 1, 0), Vector3(1, 4, 30));
    Wall(Vector3(0, 1, side), Vector3(30, 4, 1));
  }
  const std::int32_t caster = SpawnCaster("Caster");
  bool done = false;
  In(0, [&] { On<mobskills::BossSkillLaserGrating>(0, caster)->Cast([&done] { done = true; }); });
  const auto lines = [&](int i) {
    return In(i, [&] {
      std::vector<std::pair<float, float>> at;
      for (const auto& ray : On<mobskills::BossSkillLaserGrating>(i, caster)->allRays()) {
        // Entries in allRays can be null and are skipped, so the sizes compared below count lines
        // that exist.
        if (ray) at.emplace_back(ray->transform().position().x, ray->transform().position().z);
      }
      std::sort(at.begin(), at.end());
      return at;
    });
  };
  // Nine spawn delays of 0.05 s, yet less than the 0.5 s charge, so lines are laid and still
  // standing.
  Wait(0.45);
  const auto laid = lines(0);
  ASSERT_GE(laid.size(), 3u);
  // The sizes must agree first, since the loop indexes both lists with the same k.
  ASSERT_EQ(lines(1).size(), laid.size());
  for (std::size_t k = 0; k < laid.size(); ++k) {
    EXPECT_NEAR(lines(1)[k].first, laid[k].first, 1e-3f);
    EXPECT_NEAR(lines(1)[k].second, laid[k].second, 1e-3f);
  }
  EXPECT_FALSE(done);
  // Starts at a value that can't pass for success. The count is taken in the very poll that first
  // sees done, because a later reading would miss a line that was still alive at the callback.
  std::size_t liveAtEnd = 99;
  ASSERT_TRUE(room.RunUntil([&] {
    if (done) liveAtEnd = Live<engine::LineRenderer>(0).size();
    return done;
  }, 6.0));
  EXPECT_EQ(liveAtEnd, 0u);
  EXPECT_TRUE(In(0, [&] { return On<mobskills::BossSkillLaserGrating>(0, caster)->allRays().empty(); }));
}

// A caster with no wall around lays no line at all, and the cast still ends.
TEST_F(MobRays, AGratingWithoutWallsLaysNothingAndStillCallsBack) {
  const std::int32_t caster = SpawnCaster("Caster");
  bool done = false;
  In(0, [&] { On<mobskills::BossSkillLaserGrating>(0, caster)->Cast([&done] { done = true; }); });
  // The callback must come even with nothing to wait for, or whoever started the cast would never
  // get its turn back.
  ASSERT_TRUE(room.RunUntil([&] { return done; }, 1.0));
  EXPECT_TRUE(In(1, [&] { return On<mobskills::BossSkillLaserGrating>(1, caster)->allRays().empty(); }));
}

}  // namespace
}  // namespace mobskills_tests
