/*
 * Drives a golem boss through its sphere ring, charge, flying hands and lunge warning, and checks
 * that two clients agree on what happened. Most tests hand the master's golem a small JSON tree
 * through RunTree, fire by hand the animation event a task waits for, and poll both clients until
 * the state appears. Objects are followed across clients by view id, and hits are counted on the
 * client that owns the hero. One test has the non-master send the calls itself, one checks the
 * fan's arithmetic with no world, and the last runs the shipped boss on its own tree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TreeAsset.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/GameEffects.h"
#include "src/dungeon/build/DungeonScene.h"
#include "src/mobs/AgroController.h"
#include "src/mobai/golem/MechanogolemCharge.h"
#include "src/mobs/MobController.h"
#include "src/mobs/MobSkillValues.h"
#include "src/mobskills/AlertZoneChargeController.h"
#include "src/mobskills/HandProjectileShootController.h"
#include "src/mobskills/MechanogolemHandController.h"
#include "src/mobskills/MechanogolemHandsController.h"
#include "src/mobskills/MechanogolemParts.h"
#include "src/mobskills/RotatingAroundController.h"
#include "src/mobskills/SpherePointController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/AnimationEventsController.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/scenes/MechanogolemTemplates.h"
#include "src/scenes/MobFeatureTemplates.h"
#include "src/skills/attackobjects/ChargeAlertZone.h"
#include "src/skills/projectiles/Projectile.h"
#include "tests/mobai/MobFightNet.h"
#include "tests/support/LoadedStore.h"

namespace {

using engine::Vector3;
using engine::bt::TaskStatus;
using mobskills::MechanogolemHandController;
using mobskills::MechanogolemHandsController;
using mobskills::SpherePointController;

// These two names are also written out inside the JSON trees below, so a rename has to be made in
// both places.
constexpr char kRightHand[] = "TestRightHand";
constexpr char kSphere[] = "TestSphere";
constexpr float kHandHeight = 1.0f;
// Used twice on purpose: as the hands' radius and as the x of the hero in the launch test, which
// puts him in the right hand's path.
constexpr float kHandSide = 1.5f;
// A new hero takes no damage until it has come in.
constexpr double kHeroWakes = 1.2;

// SetUp goes through this list twice, once to fit the parts to the golem and once to register the
// objects they spawn, so both sides work from the same names and numbers.
std::vector<mobs::MobSkillValues> GolemSkills() {
  mobs::MobSkillValues hands;
  hands.skill = "MechanogolemHands";
  hands.projectiles = {kRightHand, "TestLeftHand"};
  hands.damage = 100;
  // Four shots 15 degrees apart span 45 degrees, which centred gives -22.5, -7.5, 7.5 and 22.5,
  // the yaws the launch test expects.
  hands.count = 4;
  hands.spreadAngle = 15;
  hands.startCastDelay = 0.5f;
  hands.castDelay = 100;
  hands.radius = kHandSide;
  hands.castPoint = Vector3(0, kHandHeight, 0);
  mobs::MobSkillValues spheres;
  spheres.skill = "Spheres";
  spheres.prefab = kSphere;
  spheres.castPoint = Vector3(0, 1, 0);
  mobs::MobSkillValues strip;
  // Easily confused with the disc below, whose name has the same words in another order. The lunge
  // test looks up the child "ChargeAlertZone", the refused-calls test the child "AlertZoneCharge".
  strip.skill = "ChargeAlertZone";
  strip.maxDistance = 5;
  mobs::MobSkillValues disc;
  disc.skill = "AlertZoneCharge";
  disc.radius = 3;
  return {hands, spheres, strip, disc};
}

// Parses the tree and keeps it for the rest of the process. A deque is used because push_back
// leaves references to its existing elements valid, so a reference returned earlier survives later
// calls; a vector could move its elements and break them.
const engine::bt::TreeAsset& Tree(const std::string& json) {
  static std::deque<engine::bt::TreeAsset> assets;
  assets.push_back(engine::DataReader(engine::Json::parse(json), "golem.json").As<engine::bt::TreeAsset>());
  return assets.back();
}

// Keeps the golem idle from its spawning until a test gives it another tree; the 1000 s wait
// outlasts the tests.
const char* kGolemIdleTree = R"({"restartWhenComplete": false, "root": {"task": "Wait", "waitTime": 1000}})";

// A golem on both clients, standing at the origin, with the polling helpers the tests share. Golem
// and hit counters are made anew for each test, while the parsed trees outlive them.
class Mechanogolem : public mobai_tests::MobFightNet {
 protected:
  void SetUp() override {
    Gather([](engine::TemplateRegistry& templates) {
      templates.Register("Golem", [](engine::GameObject& go) {
        go.AddComponent<player::PlayerParams>().maxHp.baseValue = 1000;
        go.AddComponent<player::PlayerPerks>();
        auto& controller = go.AddComponent<mobs::MobController>();
        controller.SetIsNavMeshEnable(false);
        // The hand's volley is found later by looking for Projectile objects, so this name must
        // match the "TestShot" template registered below.
        controller.SetProjectile("TestShot");
        // The same effect is named as hitEffect in the charge tree.
        controller.SetEffectsToPlayers({effects::GameEffects::Get().Find("BossChargeHit")});
        go.AddComponent<player::MobHealth>();
        go.AddComponent<player::AnimationEventsController>();
        for (const mobs::MobSkillValues& skill : GolemSkills()) mobskills::MechanogolemParts::AddTo(go, skill);
        go.AddComponent<engine::bt::BehaviourTree>().SetAsset(Tree(kGolemIdleTree));
      });
      for (const mobs::MobSkillValues& skill : GolemSkills()) scenes::RegisterMechanogolemObjects(skill);
      templates.Register("TestShot", [](engine::GameObject& go) { go.AddComponent<skills::Projectile>().SetFlight(0.01f, 30, 0.1f); });
    });
    golem_ = Spawn("Golem");
  }

  // The master's golem runs the tree, with these objects in its variables.
  void RunTree(const std::string& json, const std::vector<std::pair<std::string, engine::GameObject*>>& objects = {}) {
    // Client 1 keeps its idle tree, so whatever its copy shows during a test came from the
    // master's calls.
    const engine::bt::TreeAsset& asset = Tree(json);
    f.In(0, [&] {
      auto* tree = On<engine::bt::BehaviourTree>(0, golem_);
      // The order is fixed: the asset comes first because it declares the variables, then their
      // values are filled in by name, and enabling comes last so that the first tick finds them
      // set. A second RunTree in the same test replaces a tree that is still waiting.
      tree->SetAsset(asset);
      for (const auto& [name, go] : objects) tree->SetVariableValue(name, engine::Ref<engine::GameObject>(go));
      tree->EnableTree();
    });
  }
  // Reads the status of the whole tree. Where a tree ends in a long Wait it stays Running, so the
  // tests that wait for Success use trees without one.
  TaskStatus Status() { return f.In(0, [&] { return On<engine::bt::BehaviourTree>(0, golem_)->lastStatus(); }); }
  // Client i's copy of the object with that view id, or nullptr.
  engine::GameObject* Object(int i, std::int32_t id) {
    return f.In(i, [&]() -> engine::GameObject* {
      realtime::NetworkView* view = f.client(i).FindView(id);
      return view ? &view->gameObject() : nullptr;
    });
  }
  // Makes an object that belongs to the scene and returns when client 1 has its copy too, so that
  // client can then send calls through it.
  std::int32_t MakeOnMaster(const std::string& name, Vector3 at) {
    const std::int32_t id = f.In(0, [&] {
      return f.client(0).InstantiateSceneObject(name, at, engine::Quaternion(1, 0, 0, 0))->GetComponent<realtime::NetworkView>()->viewID();
    });
    // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
    // function that returns the id.
    EXPECT_TRUE(f.RunUntil([&] { return Object(1, id) != nullptr; }));
    return id;
  }
  // Counts the hits client `owner`'s copy of the hero takes.
  int* CountHits(int owner, std::int32_t hero) {
    // The handler keeps a pointer to this counter. The charge test has two counters at once, and
    // the deque keeps the first in place when the second is added.
    hits_.push_back(0);
    int* count = &hits_.back();
    f.In(owner, [&] {
      Hero(owner, hero)->GetComponent<player::PlayerHealth>()->onGetDamaged.Subscribe(
          [count](int, engine::GameObject*, const std::any*) { ++*count; });
    });
    return count;
  }
  // A snapshot of client i's list. An entry can be null, so those who use the objects test for
  // that first.
  std::vector<engine::GameObject*> Spheres(int i) {
    return f.In(i, [&] {
      std::vector<engine::GameObject*> out;
      for (const auto& sphere : On<SpherePointController>(i, golem_)->spheres()) out.push_back(sphere.get());
      return out;
    });
  }
  bool SpheresSolid(int i) {
    return f.In(i, [&] {
      const std::vector<engine::GameObject*> spheres = Spheres(i);
      // The check for an empty list is needed because all_of is true for no elements; without it,
      // spheres that had not arrived yet would pass as solid.
      return !spheres.empty() && std::all_of(spheres.begin(), spheres.end(), [](engine::GameObject* s) {
        return s && !s->GetComponent<engine::CapsuleCollider>()->isTrigger();
      });
    });
  }
  // Not the opposite of SpheresSolid: with no spheres, a null entry or a mixture of both kinds,
  // the two are both false. Waiting for either one therefore waits until the whole ring has
  // switched.
  bool SpheresPassThrough(int i) {
    return f.In(i, [&] {
      const std::vector<engine::GameObject*> spheres = Spheres(i);
      return !spheres.empty() && std::all_of(spheres.begin(), spheres.end(), [](engine::GameObject* s) {
        return s && s->GetComponent<engine::CapsuleCollider>()->isTrigger();
      });
    });
  }

  std::int32_t golem_ = 0;
  std::deque<int> hits_;
};

// A speed of 0 holds the ring still so that its angles can be compared, and the closing Wait keeps
// the tree from completing.
const char* kSpheresTree = R"({
  "variables": [{"name": "sphere", "type": "String", "value": "TestSphere"}],
  "restartWhenComplete": false,
  "root": {"task": "Sequence", "children": [
    {"task": "IsMaster"},
    {"task": "SpawnSpheres", "spherePrefab": {"shared": "sphere"}, "sphereSpeed": 0, "radiusToParent": 3, "sphereCount": 4},
    {"task": "Wait", "waitTime": 1000}]}})";

// Four spheres ring the point from world forward round, whatever way the boss faces; every client
// holds them under the point and switches them together; the boss's death takes them all.
TEST_F(Mechanogolem, SpheresStartAtTheFourWorldQuartersAndGoWithTheBoss) {
  // With the boss turned by 45 degrees, a ring laid out from its own forward would stand at 45,
  // 135, 225 and 315 and fail the comparison below.
  for (int i = 0; i < 2; ++i) f.In(i, [&] { Mob(i, golem_)->transform().set_rotation(engine::Quat::Euler(0, 45, 0)); });
  f.world.RunFor(0.2);
  RunTree(kSpheresTree);
  ASSERT_TRUE(f.RunUntil([&] { return Spheres(0).size() == 4 && Spheres(1).size() == 4; }));
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    std::vector<float> yaws = f.In(i, [&] {
      std::vector<float> out;
      const Vector3 center = On<SpherePointController>(i, golem_)->point().position();
      for (engine::GameObject* sphere : Spheres(i)) {
        const Vector3 to = sphere->transform().position() - center;
        EXPECT_NEAR(std::hypot(to.x, to.z), 3.0f, 1e-3f);
        EXPECT_EQ(sphere->transform().parent(), &On<SpherePointController>(i, golem_)->point());
        // atan2(x, z) measures yaw from +z towards +x. A sphere at (-3, 0, 0) gives -90, and
        // adding 360 before the fmod turns it into 270; one at (0, 0, 3) gives 0 + 360, which
        // becomes 0. Rounding allows the exact comparison that follows.
        out.push_back(std::round(std::fmod(glm::degrees(std::atan2(to.x, to.z)) + 360.0f, 360.0f)));
      }
      // Sorted so that the test depends on where the spheres stand, not on their order in the
      // list.
      std::sort(out.begin(), out.end());
      return out;
    });
    EXPECT_EQ(yaws, (std::vector<float>{0, 90, 180, 270}));
    EXPECT_TRUE(SpheresSolid(i));
  }
  // Called on the master alone, yet both clients must follow. The colliders stay in place and
  // become triggers, which is what SpheresPassThrough looks for.
  f.In(0, [&] { On<SpherePointController>(0, golem_)->EnableColliders(false); });
  ASSERT_TRUE(f.RunUntil([&] { return SpheresPassThrough(0) && SpheresPassThrough(1); }));
  f.In(0, [&] { On<player::MobHealth>(0, golem_)->KillMob(Vector3(0)); });
  ASSERT_TRUE(f.RunUntil([&] { return Spheres(0).empty() && Spheres(1).empty(); }));
  // The controller's list is empty by now; this looks for the sphere objects themselves on client
  // 1, which would still be found if the list had merely been cleared.
  EXPECT_TRUE(f.RunUntil([&] {
    return f.In(1, [] { return engine::FindObjectsOfType<mobskills::RotatingAroundController>().empty(); });
  }));
}

// The distance of 0 keeps the golem in place, so both heroes stay in reach for the whole rush. The
// short Wait puts the ring up before the charge begins, and with no task after the charge the
// tree's Success marks its end.
const char* kGolemChargeTree = R"({
  "variables": [{"name": "target", "type": "Object"}, {"name": "sphere", "type": "String", "value": "TestSphere"},
                {"name": "chargeTime", "type": "Float", "value": 3.5}, {"name": "distance", "type": "Float", "value": 0}],
  "restartWhenComplete": false,
  "root": {"task": "Sequence", "children": [
    {"task": "IsMaster"},
    {"task": "SpawnSpheres", "spherePrefab": {"shared": "sphere"}, "sphereSpeed": 0, "radiusToParent": 3, "sphereCount": 4},
    {"task": "Wait", "waitTime": 0.3},
    {"task": "MechanogolemCharge", "target": {"shared": "target"}, "chargeTime": {"shared": "chargeTime"},
     "chargeMaxDistance": {"shared": "distance"}, "hitEffect": "BossChargeHit"}]}})";

// Two heroes stand in the golem's front sphere for a 3.5 s rush that goes nowhere: each is struck
// at 0, 1, 2 and 3 s, never more; the spheres let things through for the rush and block again
// half a second after it.
TEST_F(Mechanogolem, TheChargeStrikesEachHeroInItsSphereOnceASecondAndItsSpheresStopBlocking) {
  const std::int32_t heroA = SpawnHero(Vector3(0, 0, 1.5f));
  // Created by client 0, so this hero is the master's while heroA is client 1's. One strike thus
  // has to land both on a local hero and on a remote one.
  const std::int32_t heroB = f.In(0, [&] {
    return f.client(0).Instantiate("TestHero", Vector3(1, 0, 1.5f), engine::Quaternion(1, 0, 0, 0))->GetComponent<realtime::NetworkView>()->viewID();
  });
  ASSERT_TRUE(f.RunUntil([&] { return Hero(1, heroB) != nullptr; }));
  // Skipping this wait would lose the early strikes, since the heroes could not be hurt yet.
  f.world.RunFor(kHeroWakes);
  int* hitsA = CountHits(1, heroA);
  int* hitsB = CountHits(0, heroB);
  RunTree(kGolemChargeTree, {{"target", Hero(0, heroA)}});
  ASSERT_TRUE(f.RunUntil([&] { return SpheresSolid(1) && Spheres(1).size() == 4; }));
  // Longer than the tree's 0.3 s Wait, so the charge has begun and is held in its wind-up.
  f.world.RunFor(0.5);
  EXPECT_EQ(*hitsA, 0) << "nothing before the wind-up ends";
  // The wind-up ends on this animation event, which the test raises itself. The strike times are
  // counted from here.
  f.In(0, [&] { On<player::AnimationEventsController>(0, golem_)->OnChargePrepareFinish(); });
  ASSERT_TRUE(f.RunUntil([&] { return SpheresPassThrough(0) && SpheresPassThrough(1); }, 0.5));
  // Between 1.5 and 2 s into the rush: the strikes at 0 and 1 s have fallen and the one at 2 s has
  // not.
  f.world.RunFor(1.5);
  EXPECT_EQ(*hitsA, 2);
  EXPECT_EQ(*hitsB, 2);
  ASSERT_TRUE(f.RunUntil([&] { return Status() == TaskStatus::Success; }, 3.0));
  // Leaves time for the last hits to arrive. A rush of 3.5 s has room for strikes at 0, 1, 2 and 3
  // s, hence 4, and no fifth may follow.
  f.world.RunFor(0.2);
  EXPECT_EQ(*hitsA, 4);
  EXPECT_EQ(*hitsB, 4);
  EXPECT_TRUE(SpheresPassThrough(1)) << "still settling";
  // The spheres block again 0.5 s after the rush, and about 0.2 s of that has passed, so 0.6 s is
  // enough.
  EXPECT_TRUE(f.RunUntil([&] { return SpheresSolid(0) && SpheresSolid(1); }, 0.6));
  EXPECT_LT(glm::length(f.In(0, [&] { return Mob(0, golem_)->transform().position(); })), 1e-4f);
}

// A rush of no time is over as soon as the wind-up ends, and takes the golem nowhere.
TEST_F(Mechanogolem, AChargeOfNoTimeEndsAtOnceWhereItStands) {
  const std::int32_t hero = SpawnHero(Vector3(0, 0, 8));
  // Here the charge is the root itself, so the tree's status is the charge's own.
  RunTree(R"({"variables": [{"name": "target", "type": "Object"}], "restartWhenComplete": false,
    "root": {"task": "MechanogolemCharge", "target": {"shared": "target"}, "chargeTime": 0, "chargeMaxDistance": 10}})",
          {{"target", Hero(0, hero)}});
  f.world.RunFor(0.3);
  EXPECT_EQ(Status(), TaskStatus::Running) << "waits for the wind-up";
  f.In(0, [&] { On<player::AnimationEventsController>(0, golem_)->OnChargePrepareFinish(); });
  // Two steps are allowed for the event to be noticed and the charge to end.
  f.world.Step();
  f.world.Step();
  EXPECT_EQ(Status(), TaskStatus::Success);
  const Vector3 at = f.In(0, [&] { return Mob(0, golem_)->transform().position(); });
  // A speed worked out as distance over time would be 10 / 0, and the position could turn infinite
  // or NaN. That is tested first, because the length check alone would not say what went wrong.
  EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.z));
  EXPECT_LT(glm::length(at), 1e-4f);
}

// LaunchHand is given the boss's own hand, the name of the flying one's template and a variable
// for the launched hand. The final Wait holds the tree while the flight and the fan are observed.
const char* kLaunchTree = R"({
  "variables": [{"name": "rightHand", "type": "Object"}, {"name": "launchedRightHand", "type": "Object"},
                {"name": "template", "type": "String", "value": "TestRightHand"}],
  "restartWhenComplete": false,
  "root": {"task": "Sequence", "children": [
    {"task": "IsMaster"},
    {"task": "LaunchHand", "hand": {"shared": "rightHand"}, "handProjectile": {"shared": "template"},
     "launchedHand": {"shared": "launchedRightHand"}},
    {"task": "Wait", "waitTime": 1000}]}})";
// A tree of its own, with its own variables: the launched hand does not carry over from the launch
// tree and must be passed in again. A variable left unset means that this hand is not out.
const char* kGolemSummonTree = R"({
  "variables": [{"name": "launchedRightHand", "type": "Object"}, {"name": "launchedLeftHand", "type": "Object"}],
  "restartWhenComplete": false,
  "root": {"task": "SummonHandsBack", "launchedRightHand": {"shared": "launchedRightHand"},
           "launchedLeftHand": {"shared": "launchedLeftHand"}}})";

// The right hand flies out through the hero, who takes one strike, lodges at the wall on both
// clients alike and fires its fan of four back the way it came; summoned alone (no left hand out)
// it flies back through the same hero, who is spared, and the summon completes with the boss's
// hand shown again and the launched one gone everywhere.
TEST_F(Mechanogolem, AHandStrikesAHeroGoingOutSparesHimComingBackAndFiresACentredFan) {
  const std::int32_t hero = SpawnHero(Vector3(kHandSide, 0.5f, 5));
  // The wall is a plain local object, so each client gets its own; otherwise the hand's two copies
  // could lodge in different places.
  for (int i = 0; i < 2; ++i) {
    f.In(i, [&] {
      engine::GameObject& wall = engine::GameObject::Create("Wall");
      wall.set_layer(engine::PhysicsLayers::Walls);
      // One unit deep and centred on z 12.5, so its near face is at z 12. The hand is expected to
      // stop around 11.5, just before it.
      wall.AddComponent<engine::BoxCollider>().set_size(Vector3(10, 6, 1));
      wall.transform().set_position(Vector3(0, 1, 12.5f));
    });
  }
  f.world.RunFor(kHeroWakes);
  int* hits = CountHits(1, hero);
  RunTree(kLaunchTree, {{"rightHand", f.In(0, [&] { return On<MechanogolemHandsController>(0, golem_)->rightHand(); })}});
  // View ids used here are not 0, so 0 can stand for no hand yet. The wait goes on until client 1
  // has its copy as well, because the lambdas below use both without a null check.
  std::int32_t hand = 0;
  ASSERT_TRUE(f.RunUntil([&] {
    hand = f.In(0, [&] {
      const auto launched = engine::FindObjectsOfType<MechanogolemHandController>();
      return launched.empty() ? 0 : launched.front()->GetComponent<realtime::NetworkView>()->viewID();
    });
    return hand != 0 && Object(1, hand) != nullptr;
  }));
  const auto handOf = [&](int i) { return f.In(i, [&] { return Object(i, hand)->GetComponent<MechanogolemHandController>(); }); };
  // isShown takes true for the right hand and false for the left. While the launched hand is out,
  // the boss's own must be hidden on both clients.
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(f.In(i, [&] { return On<MechanogolemHandsController>(i, golem_)->isShown(true); })) << i;
  ASSERT_TRUE(f.RunUntil([&] { return !handOf(0)->isFlying() && !handOf(1)->isFlying(); }, 2.0));
  EXPECT_EQ(*hits, 1);
  for (int i = 0; i < 2; ++i) {
    const Vector3 at = f.In(i, [&] { return Object(i, hand)->transform().position(); });
    EXPECT_NEAR(at.z, 11.5f, 0.6f) << i;
    EXPECT_NEAR(at.x, kHandSide, 1e-3f) << i;
  }
  // The fan leaves half a second after the hand lodges, back toward the boss.
  const auto shotYaws = [&](int i) {
    return f.In(i, [&] {
      std::vector<float> yaws;
      for (skills::Projectile* shot : engine::FindObjectsOfType<skills::Projectile>()) {
        // Turns a heading into an offset from 180, the way back to the boss, within -180 to 180.
        // For 157.5 the sum is 517.5, the remainder 157.5 and the result -22.5; for 202.5 it is
        // 562.5, 202.5 and 22.5. The added 540 keeps the value positive when the engine reports a
        // negative yaw.
        const float yaw = std::fmod(engine::Quat::EulerAngles(shot->transform().rotation()).y - 180.0f + 540.0f, 360.0f) - 180.0f;
        yaws.push_back(std::round(yaw * 10.0f) / 10.0f);
      }
      std::sort(yaws.begin(), yaws.end());
      return yaws;
    });
  };
  ASSERT_TRUE(f.RunUntil([&] { return shotYaws(0).size() == 4 && shotYaws(1).size() == 4; }, 2.0));
  for (int i = 0; i < 2; ++i) EXPECT_EQ(shotYaws(i), (std::vector<float>{-22.5f, -7.5f, 7.5f, 22.5f})) << i;
  EXPECT_EQ(*hits, 1);

  // Replaces the launch tree in its long Wait. Just the right hand is passed, so the summon must
  // not wait for a left one.
  RunTree(kGolemSummonTree, {{"launchedRightHand", Object(0, hand)}});
  ASSERT_TRUE(f.RunUntil([&] { return Status() == TaskStatus::Success; }, 3.0));
  EXPECT_EQ(*hits, 1) << "the hero struck last is spared on the way back";
  // The view id stops resolving once the hand is destroyed, so null on both clients means that
  // neither kept a copy.
  ASSERT_TRUE(f.RunUntil([&] { return Object(0, hand) == nullptr && Object(1, hand) == nullptr; }));
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(f.RunUntil([&] { return f.In(i, [&] { return On<MechanogolemHandsController>(i, golem_)->isShown(true); }); })) << i;
  }
}

// With no hand out at all the summon has nothing to wait for.
TEST_F(Mechanogolem, SummoningWithNoHandOutCompletesAtOnce) {
  // With no objects passed, both hand variables stay empty.
  RunTree(kGolemSummonTree);
  f.world.Step();
  EXPECT_EQ(Status(), TaskStatus::Success);
}

// A lunge with attackDelay 0.8 warns on both clients for 1.0 s: 0.2 s before the strike, 0.8 s after.
TEST_F(Mechanogolem, ALungeShowsItsAlertZoneForTheWarningAndTheStrikeDelay) {
  const auto shown = [&](int i) {
    return f.In(i, [&] { return Mob(i, golem_)->transform().Find("ChargeAlertZone")->gameObject().activeSelf(); });
  };
  EXPECT_FALSE(shown(0));
  RunTree(R"({"restartWhenComplete": false, "root": {"task": "Sequence", "children": [{"task": "IsMaster"},
    {"task": "MeeleStrike", "chargeTime": 0.1, "strikeMoveCoef": 1, "interruptMask": 257, "attackDelay": 0.8}]}})");
  // At 0.9 s the zone is still due for 0.1 s more; the next wait goes to 1.15 s, past its end at
  // 1.0 s. The margins leave room for the call to reach client 1.
  f.world.RunFor(0.9);
  EXPECT_TRUE(shown(0));
  EXPECT_TRUE(shown(1));
  f.world.RunFor(0.25);
  EXPECT_FALSE(shown(0));
  EXPECT_FALSE(shown(1));
  EXPECT_TRUE(f.RunUntil([&] { return Status() == TaskStatus::Success; }, 0.5));
}

// YawOffset needs no object and no world, so this is a plain TEST. The offsets follow (k - (count
// - 1) / 2) x step: for k 0 of 4 at 15 degrees that is -1.5 x 15 = -22.5, and a lone shot gets 0.
// These values are exact in binary, so the vectors can be compared with ==.
TEST(HandVolley, AFanIsCentredOnTheHandsBack) {
  struct Case {
    int count;
    float step;
    std::vector<float> yaws;
  };
  for (const Case& c : {Case{1, 15, {0}}, Case{3, 15, {-15, 0, 15}}, Case{4, 15, {-22.5f, -7.5f, 7.5f, 22.5f}}}) {
    std::vector<float> yaws;
    for (int k = 0; k < c.count; ++k) yaws.push_back(mobskills::HandProjectileShootController::YawOffset(k, c.count, c.step));
    EXPECT_EQ(yaws, c.yaws) << c.count;
  }
}

// Every call of the hands, the alert zone and the spheres is the master's: sent by the other
// client, each is refused and changes nothing.
TEST_F(Mechanogolem, CallsFromAClientThatIsNotMasterAreRefused) {
  // Real objects on both clients, neither launched nor set running, so any change to them must
  // come from one of the calls below.
  const std::int32_t hand = MakeOnMaster(kRightHand, Vector3(0, 1, 0));
  const std::int32_t sphere = MakeOnMaster(kSphere, Vector3(3, 1, 0));
  const std::int32_t sender = f.In(1, [&] { return f.client(1).localPlayer()->actorNumber; });
  using Send = std::function<void(realtime::NetworkView& golem, realtime::NetworkView& hand, realtime::NetworkView& sphere)>;
  // Sent from client 1, this target leaves the sender out, so the calls are carried out or refused
  // on client 0.
  const auto others = realtime::RpcTarget::Others;
  // The lambdas take auto parameters, which makes the view's type dependent, and the template
  // keyword is then required before RPC with explicit arguments. A new call that is the master's
  // alone should get an entry here.
  const std::vector<std::pair<const char*, Send>> calls = {
      {"HideRightHandRPC", [&](auto& g, auto&, auto&) { g.template RPC<&MechanogolemHandsController::HideRightHandRPC>(others); }},
      {"HideLeftHandRPC", [&](auto& g, auto&, auto&) { g.template RPC<&MechanogolemHandsController::HideLeftHandRPC>(others); }},
      {"ShowRightHandRPC", [&](auto& g, auto&, auto&) { g.template RPC<&MechanogolemHandsController::ShowRightHandRPC>(others); }},
      {"ShowLeftHandRPC", [&](auto& g, auto&, auto&) { g.template RPC<&MechanogolemHandsController::ShowLeftHandRPC>(others); }},
      {"ShowRPC", [&](auto& g, auto&, auto&) { g.template RPC<&mobskills::AlertZoneChargeController::ShowRPC>(others); }},
      {"HideRPC", [&](auto& g, auto&, auto&) { g.template RPC<&mobskills::AlertZoneChargeController::HideRPC>(others); }},
      {"DisableSpheresCollidersRPC",
       [&](auto& g, auto&, auto&) { g.template RPC<&SpherePointController::DisableSpheresCollidersRPC>(others, false); }},
      {"ClearSpheresRPC", [&](auto& g, auto&, auto&) { g.template RPC<&SpherePointController::ClearSpheresRPC>(others); }},
      {"SetMechanogolemRPC",
       [&](auto& g, auto& h, auto&) { h.template RPC<&MechanogolemHandController::SetMechanogolemRPC>(others, g.viewID()); }},
      {"LaunchRPC", [&](auto&, auto& h, auto&) { h.template RPC<&MechanogolemHandController::LaunchRPC>(others); }},
      {"SummonBackRPC", [&](auto&, auto& h, auto&) { h.template RPC<&MechanogolemHandController::SummonBackRPC>(others); }},
      {"RunRPC", [&](auto& g, auto&, auto& s) {
         s.template RPC<&mobskills::RotatingAroundController::RunRPC>(others, g.viewID(), 90.0f, 3.0f);
       }},
  };
  for (const auto& [name, send] : calls) {
    SCOPED_TRACE(name);
    // The count is taken afresh for each call and must grow by exactly one, so a failure points to
    // the call named in the trace. It matters most for Hide and Show: if both were obeyed, the
    // hands would end as they began and the final state would tell nothing.
    const std::int64_t before = f.client(0).refusedCalls().from(sender);
    f.In(1, [&] {
      send(*f.client(1).FindView(golem_), *f.client(1).FindView(hand), *f.client(1).FindView(sphere));
    });
    f.world.RunFor(0.2);
    EXPECT_EQ(f.client(0).refusedCalls().from(sender), before + 1);
  }
  // Looked at once, after the whole list has been sent: hands shown, disc hidden, no spheres
  // listed, and the loose hand and sphere untouched.
  f.In(0, [&] {
    EXPECT_TRUE(On<MechanogolemHandsController>(0, golem_)->isShown(true));
    EXPECT_TRUE(On<MechanogolemHandsController>(0, golem_)->isShown(false));
    EXPECT_FALSE(Mob(0, golem_)->transform().Find("AlertZoneCharge")->gameObject().activeSelf());
    EXPECT_TRUE(On<SpherePointController>(0, golem_)->spheres().empty());
    EXPECT_FALSE(On<SpherePointController>(0, golem_)->HasColliderList());
    auto* flown = Object(0, hand)->GetComponent<MechanogolemHandController>();
    EXPECT_FALSE(flown->isFlying());
    EXPECT_EQ(flown->mechanogolem(), nullptr);
    EXPECT_FALSE(Object(0, sphere)->GetComponent<mobskills::RotatingAroundController>()->isRun());
  });
}

// The shipped golem on its shipped tree: woken against a hero, the master rings it with its four
// spheres and fires its hands, and both clients see them.
class ShippedMechanogolem : public mobai_tests::MobFightNet {
 protected:
  void SetUp() override {
    // The registry argument is unused because the game's own registration functions are called
    // without it.
    Gather([](engine::TemplateRegistry&) {
      testing_support::LoadStore("player");
      dungeon::DungeonScene::RegisterTemplates();
      scenes::RegisterMobFeatureTemplates();
    });
  }
};

TEST_F(ShippedMechanogolem, ItsTreeRingsItWithSpheresAndFiresItsHandsOnBothClients) {
  const std::int32_t hero = SpawnHero(Vector3(0, 0, 10));
  const std::int32_t golem = Spawn("MechanogolemBoss");
  // Both copies are put into combat, given the hero as their target and started alike. The tree is
  // enabled before the event is sent, so it is already running when "Agro" arrives.
  for (int i = 0; i < 2; ++i) {
    f.In(i, [&] {
      mobs::MobController* controller = Mob(i, golem);
      controller->SetIsInCombat(true);
      controller->GetComponent<mobs::AgroController>()->AddAgro(Hero(i, hero), 50);
      auto* tree = controller->GetComponent<engine::bt::BehaviourTree>();
      tree->EnableTree();
      tree->SendEvent("Agro");
    });
  }
  const auto spheres = [&](int i) { return f.In(i, [&] { return On<SpherePointController>(i, golem)->spheres().size(); }); };
  const auto handsOut = [&](int i) {
    return f.In(i, [&] { return engine::FindObjectsOfType<MechanogolemHandController>().size(); });
  };
  // Waited for in the order the boss acts: the ring first, then the hands.
  ASSERT_TRUE(f.RunUntil([&] { return spheres(0) == 4 && spheres(1) == 4; }, 3.0));
  ASSERT_TRUE(f.RunUntil([&] { return handsOut(0) == 2 && handsOut(1) == 2; }, 4.0));
  for (int i = 0; i < 2; ++i) {
    // Two hands are flying, so neither of the boss's own may still be visible.
    EXPECT_FALSE(f.In(i, [&] { return On<MechanogolemHandsController>(i, golem)->isShown(true); })) << i;
    EXPECT_FALSE(f.In(i, [&] { return On<MechanogolemHandsController>(i, golem)->isShown(false); })) << i;
  }
}

}  // namespace
