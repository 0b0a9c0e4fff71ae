/*
 * Plays mob skills, contact damage, death and look changes on two connected clients and compares
 * what each one shows. The fixture registers one template per mob kind, built by BuildMob around a
 * small JSON behaviour tree; a test spawns a mob, sets what it needs on both copies and then
 * starts it. Code that touches a client's objects runs through f.In(i, ...), since each client has
 * its own scene and its own copy of a mob under a shared view id. Client 0 begins as master, so
 * tree results are read there, while client 1 shows what arrived over the network.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TreeAsset.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobai/attacks/CastExplosion.h"
#include "src/mobs/AgroController.h"
#include "src/mobs/MobController.h"
#include "src/mobs/PoolBridge.h"
#include "src/mobs/RagdollPartScript.h"
#include "src/mobs/StairDismount.h"
#include "src/mobskills/MeeleAttack.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/AnimationEventsController.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/skills/projectiles/Projectile.h"
#include "tests/mobai/MobFightNet.h"
#include "tests/mobai/MobTaskWorld.h"

namespace {

using engine::Vector3;

// The count is a shared variable so one template serves every case of the ring test. Without a
// restart the tree casts once, so the shots counted belong to a single ring.
const char* kRingTree = R"({
  "variables": [{"name": "count", "type": "Int", "value": 8}],
  "restartWhenComplete": false,
  "root": {"task": "Sequence", "children": [
    {"task": "WaitForEvent", "eventName": "Agro"},
    {"task": "IsMaster"},
    {"task": "CastExplosion", "explodeDamage": 5, "projectileCount": {"shared": "count"}, "explosionDelay": 0.2}]}})";
// "used" starts at -1, a value no clock reading gives, so a test can tell that the task wrote the
// time of use.
const char* kShadeTree = R"({
  "variables": [{"name": "target", "type": "Object"}, {"name": "duration", "type": "Float", "value": 10},
                {"name": "used", "type": "Float", "value": -1}],
  "restartWhenComplete": false,
  "root": {"task": "Sequence", "children": [
    {"task": "WaitForEvent", "eventName": "Agro"},
    {"task": "IsMaster"},
    {"task": "CastInvisible", "target": {"shared": "target"}, "minDistance": 3, "invisDuration": {"shared": "duration"},
     "startFx": "TestFx", "lastTimeUsedSkill": {"shared": "used"}}]}})";
// No WaitForEvent stands before the charge, so enabling the tree is enough to start it and the
// target must be set by then.
const char* kChargeTree = R"({
  "variables": [{"name": "target", "type": "Object"}, {"name": "used", "type": "Float", "value": -1}],
  "restartWhenComplete": false,
  "root": {"task": "Sequence", "children": [
    {"task": "IsMaster"},
    {"task": "UseChargeSkill", "target": {"shared": "target"}, "chargeTime": 0.5, "chargeMaxDistance": 12,
     "lastTimeUsedCharge": {"shared": "used"}, "hitLayers": 768}]}})";
// One wait longer than any test here runs, for mobs whose behaviour must not come from their tree.
const char* kIdleTree = R"({"restartWhenComplete": false, "root": {"task": "Wait", "waitTime": 100}})";

// The two shapes differ in colour from each other and from the invisible look, so a colour alone
// tells which shape was changed and whether it was restored to its own.
constexpr engine::Color kBodyColor{0.8f, 0.2f, 0.2f, 1.0f};
constexpr engine::Color kPartColor{0.2f, 0.8f, 0.2f, 1.0f};
constexpr engine::Color kInvisible{0.5f, 0.5f, 0.9f, 0.1f};
// The body's local resting place; the ragdoll test measures the fall from it and expects exactly
// this value again after a respawn.
constexpr Vector3 kBodyAt{0, 1, 0};

// Parses each tree text once and hands out the stored asset afterwards, for all clients and tests
// in the process.
const engine::bt::TreeAsset& ParsedTree(const char* json) {
  static std::vector<std::pair<const char*, engine::bt::TreeAsset>> parsed;
  for (const auto& [text, asset] : parsed) {
    // Compares addresses, not characters: each tree constant is one pointer, so it finds its own
    // entry. An equal text at another address would be parsed again.
    if (text == json) return asset;
  }
  const engine::Json document = engine::Json::parse(json);
  parsed.emplace_back(json, engine::DataReader(document, "test.json").As<engine::bt::TreeAsset>());
  return parsed.back().second;
}

// A mob as the level builds one: its figure a body on the model layer and a part that is not.
void BuildMob(engine::GameObject& go, const char* tree) {
  go.set_layer(engine::PhysicsLayers::Mob);
  go.AddComponent<player::PlayerParams>().maxHp.baseValue = 1000;
  go.AddComponent<player::PlayerPerks>();
  auto& controller = go.AddComponent<mobs::MobController>();
  controller.SetProjectile("TestShot");
  controller.SetIsNavMeshEnable(false);
  controller.SetInvisibleMaterial(kInvisible);
  go.AddComponent<player::MobHealth>();
  go.AddComponent<mobs::AgroController>();
  go.AddComponent<engine::BoxCollider>().set_size(Vector3(1, 2, 1));
  engine::GameObject& body = engine::GameObject::Create("Body", &go.transform());
  body.set_layer(engine::PhysicsLayers::MobModel);
  body.transform().set_localPosition(kBodyAt);
  body.AddComponent<engine::MeshShape>().set_color(kBodyColor);
  engine::GameObject& part = engine::GameObject::Create("Badge", &go.transform());
  part.AddComponent<engine::MeshShape>().set_color(kPartColor);
  engine::GameObject& trail = engine::GameObject::Create("Trail", &go.transform());
  trail.AddComponent<engine::ParticleSystem>();
  // The tests expect the trail hidden until it is activated, although the object was just created
  // here.
  controller.SetTrails({&trail});
  go.AddComponent<engine::bt::BehaviourTree>().SetAsset(ParsedTree(tree));
}

// The ragdoll of a mob without (or with) a death clip: its body one rigid body.
void Faller(engine::GameObject& go, bool deathClip) {
  BuildMob(go, kIdleTree);
  auto* health = go.GetComponent<player::MobHealth>();
  // The only difference between FallMob and ClipMob; with true the death is played by a clip and
  // the body must stay out of physics.
  health->SetDeathLooks({.playDeathAnimation = deathClip});
  engine::GameObject& body = go.transform().Find("Body")->gameObject();
  body.AddComponent<engine::BoxCollider>().set_size(Vector3(1, 2, 1));
  auto& rigidbody = body.AddComponent<engine::Rigidbody>();
  // Held by its pose while the mob lives. The ragdoll test reads this flag to see whether death
  // handed the body over.
  rigidbody.set_isKinematic(true);
  go.AddComponent<mobs::StairDismount>().Set(health, &rigidbody);
}

class MobMechanicsNet : public mobai_tests::MobFightNet {
 protected:
  void SetUp() override {
    // This function runs once in each client's scene, through AddWorld, so templates and the pool
    // bridge below exist on both clients before a mob is spawned.
    Gather([](engine::TemplateRegistry& templates) {
      templates.Register("RingMob", [](engine::GameObject& go) { BuildMob(go, kRingTree); });
      templates.Register("ShadeMob", [](engine::GameObject& go) { BuildMob(go, kShadeTree); });
      templates.Register("ChargeMob", [](engine::GameObject& go) {
        // The animation components go on before BuildMob adds the controller and the tree, so they
        // are already present when those are set up.
        go.AddComponent<engine::Animator>().set_runtimeAnimatorController(mobai_tests::MobAnimator());
        go.AddComponent<player::AnimationEventsController>();
        go.AddComponent<player::PlayerAnimator>();
        BuildMob(go, kChargeTree);
      });
      templates.Register("SpikeMob", [](engine::GameObject& go) {
        BuildMob(go, kIdleTree);
        go.AddComponent<mobskills::MeeleAttack>().Set({.cd = 1, .damage = 10, .radius = 2});
      });
      templates.Register("FallMob", [](engine::GameObject& go) { Faller(go, false); });
      templates.Register("ClipMob", [](engine::GameObject& go) { Faller(go, true); });
      templates.Register("TestShot", [](engine::GameObject& go) { go.AddComponent<skills::Projectile>().SetFlight(0.01f, 30, 0.1f); });
      templates.Register("TestFx", [](engine::GameObject& go) { go.AddComponent<engine::ParticleSystem>(); });
      // Not a template but a live object in each scene; the respawn test depends on destroyed mobs
      // coming back from the pool.
      engine::GameObject::Create("PoolBridge").AddComponent<mobs::PoolBridge>();
    });
  }

  // Client i makes its own hero at the point; both clients register it, and client i plays it.
  std::int32_t OwnHero(int i, Vector3 position) {
    const std::int32_t id = f.In(i, [&] {
      engine::GameObject* hero = realtime::RealtimeClient::Get().Instantiate("TestHero", position, engine::Quaternion(1, 0, 0, 0), {});
      return hero ? hero->GetComponent<realtime::NetworkView>()->viewID() : 0;
    });
    // Both copies are awaited because either client may be the creator, and the next lines
    // dereference the hero on each.
    EXPECT_TRUE(f.RunUntil([&] { return Hero(0, id) && Hero(1, id); }));
    for (int c = 0; c < 2; ++c) f.In(c, [&] { run::GameManager::Get().TryAddPlayerToList(*Hero(c, id)); });
    f.In(i, [&] { run::GameManager::Get().SetPlayer(*Hero(i, id)); });
    return id;
  }
  void SetTarget(std::int32_t mob, std::int32_t hero) {
    for (int i = 0; i < 2; ++i) {
      f.In(i, [&] {
        // Each tree gets the hero copy from its own scene; an object reference means nothing in
        // the other client's world.
        Tree(i, mob)->SetVariableValue("target", engine::Ref<engine::GameObject>(Hero(i, hero)));
      });
    }
  }
  engine::bt::BehaviourTree* Tree(int i, std::int32_t mob) { return On<engine::bt::BehaviourTree>(i, mob); }
  // Both copies' trees hear "Agro", as a mob's do when it sees a hero.
  void StartTrees(std::int32_t mob) {
    for (int i = 0; i < 2; ++i) {
      f.In(i, [&] {
        // Enabled first, so that the tree is already running and its WaitForEvent can hear the
        // event sent next.
        Tree(i, mob)->EnableTree();
        Tree(i, mob)->SendEvent("Agro");
      });
    }
  }
  engine::Color BodyColor(int i, std::int32_t mob) {
    return f.In(i, [&] { return Mob(i, mob)->transform().Find("Body")->gameObject().GetComponent<engine::MeshShape>()->color(); });
  }
  engine::Color PartColor(int i, std::int32_t mob) {
    return f.In(i, [&] { return Mob(i, mob)->transform().Find("Badge")->gameObject().GetComponent<engine::MeshShape>()->color(); });
  }
  bool ColliderOn(int i, std::int32_t mob) { return f.In(i, [&] { return On<engine::BoxCollider>(i, mob)->enabled(); }); }
  bool Invisible(int i, std::int32_t mob) { return f.In(i, [&] { return Mob(i, mob)->IsInvisible(); }); }
  bool TrailShown(int i, std::int32_t mob) {
    return f.In(i, [&] { return Mob(i, mob)->transform().Find("Trail")->gameObject().activeSelf(); });
  }
  // Mobs carry a particle system on their Trail child too. The counts of 1 and 0 expected below
  // hold because a hidden trail is not counted.
  int Fxs(int i) { return f.In(i, [] { return static_cast<int>(engine::FindObjectsOfType<engine::ParticleSystem>().size()); }); }
  // The mob must exist on client i. The reference points into that client's scene, so callers use
  // it inside f.In for the same client.
  engine::GameObject& Body(int i, std::int32_t mob) {
    return *f.In(i, [&] { return &Mob(i, mob)->transform().Find("Body")->gameObject(); });
  }
};

// Shots every 360 / count whole degrees from 0 to 360 inclusive; fewer than one shot casts
// nothing, and past 360 shots the step stays one degree.
TEST_F(MobMechanicsNet, CastExplosionRingsTheMobWithWholeDegreeStepsOnBothClients) {
  struct Case {
    int count;
    int step;
    int shots;
  };
  // 360 / 8 = 45 gives 0, 45, ... 360, nine shots. 360 / 7 is cut to 51, and the eighth shot at
  // 357 is the last that fits. 360 / 400 would be cut to 0, so the step is held at 1 and 0 to 360
  // makes 361 shots.
  for (const Case c : {Case{8, 45, 9}, Case{7, 51, 8}, Case{0, 0, 0}, Case{-3, 0, 0}, Case{400, 1, 361}}) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(mobai::CastExplosion::Step(c.count), c.step);
    const std::int32_t mob = Spawn("RingMob");
    std::vector<std::vector<float>> yaws(2);
    for (int i = 0; i < 2; ++i) {
      f.In(i, [&] {
        // Count and listeners are set on both copies before the trees start, so no shot is missed
        // and no ring uses the default of 8.
        Tree(i, mob)->SetVariableValue("count", std::int32_t{c.count});
        Mob(i, mob)->onProjectileCast.Subscribe([&yaws, i](skills::Projectile& shot) {
          // Angles rebuilt from a rotation carry float error; rounding makes the exact comparisons
          // below possible.
          yaws[static_cast<std::size_t>(i)].push_back(std::round(engine::Quat::EulerAngles(shot.transform().rotation()).y));
        });
      });
    }
    StartTrees(mob);
    // Half of the tree's 0.2 s explosionDelay; the full second after it leaves time for the delay
    // and for the shots to reach client 1.
    f.world.RunFor(0.1);
    EXPECT_TRUE(yaws[0].empty()) << "the ring waits its delay";
    f.world.RunFor(1.0);
    EXPECT_EQ(f.In(0, [&] { return Tree(0, mob)->lastStatus(); }), engine::bt::TaskStatus::Success);
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(i);
      std::vector<float>& got = yaws[static_cast<std::size_t>(i)];
      // Stops the test on a wrong count, since the checks below index into the list.
      ASSERT_EQ(got.size(), static_cast<std::size_t>(c.shots));
      // Brings equal directions to one value in 0 to 359: -90 becomes 270, and 360 becomes 0. That
      // is why the ring of 8 holds 0 twice.
      for (float& yaw : got) yaw = std::fmod(yaw + 360.0f, 360.0f);
      std::sort(got.begin(), got.end());
      if (c.count == 8) {
        EXPECT_EQ(std::count(got.begin(), got.end(), 0.0f), 2) << "0 and 360 both go straight ahead";
      }
      if (c.count == 7) {
        EXPECT_EQ(got.back(), 357.0f);
        EXPECT_EQ(got[1], 51.0f);
      }
    }
    // The id on the master's copy moves on by one per shot, so a fresh mob ends at the number
    // fired.
    EXPECT_EQ(f.In(0, [&] { return Mob(0, mob)->GetProjectileID(); }), c.shots);
  }
}

// A mob woken by its arena, or whose new master's copy never heard "Agro", still acts: waking the
// behaviour sends it.
TEST_F(MobMechanicsNet, AWokenMobAndANewMastersCopyHearAgroAndAct) {
  // Shots each client sees a mob fire.
  const auto count = [&](std::int32_t mob, std::vector<int>& shots) {
    for (int i = 0; i < 2; ++i) {
      f.In(i, [&] { Mob(i, mob)->onProjectileCast.Subscribe([&shots, i](skills::Projectile&) { ++shots[static_cast<std::size_t>(i)]; }); });
    }
  };
  std::vector<int> wokenShots(2);
  const std::int32_t woken = Spawn("RingMob");
  count(woken, wokenShots);
  f.world.RunFor(1.0);
  EXPECT_EQ(wokenShots[0], 0) << "an unwoken mob stands";
  // Called on client 0 alone and with no event sent by the test. Both clients must still see nine
  // shots, the ring for the tree's default count of 8.
  f.In(0, [&] { Mob(0, woken)->EnableBehavior(); });
  f.world.RunFor(1.0);
  EXPECT_EQ(wokenShots, (std::vector<int>{9, 9}));

  std::vector<int> takenShots(2);
  const std::int32_t taken = Spawn("RingMob");
  count(taken, takenShots);
  // The master role is handed over by actor number, not by the test's client index.
  const std::int32_t member = f.client(1).localActorNumber();
  f.In(0, [&] { realtime::RealtimeClient::Get().SetMasterClient(member); });
  // The handover takes effect over the network; counting starts to matter once client 1 itself
  // knows it is master.
  ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [] { return realtime::RealtimeClient::Get().isMasterClient(); }); }));
  f.world.RunFor(1.0);
  EXPECT_EQ(takenShots[1], 9) << "the new master's copy acts";
}

// Each client hurts its own hero every cd × coefficient = 0.5 s while it stays in reach; the
// cooldown is kept per hero.
TEST_F(MobMechanicsNet, AContactMobHurtsEachHeroInReachEveryHalfSecondOnItsOwnClient) {
  const std::int32_t mob = Spawn("SpikeMob");
  // The mob's cd is 1, so a coefficient of 0.5 gives the half second. It is set on both copies
  // because each client times the hits on its own hero.
  for (int i = 0; i < 2; ++i) f.In(i, [&] { On<player::PlayerParams>(i, mob)->SetCdCoef(0.5f); });
  // At 1.5 this hero is within the attack radius of 2 from the start, while the other at 6 is
  // outside and must not be hit yet.
  const std::int32_t near = OwnHero(0, Vector3(1.5f, 0, 0));
  const std::int32_t later = OwnHero(1, Vector3(6, 0, 0));
  std::vector<std::vector<double>> hits(2);
  for (int i = 0; i < 2; ++i) {
    // Each client listens to the hero it owns, so a hit is recorded where it is dealt.
    const std::int32_t own = i == 0 ? near : later;
    f.In(i, [&] {
      Hero(i, own)->GetComponent<player::PlayerHealth>()->onGetDamaged.Subscribe(
          [&hits, i](int, engine::GameObject*, const std::any*) { hits[static_cast<std::size_t>(i)].push_back(engine::Time::time()); });
    });
  }
  // Lets the first hero's cooldown begin before the second arrives, so the two run out of step and
  // a shared cooldown would show up as wrong gaps.
  f.world.RunFor(0.3);
  // The second hero walks into reach on its own client.
  f.In(1, [&] { Hero(1, later)->transform().set_position(Vector3(-1.5f, 0, 0)); });
  f.world.RunFor(3.0);
  const double frame = f.world.frameDelta();
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const std::vector<double>& times = hits[static_cast<std::size_t>(i)];
    ASSERT_GE(times.size(), 4u);
    for (std::size_t k = 1; k < times.size(); ++k) {
      // A hit can only land on a frame, so a gap may overshoot by about one frame but never fall
      // short; the 1e-6 covers rounding. With frames of 1/60 s the upper bound is 0.525 s.
      EXPECT_GE(times[k] - times[k - 1], 0.5 - 1e-6);
      EXPECT_LE(times[k] - times[k - 1], 0.5 + 1.5 * frame);
    }
  }
  // Right after the master's copy hit its hero, that hero waits; the other hero does not.
  const std::size_t before = hits[0].size();
  // Stops on the frame of a fresh hit, when the near hero's cooldown has just begun. One second is
  // twice the expected gap.
  ASSERT_TRUE(f.RunUntil([&] { return hits[0].size() > before; }, 1.0));
  f.In(0, [&] {
    const auto* attack = On<mobskills::MeeleAttack>(0, mob);
    EXPECT_FALSE(attack->CanDamage(*Hero(0, near)));
    EXPECT_TRUE(attack->CanDamage(*Hero(0, later)));
  });
}

// Invisible on both clients (model-layer shapes only, collider off) until the target walks within
// minDistance; the next frame the master ends it, and both clients show the mob as it was.
TEST_F(MobMechanicsNet, AnInvisibilityEndsTheFrameAfterItsTargetComesCloseAndBothClientsRestoreTheLook) {
  const std::int32_t hero = SpawnHero(Vector3(0, 0, 8));
  const std::int32_t mob = Spawn("ShadeMob");
  SetTarget(mob, hero);
  StartTrees(mob);
  // Waits on client 1 because it hears of the change after the master; once it shows there, both
  // can be checked.
  ASSERT_TRUE(f.RunUntil([&] { return Invisible(1, mob); }));
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(BodyColor(i, mob), kInvisible);
    EXPECT_EQ(PartColor(i, mob), kPartColor) << "only the model layer takes the invisible look";
    EXPECT_FALSE(ColliderOn(i, mob));
  }
  // The task succeeds as soon as the mob is hidden, so the tree is already complete while the
  // invisibility lasts and something other than a running task has to end it.
  EXPECT_EQ(f.In(0, [&] { return Tree(0, mob)->lastStatus(); }), engine::bt::TaskStatus::Success);
  EXPECT_GE(*f.In(0, [&] { return Tree(0, mob)->variables().GetValue<float>("used"); }), 0.0f);
  ASSERT_TRUE(f.RunUntil([&] { return Fxs(1) == 1; })) << "the start effect on both";
  // Well inside the 10 s duration and with the hero 8 away, so neither time nor distance may end
  // it yet.
  f.world.RunFor(1.0);
  EXPECT_TRUE(Invisible(0, mob)) << "a far target leaves it invisible";
  // Moved on both clients at once, so the master measures the new distance of 2, under the minimum
  // of 3, in the very next step instead of after a network delay.
  for (int i = 0; i < 2; ++i) f.In(i, [&] { Hero(i, hero)->transform().set_position(Vector3(0, 0, 2)); });
  f.world.Step();
  EXPECT_TRUE(Invisible(0, mob)) << "the frame the target is measured close";
  f.world.Step();
  EXPECT_FALSE(Invisible(0, mob)) << "ended the next frame";
  ASSERT_TRUE(f.RunUntil([&] { return !Invisible(1, mob); }));
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(BodyColor(i, mob), kBodyColor);
    EXPECT_EQ(PartColor(i, mob), kPartColor);
    EXPECT_TRUE(ColliderOn(i, mob));
  }
  // The end effect replaces the start one and goes 1.5 s later.
  f.world.RunFor(0.5);
  EXPECT_EQ(Fxs(1), 1);
  f.world.RunFor(1.5);
  EXPECT_EQ(Fxs(0), 0);
  EXPECT_EQ(Fxs(1), 0);
}

// The target variable is left unset, so no distance can be measured and only the shortened
// duration of 1 s can end the effect.
TEST_F(MobMechanicsNet, AnInvisibilityWithoutATargetEndsByItsDuration) {
  // Called for its effect alone: no hero is registered here, so SpawnHero has not reached for the
  // manager in either scene.
  for (int i = 0; i < 2; ++i) f.In(i, [] { run::GameManager::Get(); });
  const std::int32_t mob = Spawn("ShadeMob");
  for (int i = 0; i < 2; ++i) f.In(i, [&] { Tree(i, mob)->SetVariableValue("duration", 1.0f); });
  StartTrees(mob);
  ASSERT_TRUE(f.RunUntil([&] { return Invisible(0, mob) && Invisible(1, mob); }, 0.5));
  // 0.7 s after it was seen the effect must still hold, and 1.2 s after it must be over, which
  // puts the end on both sides of the 1 s duration.
  f.world.RunFor(0.7);
  EXPECT_TRUE(Invisible(0, mob));
  f.world.RunFor(0.5);
  EXPECT_FALSE(Invisible(0, mob));
  EXPECT_TRUE(f.RunUntil([&] { return !Invisible(1, mob); }, 0.5));
}

// The charge shows the trails on both clients from its start to its end.
TEST_F(MobMechanicsNet, AChargeShowsTheMobsTrailsOnBothClientsUntilItEnds) {
  const std::int32_t hero = SpawnHero(Vector3(0, 0, 20));
  const std::int32_t mob = Spawn("ChargeMob");
  EXPECT_FALSE(TrailShown(0, mob));
  SetTarget(mob, hero);
  StartTrees(mob);
  ASSERT_TRUE(f.RunUntil([&] { return TrailShown(0, mob) && TrailShown(1, mob); }, 0.5));
  // The tree's success marks the end of the charge on the master. Trails are checked only after
  // it, with a short limit for the message to reach client 1.
  ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [&] { return Tree(0, mob)->lastStatus(); }) == engine::bt::TaskStatus::Success; }, 5.0));
  ASSERT_TRUE(f.RunUntil([&] { return !TrailShown(0, mob) && !TrailShown(1, mob); }, 0.5));
}

// Trails and looks follow the master alone: the same calls from another client are refused there.
TEST_F(MobMechanicsNet, TrailAndInvisibilityCallsFromAnotherClientAreRefused) {
  const std::int32_t mob = Spawn("RingMob");
  const auto fromClient1 = [&](auto send) {
    f.In(1, [&] { send(*On<realtime::NetworkView>(1, mob)); });
    // Gives the call time to arrive; without the wait, an unchanged mob would prove nothing.
    f.world.RunFor(0.2);
  };
  // Others leaves out the sender, so client 1's call can only act on client 0, and that is the
  // copy examined.
  fromClient1([](realtime::NetworkView& v) { v.RPC<&mobs::MobController::ActivateTrailsRPC>(realtime::RpcTarget::Others); });
  fromClient1([](realtime::NetworkView& v) { v.RPC<&mobs::MobController::SetInvisMaterialRPC>(realtime::RpcTarget::Others); });
  EXPECT_FALSE(TrailShown(0, mob));
  EXPECT_FALSE(Invisible(0, mob));
  EXPECT_EQ(BodyColor(0, mob), kBodyColor);
  EXPECT_TRUE(ColliderOn(0, mob));
  // The same changes made by the master must go through. They also set the state that the two undo
  // calls below must fail to remove.
  f.In(0, [&] {
    Mob(0, mob)->ActivateTrails();
    Mob(0, mob)->SetInvisState();
  });
  ASSERT_TRUE(f.RunUntil([&] { return TrailShown(1, mob) && Invisible(1, mob); }));
  fromClient1([](realtime::NetworkView& v) { v.RPC<&mobs::MobController::DeactivateTrailsRPC>(realtime::RpcTarget::Others); });
  fromClient1([](realtime::NetworkView& v) { v.RPC<&mobs::MobController::SetDefaultMaterialRPC>(realtime::RpcTarget::Others); });
  EXPECT_TRUE(TrailShown(0, mob));
  EXPECT_TRUE(Invisible(0, mob));
  EXPECT_EQ(BodyColor(0, mob), kInvisible);
  EXPECT_FALSE(ColliderOn(0, mob));
}

// Killed, a mob without a death clip hands its body to physics on both clients; one with a clip
// never does. Back from the pool, the body stands in its animated pose again.
TEST_F(MobMechanicsNet, OnlyAMobWithoutADeathClipFallsAsARagdollAndARespawnStandsPosed) {
  struct Case {
    const char* mob;
    bool falls;
  };
  for (const Case c : {Case{"FallMob", true}, Case{"ClipMob", false}}) {
    SCOPED_TRACE(c.mob);
    const std::int32_t mob = Spawn(c.mob);
    // One frame for the components to finish their setup before the body is examined.
    f.world.Step();
    // Faller never adds a RagdollPartScript, so this checks both that the body has received one
    // and that it points back to its own mob.
    EXPECT_EQ(f.In(1, [&] { return Body(1, mob).GetComponent<mobs::RagdollPartScript>()->mainScript(); }),
              On<mobs::StairDismount>(1, mob));
    // Killed on client 0 only; client 1 has to learn of the death and choose between fall and clip
    // by itself.
    f.In(0, [&] { On<player::MobHealth>(0, mob)->KillMob(Vector3(0)); });
    ASSERT_TRUE(f.RunUntil([&] { return On<player::MobHealth>(1, mob)->isDead(); }));
    f.world.RunFor(0.5);
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(f.In(i, [&] { return On<mobs::StairDismount>(i, mob)->isRagdolled(); }), c.falls);
      EXPECT_EQ(f.In(i, [&] { return Body(i, mob).GetComponent<engine::Rigidbody>()->isKinematic(); }), !c.falls);
      const Vector3 at = f.In(i, [&] { return Body(i, mob).transform().localPosition(); });
      if (c.falls) {
        // The body rests at a height of 1, so it must be below 0.9 after half a second.
        EXPECT_LT(at.y, kBodyAt.y - 0.1f) << "physics moves the body";
      } else {
        // Compared exactly, because a body that stays kinematic is not moved at all.
        EXPECT_EQ(at, kBodyAt);
      }
    }
    // Remembered only to be compared with the respawned mob's address.
    const engine::GameObject* first = f.In(0, [&] { return &Mob(0, mob)->gameObject(); });
    f.In(0, [&] { realtime::RealtimeClient::Get().Destroy(*On<realtime::NetworkView>(0, mob)); });
    // Client 1 must have given up its copy too, or the next spawn there could not reuse it.
    ASSERT_TRUE(f.RunUntil([&] { return Mob(1, mob) == nullptr; }));
    const std::int32_t again = Spawn(c.mob);
    // The same address shows a reused object. On a newly built one the pose checks below would
    // pass without testing any reset.
    EXPECT_EQ(f.In(0, [&] { return &Mob(0, again)->gameObject(); }), first) << "the copy did not come from the pool";
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(i);
      EXPECT_FALSE(f.In(i, [&] { return On<mobs::StairDismount>(i, again)->isRagdolled(); }));
      EXPECT_TRUE(f.In(i, [&] { return Body(i, again).GetComponent<engine::Rigidbody>()->isKinematic(); }));
      EXPECT_EQ(f.In(i, [&] { return Body(i, again).transform().localPosition(); }), kBodyAt);
    }
    // Removes the mob on both clients so the next case begins without it.
    f.In(0, [&] { realtime::RealtimeClient::Get().Destroy(*On<realtime::NetworkView>(0, again)); });
    ASSERT_TRUE(f.RunUntil([&] { return Mob(1, again) == nullptr; }));
  }
}

}  // namespace
