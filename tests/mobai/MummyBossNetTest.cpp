/*
 * Plays a mummy boss on two networked clients and checks that its teleport and its fan of shots
 * come out the same on both. RegisterAll supplies the templates, Spawn makes the mob and
 * StartTrees enables its tree on both clients, where the IsMaster task leaves the acting to client
 * 0. f.In(i, ...) runs code as client i, while Step and f.RunUntil move on the one world they
 * share. The tests watch lastTeleportTime or lastAttackTime on client 0 to learn that a task has
 * ended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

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
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobs/AgroController.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/mummy/MummyTeleportEffect.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/skills/projectiles/Projectile.h"
#include "tests/mobai/MobFightNet.h"
#include "tests/mobai/MobTaskWorld.h"

namespace mummy_tests {
namespace {

using engine::Vector3;

// The fraction tells truncation from rounding: 100 + 37.9 = 137.9 must hit for 137, not 138.
constexpr float kSkillPower = 37.9f;
// Goes into the tree's JSON and into the expected speed offsets, so both change together.
constexpr int kVelocityStep = 2;

// The teleport branch of the shipped tree: a hurt mummy off its 5 s cooldown goes to teleportPoint.
const char* kTeleportTree = R"({
  "variables": [{"name": "teleportPoint", "type": "Vector3"}, {"name": "teleportCd", "type": "Float", "value": 5},
                {"name": "lastTeleportTime", "type": "Float", "value": -100}],
  "root": {"task": "Selector", "children": [
    {"task": "Sequence", "children": [
      {"task": "IsMaster"},
      {"task": "CanMummyTeleport", "teleportCd": {"shared": "teleportCd"}, "lastTeleportTime": {"shared": "lastTeleportTime"}},
      {"task": "MummyTeleport", "teleportPoint": {"shared": "teleportPoint"}, "lastTimeTeleport": {"shared": "lastTeleportTime"}}]},
    {"task": "Wait", "waitTime": 0.1}]}})";

// lastAttackTime starts at -1, so a value above 0 shows that the cast has written it. Without a
// restart the tree casts one fan, which keeps the shot counts in the tests exact.
std::string FanTree(int maxAngle, int angleIncrement) {
  return R"({"variables": [{"name": "lastAttackTime", "type": "Float", "value": -1}], "restartWhenComplete": false,
             "root": {"task": "Sequence", "children": [{"task": "IsMaster"},
               {"task": "MummyFireCast", "maxAngle": )" +
         std::to_string(maxAngle) + R"(, "angleIncrement": )" + std::to_string(angleIncrement) +
         R"(, "projectileSpawnDelay": 0.2, "attackDamage": 100, "projVelosityIncrement": )" + std::to_string(kVelocityStep) +
         R"(, "lastAttackTime": {"shared": "lastAttackTime"}}]}})";
}

// Keeps one parsed asset for each distinct JSON text for the life of the process, so building the
// same mummy on another client or in a later test does not parse again. The whole text is the key:
// a changed angle in FanTree gives a new entry.
const engine::bt::TreeAsset& Tree(const std::string& json) {
  static std::vector<std::pair<std::string, engine::bt::TreeAsset>> parsed;
  for (const auto& [text, asset] : parsed) {
    if (text == json) return asset;
  }
  parsed.emplace_back(json, engine::DataReader(engine::Json::parse(json), "test.json").As<engine::bt::TreeAsset>());
  return parsed.back().second;
}

void BuildMummy(engine::GameObject& go, const std::string& tree) {
  go.set_layer(engine::PhysicsLayers::Mob);
  go.AddComponent<engine::Animator>().set_runtimeAnimatorController(mobai_tests::MobAnimator());
  auto& params = go.AddComponent<player::PlayerParams>();
  // Far above the 10 that Hurt deals, so a hit makes the mummy hurt without killing it.
  params.maxHp.baseValue = 1000;
  params.skillPower.baseValue = kSkillPower;
  go.AddComponent<player::PlayerPerks>();
  auto& controller = go.AddComponent<mobs::MobController>();
  controller.SetIsNavMeshEnable(false);
  // Must match the name under which RegisterAll registers the shot.
  controller.SetProjectile("MummyShot");
  go.AddComponent<player::MobHealth>().SetDeathLooks({"", "", true, 30});  // the corpse stays through the checks
  go.AddComponent<mobs::AgroController>();
  // The teleport effect is given this child rather than the root, so the mob's own object, with
  // its tree and network view, stays active while the body is hidden. Visible finds the child by
  // this name.
  engine::GameObject& body = engine::GameObject::Create("Body", &go.transform());
  body.set_layer(engine::PhysicsLayers::MobModel);
  body.AddComponent<engine::MeshShape>();
  // 1.5 is the wind-up in seconds that the waits in the teleport tests are measured against.
  go.AddComponent<mobskills::MummyTeleportEffect>().Set({{&body}, "", "", 1.5f});
  go.AddComponent<engine::bt::BehaviourTree>().SetAsset(Tree(tree));
}

void RegisterAll(engine::TemplateRegistry& templates) {
  templates.Register("Mummy", [](engine::GameObject& go) { BuildMummy(go, kTeleportTree); });
  // 30 by 10 gives four volleys, at 0, 10, 20 and 30 degrees, so 1 + 2 + 2 + 2 = 7 shots.
  templates.Register("FanMummy", [](engine::GameObject& go) { BuildMummy(go, FanTree(30, 10)); });
  templates.Register("MummyShot", [](engine::GameObject& go) { go.AddComponent<skills::Projectile>().SetFlight(0.01f, 30, 0.1f); });
}

class MummyBoss : public mobai_tests::MobFightNet {
 protected:
  // Templates have to be registered before a test can spawn a mob by name.
  void SetUp() override { Gather(&RegisterAll); }

  void Step(double seconds) { f.world.RunFor(seconds); }
  // Client 1's tree runs too, so the tests also cover a client whose IsMaster task has to hold its
  // tree back.
  void StartTrees(std::int32_t mob) {
    for (int i = 0; i < 2; ++i) f.In(i, [&] { Mob(i, mob)->GetComponent<engine::bt::BehaviourTree>()->EnableTree(); });
  }
  // Reads the body's own active flag; the mob's root is still found while the mummy is away.
  bool Visible(int i, std::int32_t mob) {
    return f.In(i, [&] { return Mob(i, mob)->transform().Find("Body")->gameObject().activeSelf(); });
  }
  bool TeleportAnimation(int i, std::int32_t mob) {
    return f.In(i, [&] { return On<engine::Animator>(i, mob)->GetBool(mobskills::MummyTeleportEffect::kTeleportParameter); });
  }
  Vector3 At(int i, std::int32_t mob) {
    return f.In(i, [&] { return Mob(i, mob)->transform().position(); });
  }
  // Reads client 0's tree, the one that acts and writes the times. The variable must exist in the
  // tree, as the result is dereferenced unchecked.
  float Variable(std::int32_t mob, const char* name) {
    return f.In(0, [&] { return *Mob(0, mob)->GetComponent<engine::bt::BehaviourTree>()->variables().GetValue<float>(name); });
  }
  void Hurt(std::int32_t mob) {
    f.In(0, [&] { On<player::MobHealth>(0, mob)->Damage(10, 0, nullptr, Vector3(0), false, false, nullptr); });
  }
  // Client i's live shots: yaw relative to the mob's (rounded to a hundredth), speed offset, damage.
  struct Shot {
    float yaw;
    float offset;
    int damage;
    // Orders by yaw alone, which is enough because the shots of a fan all differ in yaw.
    friend bool operator<(const Shot& a, const Shot& b) { return a.yaw < b.yaw; }
  };
  // Takes in every projectile the client has, whoever fired it, so a test should keep to one
  // shooting mob. The result runs from the leftmost yaw to the rightmost.
  std::vector<Shot> Shots(int i, std::int32_t mob) {
    return f.In(i, [&] {
      const float mobYaw = engine::Quat::EulerAngles(Mob(i, mob)->transform().rotation()).y;
      std::vector<Shot> shots;
      for (skills::Projectile* shot : engine::FindObjectsOfType<skills::Projectile>()) {
        // Wraps the difference into -180 to 180. A shot at 350 from a mob at 0 gives 350 + 540 =
        // 890, then 170 after the fmod, then -10. The added 540 keeps the fmod input positive even
        // for a difference near -360.
        const float yaw = std::fmod(engine::Quat::EulerAngles(shot->transform().rotation()).y - mobYaw + 540.0f, 360.0f) - 180.0f;
        // Rounding removes the noise of the quaternion conversion, so the yaws can be compared
        // with whole degrees.
        shots.push_back({std::round(yaw * 100.0f) / 100.0f, shot->velocityOffset(), shot->hitDamage()});
      }
      std::sort(shots.begin(), shots.end());
      return shots;
    });
  }
};

// Unhurt it stays; hurt, it vanishes on both clients after its wind-up, reappears at the point on
// both with its sync on, and writes the cooldown's time. A hit during the cooldown is forgotten.
TEST_F(MummyBoss, AHurtMummyTeleportsToTheSamePlaceOnBothClientsAndForgetsHitsDuringItsCooldown) {
  const std::int32_t mob = Spawn("Mummy");
  const Vector3 point(8, 0, 3);
  // Set on client 0 alone, so client 1 can reach the point only through what the master sends.
  f.In(0, [&] { Mob(0, mob)->GetComponent<engine::bt::BehaviourTree>()->SetVariableValue("teleportPoint", point); });
  StartTrees(mob);
  // The last teleport time of -100 leaves the cooldown open, so only the missing hit keeps the
  // mummy in place.
  Step(2.0);
  EXPECT_TRUE(Visible(0, mob));
  EXPECT_EQ(At(0, mob), Vector3(0));
  Hurt(mob);
  // Ends before the wind-up can: the hit may first wait out the tree's 0.1 s Wait, and then 1.5 s
  // follow.
  Step(1.3);
  EXPECT_TRUE(Visible(1, mob)) << "the wind-up lasts 1.5 s";
  EXPECT_TRUE(TeleportAnimation(0, mob));
  EXPECT_TRUE(TeleportAnimation(1, mob));
  ASSERT_TRUE(f.RunUntil([&] { return !Visible(0, mob) && !Visible(1, mob); }, 1.0));
  ASSERT_TRUE(f.RunUntil([&] { return Visible(0, mob) && Visible(1, mob); }, 2.0));
  // The variable starts at -100, so a positive value can only be the time written on landing.
  ASSERT_TRUE(f.RunUntil([&] { return Variable(mob, "lastTeleportTime") > 0; }, 2.0));
  const float landed = Variable(mob, "lastTeleportTime");
  Step(0.5);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(TeleportAnimation(i, mob));
    EXPECT_NEAR(glm::distance(At(i, mob), point), 0.0f, 1e-3f);
    EXPECT_TRUE(f.In(i, [&] { return On<realtime::NetworkView>(i, mob)->synchronizePosition(); }));
  }
  // Within the cooldown a hit does not count, and is not kept for after it.
  f.In(0, [&] { Mob(0, mob)->GetComponent<engine::bt::BehaviourTree>()->SetVariableValue("teleportPoint", Vector3(-6, 0, 0)); });
  Hurt(mob);
  // With the 0.5 s before it, this takes the clock past the 5 s cooldown.
  Step(5.5);
  EXPECT_TRUE(Visible(0, mob));
  EXPECT_EQ(Variable(mob, "lastTeleportTime"), landed);
  EXPECT_NEAR(glm::distance(At(1, mob), point), 0.0f, 1e-3f);
  // After it a hit does.
  Hurt(mob);
  ASSERT_TRUE(f.RunUntil([&] { return Variable(mob, "lastTeleportTime") > landed; }, 4.0));
  Step(0.5);
  for (int i = 0; i < 2; ++i) EXPECT_NEAR(glm::distance(At(i, mob), Vector3(-6, 0, 0)), 0.0f, 1e-3f) << i;
}

// Stunned at the end of its wind-up it shows again where it stood and keeps its old time; a death
// while away shows its body on both clients.
TEST_F(MummyBoss, AControlEffectInterruptsTheTeleportAndADeathShowsTheBody) {
  const std::int32_t mob = Spawn("Mummy");
  f.In(0, [&] { Mob(0, mob)->GetComponent<engine::bt::BehaviourTree>()->SetVariableValue("teleportPoint", Vector3(8, 0, 3)); });
  StartTrees(mob);
  Hurt(mob);
  Step(0.5);
  // Added on each client by hand, so that both hold the stun when the wind-up ends.
  for (int i = 0; i < 2; ++i) f.In(i, [&] { On<player::PlayerPerks>(i, mob)->AddPerk(player::PerkType::stuned, 5, true); });
  // Two seconds after the hit, the wind-up is over even with the 0.1 s Wait before it.
  Step(1.5);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Visible(i, mob));
    EXPECT_EQ(At(i, mob), Vector3(0));
  }
  EXPECT_EQ(Variable(mob, "lastTeleportTime"), -100.0f);
  // The hit still stands: it goes again, and once the stun is over it vanishes, and dies while away.
  for (int i = 0; i < 2; ++i) f.In(i, [&] { On<player::PlayerPerks>(i, mob)->RemovePerk(player::PerkType::stuned); });
  ASSERT_TRUE(f.RunUntil([&] { return !Visible(0, mob) && !Visible(1, mob); }, 4.0));
  // Both bodies are hidden at this moment, so a visible body afterwards comes from the death and
  // not from a landing.
  f.In(0, [&] { On<player::MobHealth>(0, mob)->KillMob(Vector3(0)); });
  ASSERT_TRUE(f.RunUntil([&] { return Visible(0, mob) && Visible(1, mob); }, 1.0));
  // Gives the broken-off teleport time to go on if it were still running; the old time must
  // survive.
  Step(2.0);
  EXPECT_EQ(Variable(mob, "lastTeleportTime"), -100.0f);
}

// Only the master plays the phases: another client's call is refused everywhere.
TEST_F(MummyBoss, TeleportCallsFromAnotherClientThanTheMasterAreRefused) {
  const std::int32_t mob = Spawn("Mummy");
  f.In(1, [&] { On<realtime::NetworkView>(1, mob)->RPC<&mobskills::MummyTeleportEffect::MummyTeleportRPC>(realtime::RpcTarget::Others); });
  // Outlasts the 1.5 s wind-up, so the body is checked after the moment it would have vanished. No
  // tree is started in this test, so nothing else can set off a teleport.
  Step(2.5);
  EXPECT_TRUE(Visible(0, mob));
  // Hides the body directly on client 0, so that an accepted end call would show it again.
  f.In(0, [&] { On<mobskills::MummyTeleportEffect>(0, mob)->SetInvisible(); });
  f.In(1, [&] {
    On<realtime::NetworkView>(1, mob)->RPC<&mobskills::MummyTeleportEffect::MummyEndTeleportRPC>(realtime::RpcTarget::Others);
  });
  Step(1.0);
  EXPECT_FALSE(Visible(0, mob));
}

// maxAngle 30 by 10: one straight shot, then pairs at ±10, ±20, ±30 with one, two and three speed
// steps, the same on both clients; each hits for attackDamage + skill power, truncated.
TEST_F(MummyBoss, TheFireFanWidensInMirroredPairsEachFasterThanTheLast) {
  const std::int32_t mob = Spawn("FanMummy");
  StartTrees(mob);
  // Waiting on client 1 means the last pair has crossed the network before either client is
  // compared.
  ASSERT_TRUE(f.RunUntil([&] { return Shots(1, mob).size() == 7; }, 3.0));
  const float v = kVelocityStep;
  const std::vector<std::pair<float, float>> expected{{-30, 3 * v}, {-20, 2 * v}, {-10, v}, {0, 0},
                                                       {10, v},     {20, 2 * v},  {30, 3 * v}};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const std::vector<Shot> shots = Shots(i, mob);
    // Stops here on a wrong count, as the loop below indexes both lists with the same k.
    ASSERT_EQ(shots.size(), expected.size());
    for (std::size_t k = 0; k < shots.size(); ++k) {
      EXPECT_FLOAT_EQ(shots[k].yaw, expected[k].first) << k;
      EXPECT_FLOAT_EQ(shots[k].offset, expected[k].second) << k;
    }
    for (const Shot& shot : shots) EXPECT_EQ(shot.damage, 137);
  }
  ASSERT_TRUE(f.RunUntil([&] { return Variable(mob, "lastAttackTime") > 0; }, 1.0));
  Step(1.0);
  // The id stands at the number of shots fired, 7. The second before it is five spawn delays of
  // 0.2 s, enough for a further volley to show.
  EXPECT_EQ(f.In(0, [&] { return Mob(0, mob)->GetProjectileID(); }), 7) << "no volley past maxAngle";
}

// A stun after the first volley ends the fan at the next one, which fires nothing, and the attack's
// time is still written.
TEST_F(MummyBoss, AStunnedMummyEndsItsFanAtTheNextVolleyAndStillWritesItsTime) {
  const std::int32_t mob = Spawn("FanMummy");
  StartTrees(mob);
  // The first volley is the single straight shot, and the stun has to land within the 0.2 s before
  // the next.
  ASSERT_TRUE(f.RunUntil([&] { return Shots(0, mob).size() == 1; }, 2.0));
  f.In(0, [&] { On<player::PlayerPerks>(0, mob)->AddPerk(player::PerkType::stuned, 5, true); });
  ASSERT_TRUE(f.RunUntil([&] { return Variable(mob, "lastAttackTime") > 0; }, 1.0));
  Step(1.0);
  // Still 1 after another second: neither the ±10 pair nor a later one was fired.
  EXPECT_EQ(f.In(0, [&] { return Mob(0, mob)->GetProjectileID(); }), 1);
}

}  // namespace
}  // namespace mummy_tests
