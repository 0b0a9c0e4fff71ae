/*
 * Runs turret building, turret counting, the tank boss with its riders and the cannon ball in a
 * session of two clients, where client 0 starts as the master. RegisterTemplates makes the
 * objects, and the small behaviour trees parsed from JSON drive the mobs that have one. A test
 * spawns its mobs, acts on one client inside f.In, lets time run and then reads components or tree
 * variables, often on both clients. Calls that belong to the master are also sent from client 1 to
 * see them refused. The last test needs no session and checks the engagement cone alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/SharedVariableOf.h"
#include "engine/bt/TreeAsset.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobai/throwing/ThrownShell.h"
#include "src/mobai/turrets/EngagementCone.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/CannonBallController.h"
#include "src/mobskills/MechanicBotTurrets.h"
#include "src/mobskills/ShieldGeneratorController.h"
#include "src/mobskills/TankBossTurretsController.h"
#include "src/mobskills/TurretBuildController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PerkType.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/skills/attackobjects/ThrowingObjectController.h"
#include "tests/mobai/MobFightNet.h"
#include "tests/mobai/MobTaskWorld.h"
#include "tests/support/LogLines.h"

namespace {

using engine::Vector3;
using mobskills::TankBossTurretsController;
using mobskills::TurretBuildController;

// Returns the asset by value; the functions below each keep theirs in a static, so its JSON is
// parsed once.
engine::bt::TreeAsset ParseTurretTree(const char* json) {
  return engine::DataReader(engine::Json::parse(json), "test.json").As<engine::bt::TreeAsset>();
}

// Told "Build", the master's bot raises (or goes on with) its building for 5 s.
const engine::bt::TreeAsset& MechanicTree() {
  // The building and the time left are variables of the tree and not of one run of the task, which
  // is how a later "Build" finds the unfinished building again. The Repeater brings the tree back
  // to WaitForEvent after each build, whether it finished or was cut short.
  static const engine::bt::TreeAsset asset = ParseTurretTree(R"({"variables": [{"name": "currentBuilding", "type": "Object"},
      {"name": "remainBuildingTime", "type": "Float"}],
      "root": {"task": "Repeater", "repeatForever": true, "children": [{"task": "Sequence", "children": [
        {"task": "WaitForEvent", "eventName": "Build"}, {"task": "IsMaster"},
        {"task": "BuildTurret", "buildTurretGo": "Building", "buildTime": 5, "posOffset": [0, 0, 2],
         "currentBuilding": {"shared": "currentBuilding"}, "remainBuildingTime": {"shared": "remainBuildingTime"}}]}]}})");
  return asset;
}

// "full" follows whether the bot stands at two turrets.
const engine::bt::TreeAsset& CounterTree() {
  // The Selector reaches its second child only when the Sequence fails, that is when IsMaxTurrets
  // does. As the Repeater never stops, "full" is written anew on each pass and falls back to false
  // after a turret dies.
  static const engine::bt::TreeAsset asset = ParseTurretTree(R"({"variables": [{"name": "full", "type": "Bool"}],
      "root": {"task": "Repeater", "repeatForever": true, "children": [{"task": "Selector", "children": [
        {"task": "Sequence", "children": [{"task": "IsMaxTurrets", "maxTurrets": 2}, {"task": "SetVariable", "variable": "full", "value": true}]},
        {"task": "SetVariable", "variable": "full", "value": false}]}]}})");
  return asset;
}

// The tank's cooldown shrinks with its dead turrets from 10.
const engine::bt::TreeAsset& TankTree() {
  // The task runs again and again on the same variable, so the cooldown has to be worked out from
  // the starting 10 each time; taking 3 off the last result would give 7, then 4, and so on.
  static const engine::bt::TreeAsset asset = ParseTurretTree(R"({"variables": [{"name": "owner", "type": "Object"},
      {"name": "attackCd", "type": "Float", "value": 10}],
      "root": {"task": "Repeater", "repeatForever": true, "children": [
        {"task": "ReduceTankTurretsCd", "cdTime": {"shared": "attackCd"}, "reduceCdVal": 1.5, "owner": {"shared": "owner"}}]}})");
  return asset;
}

// Counts a turret it was never given.
const engine::bt::TreeAsset& AdderTree() {
  // "spawnedTurret" has no value in the JSON and the test sets none. Without a restart the task
  // runs a single time.
  static const engine::bt::TreeAsset asset = ParseTurretTree(R"({"variables": [{"name": "spawnedTurret", "type": "Object"}],
      "restartWhenComplete": false, "root": {"task": "AddTurret", "spawnedTurret": {"shared": "spawnedTurret"}}})");
  return asset;
}

// The parts shared by the bots, the turrets, the generator and the tank. Made finds such objects
// by their MobController, and Kill needs their MobHealth.
void AddMob(engine::GameObject& go, float skillPower = 10) {
  auto& params = go.AddComponent<player::PlayerParams>();
  params.maxHp.baseValue = 100;
  params.skillPower.baseValue = skillPower;
  go.AddComponent<player::PlayerPerks>();
  go.AddComponent<mobs::MobController>().SetIsNavMeshEnable(false);
  go.AddComponent<player::MobHealth>();
}

// The names are keys used elsewhere: the mechanic's tree asks for "Building", the tank's slots for
// "Turret" and "Generator", and the ball test for "Ball". Rename a template and its users
// together.
void RegisterTemplates(engine::TemplateRegistry& templates) {
  templates.Register("Mechanic", [](engine::GameObject& go) {
    AddMob(go);
    go.AddComponent<mobskills::MechanicBotTurrets>();
    go.AddComponent<engine::bt::BehaviourTree>().SetAsset(MechanicTree());
  });
  templates.Register("Counter", [](engine::GameObject& go) {
    AddMob(go);
    go.AddComponent<mobskills::MechanicBotTurrets>();
    go.AddComponent<engine::bt::BehaviourTree>().SetAsset(CounterTree());
  });
  templates.Register("Adder", [](engine::GameObject& go) {
    AddMob(go);
    go.AddComponent<mobskills::MechanicBotTurrets>();
    go.AddComponent<engine::bt::BehaviourTree>().SetAsset(AdderTree());
  });
  templates.Register("Building", [](engine::GameObject& go) {
    go.AddComponent<realtime::NetworkView>().set_synchronizePosition(false);
    // The parts are children of the building, so the tests can look them up by name on either
    // client.
    engine::GameObject& first = engine::GameObject::Create("P0", &go.transform());
    engine::GameObject& second = engine::GameObject::Create("P1", &go.transform());
    // A part stays hidden until it is built: the test of refused calls finds P0 inactive on a
    // building that nobody has worked on.
    go.AddComponent<TurretBuildController>().SetTurretParts({&first, &second});
  });
  templates.Register("Turret", [](engine::GameObject& go) { AddMob(go); });
  templates.Register("Generator", [](engine::GameObject& go) {
    AddMob(go);
    go.AddComponent<mobskills::ShieldGeneratorController>();
  });
  templates.Register("Tank", [](engine::GameObject& go) {
    AddMob(go);
    go.AddComponent<engine::bt::BehaviourTree>().SetAsset(TankTree());
    std::vector<TankBossTurretsController::TurretSlot> slots;
    for (int i = 0; i < 3; ++i) {
      engine::GameObject& place = engine::GameObject::Create("Slot" + std::to_string(i), &go.transform());
      // Places the three slots side by side at x = -1, 0 and 1, at a height of 2. The cast comes
      // before the subtraction, so it is done in float.
      place.transform().set_localPosition(Vector3(static_cast<float>(i) - 1, 2, 0));
      slots.push_back({"Turret", &place});
    }
    // The generator has a place of its own, which makes four riders in all: three turrets and the
    // generator.
    engine::GameObject& shieldSlot = engine::GameObject::Create("ShieldSlot", &go.transform());
    go.AddComponent<TankBossTurretsController>().Set(std::move(slots), &shieldSlot, "Generator");
  });
  // Not a mob, so that the hero's own rules for mob damage leave the ball's damage as it is.
  templates.Register("Thrower", [](engine::GameObject& go) { go.AddComponent<player::PlayerParams>().skillPower.baseValue = 37.9f; });
  // The speed gives a short flight: from the origin to (4, -1, 0) is sqrt(17), about 4.12 units,
  // so about 0.41 s. The blast reaches 1 unit, which the height of the hero in the ball test is
  // chosen for.
  templates.Register("Ball", [](engine::GameObject& go) {
    go.AddComponent<realtime::NetworkView>().set_synchronizePosition(false);
    auto& thrower = go.AddComponent<skills::ThrowingObjectController>();
    skills::ThrowingObjectController::Flight flight;
    flight.speed = 10;
    thrower.SetFlight(std::move(flight));
    mobskills::CannonBallController::Look look;
    look.damage = 100;
    look.damageRadius = 1;
    go.AddComponent<mobskills::CannonBallController>().Setup(std::move(look));
  });
}

// SetUp only registers the templates; each test spawns what it needs. The helpers take the
// client's index first, because every client has its own copy of each object.
class Turrets : public mobai_tests::MobFightNet {
 protected:
  void SetUp() override { Gather(&RegisterTemplates); }

  // Its callers are already inside f.In for the same client.
  engine::bt::BehaviourTree* Tree(int i, std::int32_t id) { return On<engine::bt::BehaviourTree>(i, id); }
  template <class T>
  T Variable(int i, std::int32_t id, const char* name) {
    return f.In(i, [&] {
      // A variable that is missing or of another type makes the cast give null, and the result is
      // then T{}: false for a Bool, 0 for a Float. A test that expects false or 0 should therefore
      // also have seen another value under that name.
      auto* variable = dynamic_cast<engine::bt::SharedVariableOf<T>*>(Tree(i, id)->GetVariable(name));
      return variable ? variable->value : T{};
    });
  }
  // Client i's living or dead mobs made from that template.
  std::vector<engine::GameObject*> Made(int i, const std::string& name) {
    // The name is compared by prefix and the order of the result is whatever the search gives, so
    // tests may rely on the number of mobs but not on which comes first.
    return f.In(i, [&] {
      std::vector<engine::GameObject*> found;
      for (mobs::MobController* mob : engine::FindObjectsOfType<mobs::MobController>()) {
        if (mob->gameObject().name().starts_with(name)) found.push_back(&mob->gameObject());
      }
      return found;
    });
  }
  // Returns the first building found, or nullptr while the client has none; the build test checks
  // separately that there is just one.
  TurretBuildController* Building(int i) {
    return f.In(i, [] {
      const auto found = engine::FindObjectsOfType<TurretBuildController>();
      return found.empty() ? nullptr : found.front();
    });
  }
  // Both clients seated the tank's three turrets and its generator.
  std::int32_t SpawnTank() {
    const std::int32_t tank = Spawn("Tank");
    // EXPECT and not ASSERT, since a GoogleTest ASSERT can only be used in a function that returns
    // void. If the wait fails, the id is still returned and the test goes on.
    EXPECT_TRUE(f.RunUntil([&] {
      for (int i = 0; i < 2; ++i) {
        const bool seated = f.In(i, [&] {
          auto* riders = On<TankBossTurretsController>(i, tank);
          return riders->spawndedTurrets().size() == 3 && riders->shieldGenerator() != nullptr;
        });
        if (!seated) return false;
      }
      return true;
    }));
    return tank;
  }
  // The mob must be client i's own copy, as taken from Made(i, ...) or Mob(i, ...).
  void Kill(int i, engine::GameObject* mob) {
    f.In(i, [&] { mob->GetComponent<player::MobHealth>()->KillMob(Vector3(0)); });
  }
};

// A stun at 60 % ends the build with both parts shown on both clients; the next build goes on with
// the 2 s left and shows no part again.
TEST_F(Turrets, AStunnedBuildKeepsItsPartsAndResumesWithTheTimeLeft) {
  const std::int32_t bot = Spawn("Mechanic");
  f.In(0, [&] {
    Tree(0, bot)->EnableTree();
  });
  // One step lets the tree arrive at WaitForEvent before the event is sent.
  f.world.Step();
  f.In(0, [&] { Tree(0, bot)->SendEvent("Build"); });
  // 3 of the 5 s pass, which leaves 2.
  f.world.RunFor(3.0);
  f.In(0, [&] { On<player::PlayerPerks>(0, bot)->AddPerk(player::PerkType::stuned, 1, true); });
  // The stun has to stop the clock in this time: the value read below is still about 2, where a
  // build that went on would show 1.7.
  f.world.RunFor(0.3);
  ASSERT_TRUE(f.RunUntil([&] { return Building(1) != nullptr; }));
  for (int i = 0; i < 2; ++i) {
    f.In(i, [&] {
      engine::GameObject& building = Building(i)->gameObject();
      EXPECT_TRUE(building.transform().Find("P0")->gameObject().activeSelf()) << i;
      EXPECT_TRUE(building.transform().Find("P1")->gameObject().activeSelf()) << i;
    });
  }
  // Kept as measured, so the check after the resume does not add the tolerance of this one.
  const float left = Variable<float>(0, bot, "remainBuildingTime");
  EXPECT_NEAR(left, 2.0f, 0.05f);
  // curPart counts from zero: with P0 and P1 both shown it is 1.
  EXPECT_EQ(f.In(0, [&] { return Building(0)->curPart(); }), 1);

  f.In(0, [&] {
    // The stun goes first, because it is what ended the last build; the event then starts the
    // Sequence again.
    On<player::PlayerPerks>(0, bot)->RemovePerk(player::PerkType::stuned);
    Tree(0, bot)->SendEvent("Build");
  });
  f.world.RunFor(1.0);
  // About 2 - 1 = 1 s. A build begun afresh would stand at 5 - 1 = 4 s.
  EXPECT_NEAR(Variable<float>(0, bot, "remainBuildingTime"), left - 1.0f, 0.05f) << "it goes on with the time left, not 5 s";
  EXPECT_EQ(f.In(0, [] { return engine::FindObjectsOfType<TurretBuildController>().size(); }), 1u) << "no second building";
  // Still 1, as both parts were already up when the build was resumed.
  EXPECT_EQ(f.In(0, [&] { return Building(0)->curPart(); }), 1);
}

// Two living turrets fill a bot of two; one dead, it builds again. A turret counted twice is
// logged once and still counts once; a missing one is logged and fails.
TEST_F(Turrets, IsMaxTurretsFollowsTheLivingTurrets) {
  const std::int32_t bot = Spawn("Counter");
  const std::int32_t first = Spawn("Turret");
  const std::int32_t second = Spawn("Turret");
  // Opened before the turrets are added, as the line about the double one is written during
  // AddTurret.
  testing_support::LogLines log;
  f.In(0, [&] {
    auto* turrets = On<mobskills::MechanicBotTurrets>(0, bot);
    turrets->AddTurret(*Mob(0, first)->GetComponent<player::MobHealth>());
    turrets->AddTurret(*Mob(0, second)->GetComponent<player::MobHealth>());
    turrets->AddTurret(*Mob(0, second)->GetComponent<player::MobHealth>());
    // Three calls, two different turrets. Were the second counted twice, the count after the first
    // one's death would be 2 and the bot would still seem full.
    EXPECT_EQ(turrets->GetTuretsCount(), 2);
    Tree(0, bot)->EnableTree();
  });
  EXPECT_TRUE(log.Has("That turret already exists: " + f.In(0, [&] { return Mob(0, second)->gameObject().name(); }) + " (GameObject)"));
  // Gives the repeating tree time to write "full"; the variable does not change at the moment a
  // turret is added or dies.
  f.world.RunFor(0.2);
  EXPECT_TRUE(Variable<bool>(0, bot, "full"));
  Kill(0, &Mob(0, first)->gameObject());
  f.world.RunFor(0.2);
  EXPECT_EQ(f.In(0, [&] { return On<mobskills::MechanicBotTurrets>(0, bot)->GetTuretsCount(); }), 1);
  EXPECT_FALSE(Variable<bool>(0, bot, "full"));
}

// Without a turret the task fails with its error and counts nothing.
TEST_F(Turrets, AddingNoTurretIsLoggedAndFails) {
  const std::int32_t bot = Spawn("Adder");
  testing_support::LogLines log;
  f.In(0, [&] { Tree(0, bot)->EnableTree(); });
  f.world.RunFor(0.1);
  EXPECT_TRUE(log.Has("Spawned turret is null"));
  EXPECT_EQ(f.In(0, [&] { return On<mobskills::MechanicBotTurrets>(0, bot)->GetTuretsCount(); }), 0);
}

// Two of three turrets dead: the tank's cooldown is 10 − 2 × 1.5 on its master.
TEST_F(Turrets, TwoDeadTurretsShortenTheTanksCooldown) {
  const std::int32_t tank = SpawnTank();
  f.In(0, [&] { Tree(0, tank)->EnableTree(); });
  f.world.RunFor(0.2);
  // No turret is dead yet, so nothing is taken off: 10 - 0 × 1.5.
  EXPECT_FLOAT_EQ(Variable<float>(0, tank, "attackCd"), 10.0f);
  const std::vector<engine::GameObject*> turrets = Made(0, "Turret");
  // Guards the indexing below; an ASSERT ends the test here if a turret is missing.
  ASSERT_EQ(turrets.size(), 3u);
  Kill(0, turrets[0]);
  Kill(0, turrets[1]);
  f.world.RunFor(0.2);
  EXPECT_FLOAT_EQ(Variable<float>(0, tank, "attackCd"), 7.0f);
  // The cooldown is read on the master alone, but the number of dead turrets must agree on both
  // clients.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(f.In(i, [&] { return On<TankBossTurretsController>(i, tank)->GetDeadTurretsCount(); }), 2) << i;
}

// The parameter says whether the master role moves to client 1 between the making of the tank and
// its death.
class TankDeath : public Turrets, public ::testing::WithParamInterface<bool> {};

// The tank's death kills its turrets and generator and lets them drop off it on both clients,
// also when the master changed after the tank was made.
TEST_P(TankDeath, KillsAndDetachesTheRidersOnBothClients) {
  const std::int32_t tank = SpawnTank();
  int master = 0;
  if (GetParam()) {
    const std::int32_t member = f.client(1).localActorNumber();
    f.In(0, [&] { realtime::RealtimeClient::Get().SetMasterClient(member); });
    // Client 1 must know that it is the master before the tank is killed there, otherwise the kill
    // would not come from the new master.
    ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [] { return realtime::RealtimeClient::Get().isMasterClient(); }); }));
    master = 1;
  }
  Kill(master, &Mob(master, tank)->gameObject());
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    // The deaths and the detaching may reach the other client later, so each client is polled
    // until its riders are in the final state.
    EXPECT_TRUE(f.RunUntil([&] {
      return f.In(i, [&] {
        // Counting the riders keeps the check from passing when none are found. Dead riders must
        // still exist, as all four are expected.
        int riders = 0;
        for (mobs::MobController* controller : engine::FindObjectsOfType<mobs::MobController>()) {
          const engine::GameObject* mob = &controller->gameObject();
          // Leaves out the tank, which has a MobController too.
          if (!mob->name().starts_with("Turret") && !mob->name().starts_with("Generator")) continue;
          if (!mob->GetComponent<player::MobHealth>()->isDead() || mob->transform().parent() != nullptr) return false;
          ++riders;
        }
        return riders == 4;
      });
    }));
  }
  // After the death the master's list of turrets is emptied as well, not just the parents of the
  // mobs.
  EXPECT_TRUE(f.In(master, [&] { return On<TankBossTurretsController>(master, tank)->spawndedTurrets().empty(); }));
}

INSTANTIATE_TEST_SUITE_P(Masters, TankDeath, ::testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "AfterAMasterChange" : "SameMaster"; });

// The riders' and the building's calls come from the master only: the same call from another
// client is refused and changes nothing.
TEST_F(Turrets, TheRidersAndBuildingCallsFromAClientThatIsNotMasterAreRefused) {
  const std::int32_t tank = SpawnTank();
  const std::int32_t building = f.In(0, [&] {
    return f.client(0).InstantiateSceneObject("Building", Vector3(0), engine::Quaternion(1, 0, 0, 0))
        ->GetComponent<realtime::NetworkView>()->viewID();
  });
  ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [&] { return f.client(1).FindView(building) != nullptr; }); }));
  // Read on client 1, which sends it, but a view id names the same object on both clients.
  const std::int32_t turret = f.In(1, [&] { return Made(1, "Turret").front()->GetComponent<realtime::NetworkView>()->viewID(); });
  const std::int32_t sender = f.In(1, [&] { return f.client(1).localPlayer()->actorNumber; });
  // The calls capture the locals by reference and are run further down in this same test. Others,
  // sent from client 1, means the master here.
  const std::vector<std::pair<const char*, std::function<void()>>> calls = {
      {"AddTurretPartRPC", [&] {
         f.client(1).FindView(building)->RPC<&TurretBuildController::AddTurretPartRPC>(realtime::RpcTarget::Others, std::int32_t{0});
       }},
      {"SetTurretParentRPC", [&] {
         // Would move a turret that is already seated into slot 2.
         f.client(1).FindView(tank)->RPC<&TankBossTurretsController::SetTurretParentRPC>(realtime::RpcTarget::Others, turret,
                                                                                         std::int32_t{2});
       }},
      {"SpawnShieldModulRPC", [&] {
         f.client(1).FindView(tank)->RPC<&TankBossTurretsController::SpawnShieldModulRPC>(realtime::RpcTarget::Others, turret);
       }},
      {"ClearTankSlotsRPC",
       [&] { f.client(1).FindView(tank)->RPC<&TankBossTurretsController::ClearTankSlotsRPC>(realtime::RpcTarget::Others); }},
  };
  for (const auto& [name, send] : calls) {
    SCOPED_TRACE(name);
    // Read anew for each call, so every one of the four has to be refused by itself.
    const std::int64_t before = f.client(0).refusedCalls().from(sender);
    f.In(1, send);
    f.world.RunFor(0.3);
    EXPECT_EQ(f.client(0).refusedCalls().from(sender), before + 1);
  }
  // Looks at the state after all four calls: no part shown, no slot cleared and each of the 3 + 1
  // riders still attached to a parent.
  f.In(0, [&] {
    EXPECT_FALSE(f.client(0).FindView(building)->transform().Find("P0")->gameObject().activeSelf());
    auto* riders = On<TankBossTurretsController>(0, tank);
    EXPECT_EQ(riders->spawndedTurrets().size(), 3u);
    EXPECT_EQ(riders->allTurretsAndShield().size(), 4u);
    for (const auto& rider : riders->allTurretsAndShield()) EXPECT_NE(rider->transform().parent(), nullptr);
  });
}

// A ball thrown by a thrower of skill power 37.9 with damage 100 hurts the hero by 137; dropped below
// the floor it blasts at height 0.25, where it reaches a hero standing 0.95 over it.
TEST_F(Turrets, ABallBelowTheFloorBlastsAtAQuarterWithTheThrowersPower) {
  // At a height of 1.2 the hero is 0.95 above a blast at 0.25, inside the radius of 1. A blast at
  // the drop point, y = -1, would be 2.2 away, and one on the floor at 0 would be 1.2 away; both
  // would miss.
  const std::int32_t hero = SpawnHero(Vector3(4, 1.2f, 0));
  f.In(1, [&] { run::GameManager::Get().SetPlayer(*Hero(1, hero)); });
  // A hero takes hits once its spawn is over.
  ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [&] { return !Hero(1, hero)->GetComponent<player::PlayerHealth>()->isDead(); }); }));
  // Read only after the wait above, so that the difference measured later is the ball's damage and
  // not the health given at the spawn.
  const int full = HeroHealth(1, hero);
  f.In(0, [&] {
    engine::GameObject* thrower = f.client(0).InstantiateSceneObject("Thrower", Vector3(0), engine::Quaternion(1, 0, 0, 0));
    mobai::ThrownShell::Throw(*thrower, "Ball", Vector3(0), Vector3(4, -1, 0), 0);
  });
  ASSERT_TRUE(f.RunUntil([&] { return HeroHealth(1, hero) < full; }, 3.0));
  // 100 + 37.9 is 137.9, and the fraction is dropped, not rounded up to 138.
  EXPECT_EQ(full - HeroHealth(1, hero), 137);
}

// The cone about the mount's forward axis: straight above counts as inside, its edges are inside.
TEST(EngagementCone, AimsAboveAndOnTheEdgeAreInside) {
  mobai_tests::MobTaskWorld world;
  engine::GameObject& mount = engine::GameObject::Create("Mount");
  engine::GameObject& weapon = engine::GameObject::Create("Weapon", &mount.transform());
  // The turn of 90 degrees points the weapon along the x axis. If the cone followed the weapon and
  // not its mount, "OnTheEdgeOf180" would no longer lie on an edge and "Behind" would be 90
  // degrees off.
  weapon.transform().set_localRotation(engine::Quat::Euler(0, 90, 0));  // its own facing does not count
  struct Case {
    const char* name;
    Vector3 aim;
    float visionAngle;
    bool inside;
  };
  // The angle is the full width of the cone, half of it on each side of forward. (1, 0, 1) lies at
  // 45 degrees, just on the edge of 90, while (1.05, 0, 1) lies at about 46.4 and is out. Aims
  // straight above and below have no horizontal direction and count as inside even with a cone of
  // 10.
  const Case cases[] = {
      {"StraightAbove", Vector3(0, 5, 0), 10, true},
      {"StraightBelow", Vector3(0, -3, 0), 10, true},
      {"OnTheEdgeOf90", Vector3(1, 0, 1), 90, true},
      {"OnTheEdgeOf180", Vector3(1, 0, 0), 180, true},
      {"JustOutside", Vector3(1.05f, 0, 1), 90, false},
      {"Behind", Vector3(0, 0, -2), 170, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(mobai::EngagementCone::Contains(weapon.transform(), c.aim, c.visionAngle), c.inside) << c.name;
  }
}

}  // namespace
