/*
 * Plays the meteor, final charge and explosion tasks on a master, client 0, and a second client,
 * client 1, and checks what each of them sees. Small behaviour trees are parsed from JSON and hung
 * on mob templates; a test spawns a mob by template name, sends its tree an event on the master,
 * steps the shared world, then looks at either side. The zone tests skip the trees and run a
 * MeteorZoneController directly. Each client holds its own copies of the objects, so the helpers
 * pass view ids between clients and look the object up again on the side that is asked.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Quat.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/SharedVariableOf.h"
#include "engine/bt/TreeAsset.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/mobai/meteor/MeteorController.h"
#include "src/mobai/meteor/MeteorZoneController.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/AlertZoneChargeController.h"
#include "src/mobskills/BossExplosionsFx.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PerkType.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "tests/mobai/MobFightNet.h"
#include "tests/support/LogLines.h"

namespace {

using engine::Vector3;
using mobai::MeteorZoneController;

// The fraction is there to show rounding: damage sums cast the power to int, so 12.7 counts as 12,
// giving 25 + 12 = 37 for the rain and 30 + 12 = 42 for the single cast.
constexpr float kMeteorCasterPower = 12.7f;
// Has to fit a byte, as it travels in the spawn data as a uint8.
constexpr int kMeteorCasterLevel = 5;
// Tall enough that a charge's sphere, 1.5 over the floor, meets it.
constexpr float kMeteorHeroHeight = 4.0f;
const engine::Quaternion kMeteorUnturned(1, 0, 0, 0);

// Returns the asset by value; each tree function below keeps its own in a function-local static,
// so the JSON is parsed once, at first use, and the reference given to SetAsset stays valid for
// the rest of the run.
engine::bt::TreeAsset MeteorTree(const char* json) {
  return engine::DataReader(engine::Json::parse(json), "test.json").As<engine::bt::TreeAsset>();
}

// The rain: as often as the event comes, on the master, count meteors a second apart.
const engine::bt::TreeAsset& MeteorRainTree() {
  // WaitForEvent stands first, so an idle tree rests there and comes back to it after each rain,
  // as restartWhenComplete is on. The count is a shared variable with a default of 3, which lets a
  // test change it on one mob without touching this shared asset.
  static const engine::bt::TreeAsset asset = MeteorTree(R"({"variables": [{"name": "isMeteorRainActive", "type": "Bool"},
      {"name": "count", "type": "Int", "value": 3}], "restartWhenComplete": true,
      "root": {"task": "Sequence", "children": [{"task": "WaitForEvent", "eventName": "Rain"}, {"task": "IsMaster"},
        {"task": "CastMeteorRain", "meteorsCount": {"shared": "count"}, "meteor": "TestMeteorZone", "meteorDamage": 25,
         "meteorDelay": 1.0, "preemptiveCoef": 0.5, "isMeteorRainActive": {"shared": "isMeteorRainActive"}}]}})");
  return asset;
}

// One meteor at a fixed point, (4, 0, 4), so the test needs neither a hero nor an aim to know
// where the zone must appear.
const engine::bt::TreeAsset& MeteorCastTree() {
  static const engine::bt::TreeAsset asset = MeteorTree(R"({"variables": [], "restartWhenComplete": true,
      "root": {"task": "Sequence", "children": [{"task": "WaitForEvent", "eventName": "Cast"}, {"task": "IsMaster"},
        {"task": "CastMeteor", "spawnPoint": [4, 0, 4], "meteor": "TestMeteorZone", "meteorDamage": 30}]}})");
  return asset;
}

// Walls (8) and heroes (9) stop the charge.
const engine::bt::TreeAsset& MeteorsFinalChargeTree() {
  // The mask has one bit for each layer: 1 << 8 is 256, 1 << 9 is 512, together 768. The target
  // variable has no value here, which is what the case without a target relies on. The half second
  // of castChargeDelay is the time the test has to try its stun.
  static const engine::bt::TreeAsset asset = MeteorTree(R"({"variables": [{"name": "target", "type": "Object"}],
      "restartWhenComplete": false,
      "root": {"task": "Sequence", "children": [{"task": "WaitForEvent", "eventName": "Charge"}, {"task": "IsMaster"},
        {"task": "CastFinalCharge", "target": {"shared": "target"}, "damage": 50, "chargeSpeed": 10, "castChargeDelay": 0.5,
         "hitRadius": 0.3, "hitFx": "TestChargeBlast", "hitLayers": 768}]}})");
  return asset;
}

// The task names no effect, and castExplosionsFx is declared without a value. The Exploder
// template gives the effect object to BossExplosionsFx instead.
const engine::bt::TreeAsset& MeteorsExplosionsCastTree() {
  static const engine::bt::TreeAsset asset = MeteorTree(R"({"variables": [{"name": "castExplosionsFx", "type": "Object"}],
      "restartWhenComplete": false,
      "root": {"task": "Sequence", "children": [{"task": "WaitForEvent", "eventName": "Blow"}, {"task": "IsMaster"},
        {"task": "ExplosionsCast"}]}})");
  return asset;
}

// The common body of the casters and of the minions a zone brings. Nav mesh movement is switched
// off, so a mob does not wander and the position checks can be tight.
void AddMeteorCaster(engine::GameObject& go) {
  auto& params = go.AddComponent<player::PlayerParams>();
  params.maxHp.baseValue = 300;
  params.skillPower.baseValue = kMeteorCasterPower;
  go.AddComponent<player::PlayerPerks>();
  go.AddComponent<mobs::MobController>().SetIsNavMeshEnable(false);
  go.AddComponent<player::MobHealth>();
  go.AddComponent<effects::CurrentBuffs>();
}

// Both children start inactive, so finding one active later means the controller switched it on.
// The look is taken by value because the meteor name is filled in here before it is moved on; a
// name set by the caller would be overwritten.
void AddMeteorZone(engine::GameObject& go, MeteorZoneController::Look look) {
  go.AddComponent<realtime::NetworkView>().set_synchronizePosition(false);
  engine::GameObject& decal = engine::GameObject::Create("ZoneDecal", &go.transform());
  // The thin y differs from x and z on purpose: the fall test expects the width to become 4 while
  // the thickness stays 0.05.
  decal.transform().set_localScale(Vector3(1, 0.05f, 1));
  decal.SetActive(false);
  engine::GameObject& fx = engine::GameObject::Create("ExplodeFx", &go.transform());
  fx.SetActive(false);
  look.meteor = "TestMeteor";
  go.AddComponent<MeteorZoneController>().SetLook(std::move(look), &decal, &fx);
}

// The names are the links between the parts: the trees' JSON, the zone looks and the Spawn and
// MakeZone calls refer to these strings, so a template renamed here must be renamed there too.
void RegisterMeteorTestTemplates(engine::TemplateRegistry& templates) {
  templates.Register("MeteorCaster", AddMeteorCaster);
  templates.Register("RainCaster", [](engine::GameObject& go) {
    AddMeteorCaster(go);
    go.AddComponent<engine::bt::BehaviourTree>().SetAsset(MeteorRainTree());
  });
  templates.Register("ZoneCaster", [](engine::GameObject& go) {
    AddMeteorCaster(go);
    go.AddComponent<engine::bt::BehaviourTree>().SetAsset(MeteorCastTree());
  });
  templates.Register("Charger", [](engine::GameObject& go) {
    AddMeteorCaster(go);
    engine::GameObject& zone = engine::GameObject::Create("ChargeZone", &go.transform());
    // Starts hidden, so the test can take its activation on client 1 as the sign that the mob is
    // aiming.
    zone.SetActive(false);
    go.AddComponent<mobskills::AlertZoneChargeController>().SetAlertZone(&zone);
    go.AddComponent<engine::bt::BehaviourTree>().SetAsset(MeteorsFinalChargeTree());
  });
  templates.Register("Exploder", [](engine::GameObject& go) {
    AddMeteorCaster(go);
    engine::GameObject& fx = engine::GameObject::Create("ExplosionFx", &go.transform());
    fx.SetActive(false);
    go.AddComponent<mobskills::BossExplosionsFx>().SetFx(&fx);
    go.AddComponent<engine::bt::BehaviourTree>().SetAsset(MeteorsExplosionsCastTree());
  });
  // The tag is how the charge test finds the blasts and clears them away between cases.
  templates.Register("TestChargeBlast", [](engine::GameObject& go) { go.set_tag("TestChargeBlast"); });
  templates.Register("TestMeteor", [](engine::GameObject& go) {
    engine::GameObject& model = engine::GameObject::Create("Model", &go.transform());
    model.SetActive(false);
    go.AddComponent<mobai::MeteorController>().SetLooks(&model, nullptr);
  });
  // An empty look keeps the controller's defaults; the fall test's 15 of height, 3 a second and
  // circle 4 wide come from those, so changing a default changes that test's numbers.
  templates.Register("TestMeteorZone", [](engine::GameObject& go) { AddMeteorZone(go, {}); });
  // At its start height already: the meteor lands as the zone runs.
  templates.Register("TestMeteorZoneLow", [](engine::GameObject& go) {
    MeteorZoneController::Look look;
    look.startHeight = 0;
    AddMeteorZone(go, std::move(look));
  });
  templates.Register("TestMeteorZoneMobs", [](engine::GameObject& go) {
    // The start height of 0 brings the mobs' arrival forward too, so the test need not sit through
    // a fall.
    MeteorZoneController::Look look;
    look.startHeight = 0;
    look.mob = "MeteorMinion";
    look.mobCount = 2;
    AddMeteorZone(go, std::move(look));
  });
  templates.Register("MeteorMinion", [](engine::GameObject& go) {
    AddMeteorCaster(go);
    go.set_tag("TestMinion");
  });
}

// Work on client i goes through f.In(i, ...). Pointers the helpers return belong to that client's
// copies and must not be compared with the other client's or kept past the object's removal.
class MeteorsNet : public mobai_tests::MobFightNet {
 protected:
  void SetUp() override {
    Gather(&RegisterMeteorTestTemplates, kMeteorHeroHeight);
    for (int i = 0; i < 2; ++i) {
      f.In(i, [] {
        // The fly clip, at 30 s, is far longer than the 5 s fall, so the sound does not run out
        // while the meteor is in the air.
        engine::AudioManager::Get().AddItem({.name = mobai::MeteorController::kFlySound, .clipLength = 30});
        engine::AudioManager::Get().AddItem({.name = MeteorZoneController::kImpactSound, .clipLength = 1});
      });
    }
  }

  // Client 1's own hero, ready to be hurt.
  std::int32_t OwnHero(Vector3 at) {
    // The hero is registered as client 1's player first, then frames run until it stops counting
    // as dead; a hit before that would prove nothing. The check is an EXPECT because a fatal
    // ASSERT cannot be used in a function that returns a value.
    const std::int32_t hero = SpawnHero(at);
    f.In(1, [&] { run::GameManager::Get().SetPlayer(*Hero(1, hero)); });
    EXPECT_TRUE(f.RunUntil([&] { return f.In(1, [&] { return !Hero(1, hero)->GetComponent<player::PlayerHealth>()->isDead(); }); }));
    return hero;
  }
  // The master's zone of that template at the point, once client 1 has it too.
  std::int32_t MakeZone(const char* name, Vector3 at) {
    // If the zone can't be created the id is 0. The wait matters because a call sent to client 1
    // needs the zone's view to be there.
    const std::int32_t id = f.In(0, [&] {
      engine::GameObject* zone = f.client(0).InstantiateSceneObject(name, at, kMeteorUnturned);
      return zone ? zone->GetComponent<realtime::NetworkView>()->viewID() : 0;
    });
    EXPECT_TRUE(f.RunUntil([&] { return ZoneOn(1, id) != nullptr; }));
    return id;
  }
  // Gives null when that client has no such view, which lets the same call serve for waiting until
  // a zone arrives and until it is gone.
  MeteorZoneController* ZoneOn(int i, std::int32_t id) {
    return f.In(i, [&] {
      realtime::NetworkView* view = f.client(i).FindView(id);
      return view ? view->GetComponent<MeteorZoneController>() : nullptr;
    });
  }
  // Takes both lookups as found, so the zone and the caster must exist on the master. Client 1
  // learns of the run over the network, so a test has to wait for that client's copy to start
  // falling.
  void RunZone(std::int32_t zone, std::int32_t caster, int damage) {
    f.In(0, [&] { ZoneOn(0, zone)->Run(Mob(0, caster)->gameObject(), damage); });
  }
  // The zones of that caster on client i.
  std::vector<MeteorZoneController*> ZonesOf(int i, std::int32_t caster) {
    // Zones are matched by owner, comparing pointers within one client. This keeps zones left over
    // from an earlier case, called by another caster, out of the count; a caster that client does
    // not have gives an empty list.
    return f.In(i, [&] {
      std::vector<MeteorZoneController*> zones;
      const mobs::MobController* mob = Mob(i, caster);
      for (MeteorZoneController* zone : engine::FindObjectsOfType<MeteorZoneController>()) {
        if (mob && zone->owner() == &mob->gameObject()) zones.push_back(zone);
      }
      return zones;
    });
  }
  // Reads the child's own flag, whatever its parents' state. The mob and the named child must
  // exist on that client, as neither lookup is checked.
  bool Active(int i, std::int32_t mob, const char* child) {
    return f.In(i, [&] { return Mob(i, mob)->transform().Find(child)->gameObject().activeSelf(); });
  }
  bool MobDead(int i, std::int32_t mob) { return f.In(i, [&] { return On<player::MobHealth>(i, mob)->isDead(); }); }
  // Intervals must take both ends from the same client, as each is asked for its own time.
  double Now(int i) { return f.In(i, [] { return engine::Time::timeAsDouble(); }); }
  // Counts the hits of client 1's hero on each client.
  void CountHits(std::int32_t hero, int (&hits)[2]) {
    // The handlers keep a reference to the caller's array, so it must outlive the hero's events.
    // Tests subscribe once, before their loop, and set the counts back to 0 for each case;
    // subscribing per case would count a hit several times.
    for (int i = 0; i < 2; ++i) {
      f.In(i, [&] {
        Hero(i, hero)->GetComponent<player::PlayerHealth>()->onGetDamaged.Subscribe(
            [&hits, i](int, engine::GameObject*, const std::any*) { ++hits[i]; });
      });
    }
  }
};

// On client 1 the zone marks its circle, 2 × dmgRadius wide, and drops its meteor from 15 up at 3 a
// second: the impact comes 5 s on, the marker goes, the blast shows for 3 s; a hero exactly
// dmgRadius from the centre is hit, once, one just past it is not; the master takes the zone away
// 5 s after the impact, from both clients.
TEST_F(MeteorsNet, AMeteorFallsFiveSecondsOntoItsCircleAndHitsTheHeroesWithinItsRadius) {
  struct Case {
    const char* name;
    Vector3 zoneAt;
    bool hit;
  };
  // The hero stands at x = 2 and the radius is 2. From a centre at 0 the distance is exactly 2,
  // which still hits; from -0.05 it is 2.05, which misses.
  const Case cases[] = {{"HeroAtTheEdge", Vector3(0, 0, 0), true}, {"HeroJustOutside", Vector3(-0.05f, 0, 0), false}};
  const std::int32_t hero = OwnHero(Vector3(2, 0, 0));
  const std::int32_t caster = Spawn("MeteorCaster");
  int hits[2] = {0, 0};
  CountHits(hero, hits);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hits[0] = hits[1] = 0;
    // Read anew for each case, as the same hero carries its wounds from one case to the next.
    const int full = HeroHealth(1, hero);
    const std::int32_t zone = MakeZone("TestMeteorZone", c.zoneAt);
    RunZone(zone, caster, 30);
    // Timing starts when client 1 sees the fall, not when the master ran the zone, so the network
    // delay stays out of the 5 s.
    ASSERT_TRUE(f.RunUntil([&] { return ZoneOn(1, zone)->isFalling(); }));
    const double started = Now(1);
    f.In(1, [&] {
      const MeteorZoneController* seen = ZoneOn(1, zone);
      EXPECT_EQ(seen->owner(), &Mob(1, caster)->gameObject());
      EXPECT_EQ(seen->damage(), 30);
      const engine::GameObject* decal = seen->zoneDecal();
      EXPECT_TRUE(decal->activeSelf());
      EXPECT_FLOAT_EQ(decal->transform().localScale().x, 4.0f);
      EXPECT_FLOAT_EQ(decal->transform().localScale().y, 0.05f);
      EXPECT_FLOAT_EQ(decal->transform().localScale().z, 4.0f);
      ASSERT_NE(seen->meteor(), nullptr);
      EXPECT_TRUE(seen->meteor()->isFlying());
      EXPECT_NE(seen->meteor()->flySound(), nullptr);
      EXPECT_NEAR(seen->meteor()->transform().position().y, 15.0f, 0.1f);
    });
    // Straight down onto the centre.
    f.world.RunFor(2.0);
    // After 2 s at 3 a second the rock has dropped 6 of its 15, leaving 9.
    f.In(1, [&] {
      const Vector3 rock = ZoneOn(1, zone)->meteor()->transform().position();
      EXPECT_NEAR(rock.x, c.zoneAt.x, 1e-4f);
      EXPECT_NEAR(rock.z, c.zoneAt.z, 1e-4f);
      EXPECT_NEAR(rock.y, 9.0f, 0.2f);
    });
    // About 3 s of the fall remain, so the limit of 7 s leaves room; the exact time is checked on
    // the next line as 15 / 3 = 5.
    ASSERT_TRUE(f.RunUntil([&] { return ZoneOn(1, zone)->hasExploded(); }, 7.0));
    EXPECT_NEAR(Now(1) - started, 5.0, 0.05);
    f.In(1, [&] {
      const MeteorZoneController* seen = ZoneOn(1, zone);
      EXPECT_FALSE(seen->zoneDecal()->activeSelf());
      EXPECT_TRUE(seen->explodeFx()->activeSelf());
      EXPECT_EQ(seen->meteor(), nullptr);
    });
    f.world.RunFor(0.2);
    // The hero belongs to client 1, so the hit is counted there; the master's copy of the same
    // hero must report none.
    EXPECT_EQ(hits[1], c.hit ? 1 : 0);
    EXPECT_EQ(hits[0], 0);
    EXPECT_EQ(HeroHealth(1, hero) < full, c.hit);
    // With the 0.2 s above this is 3.2 s after the impact, just past the blast's 3 s. The wait for
    // the removal may then last until 5.7 s, which takes in the 5 s the zone stays.
    f.world.RunFor(3.0);
    EXPECT_FALSE(f.In(1, [&] { return ZoneOn(1, zone)->explodeFx()->activeSelf(); }));
    ASSERT_TRUE(f.RunUntil([&] { return !ZoneOn(0, zone) && !ZoneOn(1, zone); }, 2.5));
  }
}

// A zone at its start height explodes as it runs, and one that brings mobs makes them on the master
// alone, at the caster's level on both clients.
TEST_F(MeteorsNet, AZoneAtItsStartHeightBlastsAtOnceAndBringsItsMobsAtTheCastersLevel) {
  // The second spawn value is the caster's level, sent as a byte; the minions are expected to take
  // it over.
  const std::int32_t caster = Spawn("MeteorCaster", {engine::Value(std::int32_t{0}), engine::Value(std::uint8_t{kMeteorCasterLevel})});
  const std::int32_t low = MakeZone("TestMeteorZoneLow", Vector3(5, 0, 0));
  RunZone(low, caster, 10);
  // No frame runs between the call and this check, so the explosion has to happen inside Run
  // itself.
  EXPECT_TRUE(f.In(0, [&] { return ZoneOn(0, low)->hasExploded(); }));
  const std::int32_t mobs = MakeZone("TestMeteorZoneMobs", Vector3(-5, 0, 0));
  RunZone(mobs, caster, 10);
  const auto minions = [&](int i) {
    return f.In(i, [] { return engine::GameObject::FindGameObjectsWithTag("TestMinion"); });
  };
  ASSERT_TRUE(f.RunUntil([&] { return minions(1).size() == 2u; }));
  // Leaves time for surplus minions to show up. If client 1 made its own pair as well, the counts
  // below would exceed 2.
  f.world.RunFor(0.5);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const auto made = minions(i);
    ASSERT_EQ(made.size(), 2u);
    f.In(i, [&] {
      for (engine::GameObject* minion : made) {
        EXPECT_EQ(mobs::MobController::GetMobController(minion)->currlevel(), kMeteorCasterLevel);
        EXPECT_NEAR(minion->transform().position().x, -5.0f, 1e-3f);
      }
    });
  }
}

// Only the master starts a fall; a caster no client knows is logged and nothing falls.
TEST_F(MeteorsNet, OnlyTheMasterRunsAZoneAndAnUnknownCasterIsDropped) {
  const std::int32_t caster = Spawn("MeteorCaster");
  const std::int32_t zone = MakeZone("TestMeteorZone", Vector3(0));
  const std::int32_t sender = f.In(1, [&] { return f.client(1).localPlayer()->actorNumber; });
  // The count is compared with its value before the call, so refusals from earlier traffic do not
  // matter.
  const std::int64_t before = f.client(0).refusedCalls().from(sender);
  // Others leaves the sender out, so the call goes to the master, which must refuse it and count
  // it against client 1.
  f.In(1, [&] { f.client(1).FindView(zone)->RPC<&MeteorZoneController::RunRPC>(realtime::RpcTarget::Others, caster, std::int32_t{500}); });
  f.world.RunFor(0.5);
  EXPECT_EQ(f.client(0).refusedCalls().from(sender), before + 1);
  EXPECT_FALSE(f.In(0, [&] { return ZoneOn(0, zone)->isFalling(); }));
  testing_support::LogLines log;
  // Sent by the master, so the call passes the sender check and gets as far as looking up the
  // caster, which neither client can find.
  f.In(0, [&] { f.client(0).FindView(zone)->RPC<&MeteorZoneController::RunRPC>(realtime::RpcTarget::All, std::int32_t{987654}, std::int32_t{5}); });
  f.world.RunFor(0.5);
  EXPECT_TRUE(log.Has("names no caster with view id 987654"));
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(f.In(i, [&] { return ZoneOn(i, zone)->isFalling(); })) << i;
}

// The rain calls meteorsCount zones down a second apart where the hero will be (standing still,
// led along its forward axis by its speed), each hurting for the base and the caster's skill power;
// its flag is up until a second after the last, and an entry meanwhile starts nothing. None asked:
// no zone ever comes.
TEST_F(MeteorsNet, AMeteorRainCallsItsCountOfZonesDownAtTheHeroOneDelayApart) {
  struct Case {
    const char* name;
    std::int32_t count;
  };
  const Case cases[] = {{"Three", 3}, {"None", 0}};
  const std::int32_t hero = OwnHero(Vector3(3, 0, -2));
  // Worked out from the master's copy of the hero, since the rain's tree goes past IsMaster there
  // alone. The 0.5 is the tree's preemptiveCoef and must change with it.
  const Vector3 aim = f.In(0, [&] {
    const engine::GameObject* seen = Hero(0, hero);
    const float speed = seen->GetComponent<player::PlayerParams>()->speed.GetValue();
    return seen->transform().position() + seen->transform().forward() * speed * 0.5f;
  });
  // The cast relies on the tree declaring the variable as a Bool under exactly this name; nothing
  // checks it at run time.
  const auto flag = [&](std::int32_t caster) {
    return f.In(0, [&] {
      auto* variable = On<engine::bt::BehaviourTree>(0, caster)->GetVariable("isMeteorRainActive");
      return static_cast<engine::bt::SharedVariableOf<bool>*>(variable)->value;
    });
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::int32_t caster = Spawn("RainCaster");
    f.In(0, [&] {
      auto* tree = On<engine::bt::BehaviourTree>(0, caster);
      // The count is set before the event goes out, so the cast starts with this case's number and
      // not the default 3.
      tree->SetVariableValue("count", c.count);
      tree->SendEvent("Rain");
    });
    if (c.count == 0) {
      // Longer than one delay of 1 s, so a first zone that came late would be seen too.
      f.world.RunFor(1.5);
      EXPECT_FALSE(flag(caster));
      EXPECT_TRUE(ZonesOf(0, caster).empty());
      EXPECT_TRUE(ZonesOf(1, caster).empty());
      continue;
    }
    ASSERT_TRUE(f.RunUntil([&] { return !ZonesOf(0, caster).empty(); }));
    const double started = Now(0);
    EXPECT_TRUE(flag(caster));
    // Asked again mid-series: nothing more.
    f.In(0, [&] { On<engine::bt::BehaviourTree>(0, caster)->SendEvent("Rain"); });
    // Counting from the first zone, the others come at 1 s and 2 s: two are there at 1.5 s and
    // three at 2.5 s. The flag drops one delay after the last, at 2 + 1 = 3 s. The first zone is
    // still falling then, so none has been removed from the counts.
    f.world.RunFor(1.5);
    EXPECT_EQ(ZonesOf(0, caster).size(), 2u);
    f.world.RunFor(1.0);
    EXPECT_EQ(ZonesOf(1, caster).size(), 3u);
    EXPECT_TRUE(flag(caster));
    ASSERT_TRUE(f.RunUntil([&] { return !flag(caster); }));
    EXPECT_NEAR(Now(0) - started, 3.0, 0.05);
    // Still three once the flag is down, so the event sent in the middle of the series was not
    // saved up for a second rain.
    EXPECT_EQ(ZonesOf(0, caster).size(), 3u);
    f.In(1, [&] {
      for (const MeteorZoneController* zone : ZonesOf(1, caster)) {
        EXPECT_EQ(zone->damage(), 25 + static_cast<int>(kMeteorCasterPower));
        EXPECT_NEAR(zone->transform().position().x, aim.x, 1e-3f);
        EXPECT_NEAR(zone->transform().position().z, aim.z, 1e-3f);
      }
    });
  }
}

// One zone at the cast's point after the swing, hurting for the base and the caster's power; a
// caster stunned, or killed during the swing, calls none.
TEST_F(MeteorsNet, AMeteorCastCallsOneZoneUnlessTheCasterIsControlledOrDead) {
  struct Case {
    const char* name;
    bool stunned;
    bool killed;
    std::size_t zones;
  };
  const Case cases[] = {{"Free", false, false, 1}, {"Stunned", true, false, 0}, {"KilledInTheSwing", false, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::int32_t caster = Spawn("ZoneCaster");
    f.In(0, [&] {
      // The stun is put on before the event, so the caster is already controlled when its tree
      // wakes.
      if (c.stunned) On<player::PlayerPerks>(0, caster)->AddPerk(player::PerkType::stuned, 10, true);
      On<engine::bt::BehaviourTree>(0, caster)->SendEvent("Cast");
    });
    // Short enough to fall within the swing, before the zone is called, so the kill below comes in
    // time to prevent it. With the 0.8 s after it each case has 1 s for its zone to appear.
    f.world.RunFor(0.2);
    if (c.killed) f.In(0, [&] { On<player::MobHealth>(0, caster)->KillMob(Vector3(0)); });
    f.world.RunFor(0.8);
    const auto zones = ZonesOf(1, caster);
    ASSERT_EQ(zones.size(), c.zones);
    if (c.zones == 0) continue;
    f.In(1, [&] {
      // The expected value is 30 + 12 = 42, read on client 1 to show that the damage crossed the
      // network with the zone.
      EXPECT_EQ(zones.front()->damage(), 30 + static_cast<int>(kMeteorCasterPower));
      EXPECT_NEAR(zones.front()->transform().position().x, 4.0f, 1e-3f);
      EXPECT_NEAR(zones.front()->transform().position().z, 4.0f, 1e-3f);
    });
  }
}

// The final charge: the mob marks its run while it aims, deaf to stuns; then it rushes and blows up
// on what it meets. Into a wall it hurts nobody; into client 1's hero the hit reaches that hero
// through the mob's attack call and lands on client 1 alone. Without a target it blows up at once.
TEST_F(MeteorsNet, AFinalChargeBlowsUpOnWhatItMeetsAndHurtsOnlyAHero) {
  struct Case {
    const char* name;
    bool wall;
    bool target;
    int hits;
  };
  // The wall at z = 4 stands between the charger, which starts at z = 0, and the hero at z = 8, so
  // the same target gives a hit or none depending on the wall.
  const Case cases[] = {{"IntoAWall", true, true, 0}, {"IntoTheHero", false, true, 1}, {"NoTarget", false, false, 0}};
  const std::int32_t hero = OwnHero(Vector3(0, 0, 8));
  int hits[2] = {0, 0};
  CountHits(hero, hits);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hits[0] = hits[1] = 0;
    engine::GameObject* wall = nullptr;
    if (c.wall) {
      // The wall exists on the master alone, which is enough because the charge runs there. The
      // pointer is the master's, so the wall is also destroyed inside a call on client 0.
      wall = f.In(0, [] {
        engine::GameObject& made = engine::GameObject::Create("TestWall");
        made.set_layer(engine::PhysicsLayers::Walls);
        made.transform().set_position(Vector3(0, 0, 4));
        made.AddComponent<engine::BoxCollider>().set_size(Vector3(8, 4, 0.5f));
        return &made;
      });
    }
    const std::int32_t charger = Spawn("Charger");
    f.In(0, [&] {
      auto* tree = On<engine::bt::BehaviourTree>(0, charger);
      // The target must be the master's own copy of the hero, as the tree that follows it runs on
      // the master.
      if (c.target) tree->SetVariableValue("target", engine::Ref<engine::GameObject>(Hero(0, hero)));
      tree->SendEvent("Charge");
    });
    f.world.Step();
    if (c.target) {
      ASSERT_TRUE(f.RunUntil([&] { return Active(1, charger, "ChargeZone"); }));
      // A result of -1 means the perk was refused. The try has to come while the charge zone
      // shows, before the 0.5 s of aiming is over.
      EXPECT_EQ(f.In(0, [&] { return On<player::PlayerPerks>(0, charger)->AddPerk(player::PerkType::stuned, 2, true); }), -1);
      EXPECT_FALSE(MobDead(0, charger));
    }
    // Blowing up kills the charger, so its death on client 1 marks the end of the charge. Aiming
    // takes 0.5 s and the 8 to the hero at speed 10 takes 0.8 s, well within the 3 s.
    ASSERT_TRUE(f.RunUntil([&] { return MobDead(1, charger); }, 3.0));
    f.world.RunFor(0.3);
    EXPECT_FALSE(Active(1, charger, "ChargeZone"));
    EXPECT_EQ(hits[1], c.hits);
    EXPECT_EQ(hits[0], 0);
    EXPECT_FALSE(f.In(1, [] { return engine::GameObject::FindGameObjectsWithTag("TestChargeBlast").empty(); }));
    f.In(0, [&] {
      // Where it blew up: short of the wall, at the hero, or where it stood; deaf to control no more.
      const mobs::MobController* mob = Mob(0, charger);
      ASSERT_NE(mob, nullptr);
      const float reached = mob->transform().position().z;
      if (c.wall) {
        EXPECT_LT(reached, 4.0f);
      } else if (c.target) {
        EXPECT_GT(reached, 6.0f);
      } else {
        EXPECT_FLOAT_EQ(reached, 0.0f);
      }
      // Being deaf to control must end with the charge, however the charge ended.
      EXPECT_FALSE(mob->GetComponent<effects::CurrentBuffs>()->IsIgnoreControlBuffs());
      // The blasts are destroyed through the network by the master, so they vanish on client 1
      // too. One left behind would satisfy the next case's check for a blast before its own had
      // gone off.
      for (engine::GameObject* blast : engine::GameObject::FindGameObjectsWithTag("TestChargeBlast")) {
        f.client(0).Destroy(*blast->GetComponent<realtime::NetworkView>());
      }
      // Without this the wall would still block the next case's run to the hero.
      if (wall) engine::Destroy(*wall);
    });
    // The removal takes time to reach client 1, so the next case may not start before it has.
    ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [] { return engine::GameObject::FindGameObjectsWithTag("TestChargeBlast").empty(); }); }));
  }
}

// The explosion cast shows the boss's explosion effect, which the boss handed its tree, on every
// client for 1.2 s, 0.2 s after the hands go up.
TEST_F(MeteorsNet, TheExplosionCastShowsItsEffectForOnePointTwoSeconds) {
  const std::int32_t boss = Spawn("Exploder");
  // A frame passes before the event, so the new boss has been updated once when its tree is asked
  // for the effect.
  f.world.Step();
  f.In(0, [&] { On<engine::bt::BehaviourTree>(0, boss)->SendEvent("Blow"); });
  // Taken on client 1 although the event goes to the master, because the effect is also timed
  // there; the 0.05 s of tolerance has to cover the trip between them.
  const double asked = Now(1);
  ASSERT_TRUE(f.RunUntil([&] { return Active(1, boss, "ExplosionFx"); }));
  const double on = Now(1);
  EXPECT_NEAR(on - asked, 0.2, 0.05);
  ASSERT_TRUE(f.RunUntil([&] { return !Active(1, boss, "ExplosionFx"); }));
  EXPECT_NEAR(Now(1) - on, 1.2, 0.05 + 1e-3);  // within a step of the clock
}

}  // namespace
