/*
 * Runs mob behaviour trees on two networked clients at once, client 0 starting as the master, and
 * checks what each of them ends up with. The fixture registers one mob template per JSON tree, and
 * minions and a projectile beside them. A test spawns a mob, enables its tree on both clients,
 * steps the world until a condition holds and compares the two copies. Most trees open with
 * IsMaster, so what client 1 shows of their work came over the network. A client's objects are
 * reached through f.In(i, ...), and event handlers are subscribed before the trees are enabled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlayingSound.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TreeAsset.h"
#include "engine/camera/Camera.h"
#include "engine/effects/LineRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/hud/CameraController.h"
#include "src/mobai/MobTasks.h"
#include "src/mobai/movement/MobJump.h"
#include "src/mobai/movement/WireCoordinate.h"
#include "src/mobs/AgroController.h"
#include "src/mobs/MobController.h"
#include "src/mobs/SpawnedMobsCountController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/AnimationEventsController.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/scenes/StrikeTemplates.h"
#include "src/skills/attackobjects/AlertZoneController.h"
#include "src/skills/projectiles/Projectile.h"
#include "tests/mobai/MobFightNet.h"
#include "tests/mobai/MobTaskWorld.h"
#include "tests/mobs/MobsNet.h"

namespace {

using engine::Vector3;

// Each mob template runs one of these trees; "target" is the hero the test names.
const char* kStrikeTree = R"({
  "variables": [{"name": "target", "type": "Object"}],
  "root": {"task": "Sequence", "children": [
    {"task": "IsMaster"},
    {"task": "GetMostAgroPlayer", "target": {"shared": "target"}},
    {"task": "InRange", "target": {"shared": "target"}, "range": 3},
    {"task": "Attack", "target": {"shared": "target"}, "attackDamage": 10, "range": 3}]}})";
// Fires once: with restartWhenComplete off the tree ends after its volley. The test waits for
// exactly four live projectiles, and a second fan would make them eight.
const char* kFanTree = R"({
  "variables": [{"name": "target", "type": "Object"}],
  "restartWhenComplete": false,
  "root": {"task": "Sequence", "children": [
    {"task": "IsMaster"},
    {"task": "CastMultiProjectile", "target": {"shared": "target"}, "projectileCount": 4, "projectileAngle": 10,
     "atackDamage": 5, "isNeedRotationToTarget": false, "playAttackAnimation": false}]}})";
// Declares no target, because the volley is laid out around the mob's own yaw. Its test needs no
// hero and enables the tree directly instead of going through Engage.
const char* kHalfMoonTree = R"({
  "restartWhenComplete": false,
  "root": {"task": "Sequence", "children": [{"task": "IsMaster"}, {"task": "HalfMoonProjectilesCast", "attackDamage": 5}]}})";
const char* kWaveTree = R"({
  "restartWhenComplete": false,
  "root": {"task": "Sequence", "children": [
    {"task": "IsMaster"},
    {"task": "CastProjectileWave", "projectileCount": 3, "spreadAngle": 90, "angleOffset": 0, "atackDamage": 5}]}})";
// At jumpSpeed 10 a hero one unit away is 0.1 s of flight away, less than the shortest leap
// allowed, so the test that uses this tree meets the lower clamp.
const char* kBossJumpTree = R"({
  "variables": [{"name": "target", "type": "Object"}],
  "restartWhenComplete": false,
  "root": {"task": "Sequence", "children": [
    {"task": "IsMaster"},
    {"task": "BossJump", "target": {"shared": "target"}, "jumpSpeed": 10, "hitRadius": 2, "hitDamage": 20}]}})";

// The same leap, marked with the landing ring of the shipped boss.
const char* kRingJumpTree = R"({
  "variables": [{"name": "target", "type": "Object"}],
  "restartWhenComplete": false,
  "root": {"task": "Sequence", "children": [
    {"task": "BossJump", "target": {"shared": "target"}, "jumpSpeed": 10, "hitRadius": 3, "hitDamage": 20,
     "alertZone": "BossJumpAlertZone"}]}})";

// Brings minions in front of itself while fewer than two of them live.
const char* kSummonTree = R"({
  "variables": [{"name": "summon", "type": "Object"}],
  "root": {"task": "Selector", "children": [
    {"task": "IsMaxMobsSpawned", "maxMobsCount": 2},
    {"task": "Sequence", "children": [
      {"task": "IsMaster"},
      {"task": "SpawnMob", "netObject": "Minion", "posOffset": [0, 0, 3], "spawnedObj": {"shared": "summon"}},
      {"task": "AddToMobCounter", "spawnedMob": {"shared": "summon"}}]}]}})";

// Hatches two minions every half second around itself, at most three alive, for as long as it lives.
const char* kEggTree = R"({
  "restartWhenComplete": false,
  "root": {"task": "Sequence", "children": [
    {"task": "IsMaster"},
    {"task": "EggLayingMobSpawn", "netObject": "Minion", "spawnTimePeriod": 0.5, "spawnCount": 2, "maxMobsCount": 3}]}})";

// Knocked down, it lies for a second with a tenth of its health, then rises with half.
const char* kRiseTree = R"({
  "restartWhenComplete": false,
  "root": {"task": "Sequence", "children": [
    {"task": "IsMaster"},
    {"task": "IsResurectable"},
    {"task": "TryResurect", "resurectTime": 1, "resurectHp": 0.5, "resurectBarHpPercent": 0.1}]}})";

// Parses a tree text on first request and returns the cached asset afterwards. The cache compares
// the address of the text, not its characters, which is enough because callers pass the constants
// above; an equal text stored elsewhere would be parsed again.
const engine::bt::TreeAsset& Tree(const char* json) {
  static std::vector<std::pair<const char*, engine::bt::TreeAsset>> parsed;
  for (const auto& [text, asset] : parsed) {
    if (text == json) return asset;
  }
  const engine::Json document = engine::Json::parse(json);
  // The file name is only a label for the reader's error messages; the document has already been
  // parsed from memory.
  parsed.emplace_back(json, engine::DataReader(document, "test.json").As<engine::bt::TreeAsset>());
  return parsed.back().second;
}

// Builds its mobs from single components and the trees above, so the numbers a test expects can be
// worked out from this file without looking at the game's mob data.
class MobTasksNet : public mobai_tests::MobFightNet {
 protected:
  void SetUp() override {
    Gather([](engine::TemplateRegistry& templates) {
      const std::pair<const char*, const char*> kinds[] = {
          {"StrikeMob", kStrikeTree}, {"FanMob", kFanTree}, {"MoonMob", kHalfMoonTree}, {"WaveMob", kWaveTree}, {"LeapMob", kBossJumpTree},
          {"RingLeapMob", kRingJumpTree}, {"SummonMob", kSummonTree}, {"EggMob", kEggTree}};
      for (const auto& [name, tree] : kinds) {
        // This lambda runs when a mob is created, after the loop is over, so it holds its own
        // copies of the text pointer and the boss flag; the tree is parsed then too. The flag
        // comes from comparing pointers, so another leap tree is built as a boss only if it is
        // added to this condition.
        templates.Register(name, [tree, boss = tree == kBossJumpTree || tree == kRingJumpTree](engine::GameObject& go) {
          go.set_layer(engine::PhysicsLayers::Mob);
          auto& params = go.AddComponent<player::PlayerParams>();
          params.maxHp.baseValue = 1000;
          go.AddComponent<player::PlayerPerks>();
          auto& controller = go.AddComponent<mobs::MobController>();
          controller.SetProjectile("TestShot");
          controller.SetIsNavMeshEnable(false);
          go.AddComponent<player::MobHealth>().SetBoss(boss);
          go.AddComponent<mobs::AgroController>();
          // Each kind in this list carries the jump and the minion counter, whichever tree it
          // runs. The test of jumps from either client relies on that: it drives MobJump on a
          // StrikeMob.
          go.AddComponent<mobai::MobJump>();
          go.AddComponent<mobs::SpawnedMobsCountController>();
          go.AddComponent<engine::bt::BehaviourTree>().SetAsset(Tree(tree));
        });
      }
      templates.Register("RisingMob", [](engine::GameObject& go) {
        go.AddComponent<engine::Animator>().set_runtimeAnimatorController(mobai_tests::MobAnimator());
        go.AddComponent<player::AnimationEventsController>();
        go.AddComponent<player::PlayerAnimator>();
        auto& params = go.AddComponent<player::PlayerParams>();
        // An uneven maximum makes the rounding visible: a tenth is 10.1 and half is 50.5, and the
        // test expects 11 and 51. With 100 the shares would be whole and say nothing about it.
        params.maxHp.baseValue = 101;
        params.resist.baseValue = 0;
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<mobs::MobController>().SetIsNavMeshEnable(false);
        go.AddComponent<player::MobHealth>();
        go.AddComponent<engine::bt::BehaviourTree>().SetAsset(Tree(kRiseTree));
      });
      templates.Register("Minion", [](engine::GameObject& go) {
        go.AddComponent<player::PlayerParams>().maxHp.baseValue = 50;
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<mobs::MobController>().SetIsNavMeshEnable(false);
        go.AddComponent<player::MobHealth>();
      });
      // The name has to match the one given to SetProjectile above.
      templates.Register("TestShot", [](engine::GameObject& go) { go.AddComponent<skills::Projectile>().SetFlight(0.01f, 30, 0.1f); });
      scenes::RegisterStrikeTemplates();
    });
  }

  // Client i's living minions.
  std::vector<mobs::MobController*> Minions(int i) {
    // The name prefix leaves out the summoner, which has a MobController too, and the health check
    // leaves out bodies that still exist after death. The pointers are client i's own objects, so
    // they can't be compared with the other client's.
    return f.In(i, [] {
      std::vector<mobs::MobController*> live;
      for (mobs::MobController* mob : engine::FindObjectsOfType<mobs::MobController>()) {
        const auto* health = mob->GetComponent<player::MobHealth>();
        if (mob->gameObject().name().starts_with("Minion") && health && !health->isDead()) live.push_back(mob);
      }
      return live;
    });
  }
  // Both clients' copies of the mob put into combat with the hero as their target, trees running.
  void Engage(std::int32_t mob, std::int32_t hero) {
    // Agro and target must name the hero object of the same client, hence the lookup inside the
    // loop. The strike tree fills its target from agro through GetMostAgroPlayer; the other trees
    // started this way have no such step and read the variable as set here.
    for (int i = 0; i < 2; ++i) {
      f.In(i, [&] {
        mobs::MobController* controller = Mob(i, mob);
        controller->SetIsInCombat(true);
        controller->GetComponent<mobs::AgroController>()->AddAgro(Hero(i, hero), 50);
        auto* tree = controller->GetComponent<engine::bt::BehaviourTree>();
        tree->SetVariableValue("target", engine::Ref<engine::GameObject>(Hero(i, hero)));
        // Enabled last, so the first run of the tree already finds the mob in combat and its
        // target set.
        tree->EnableTree();
      });
    }
  }
  // The yaws of client i's live projectiles relative to the mob's, in degrees within (-180, 180].
  std::vector<float> ShotYaws(int i, std::int32_t mob) {
    return f.In(i, [&] {
      const float mobYaw = engine::Quat::EulerAngles(Mob(i, mob)->transform().rotation()).y;
      std::vector<float> yaws;
      for (skills::Projectile* shot : engine::FindObjectsOfType<skills::Projectile>()) {
        // Adding 540 keeps the sum positive for fmod and moves the wrap away from zero. A shot at
        // 345 degrees from a mob at 0 gives 885, then 165 after fmod, then -15; a shot at 15 gives
        // 555, then 195, then 15.
        float yaw = std::fmod(engine::Quat::EulerAngles(shot->transform().rotation()).y - mobYaw + 540.0f, 360.0f) - 180.0f;
        // Rounded to hundredths so that tests can compare whole vectors with ==, without the noise
        // of going from quaternion to angles.
        yaws.push_back(std::round(yaw * 100.0f) / 100.0f);
      }
      // The order in which objects are found carries no meaning, so sorting gives the tests a
      // fixed order to compare against.
      std::sort(yaws.begin(), yaws.end());
      return yaws;
    });
  }
};

TEST_F(MobTasksNet, TheMastersMobStrikesTheHeroWhoseOwnerAppliesItAndBothShowTheSameHealth) {
  // One unit out, well inside the tree's range of 3, so the InRange step lets the attack through
  // without the mob having to move.
  const std::int32_t hero = SpawnHero(Vector3(1, 0, 0));
  const std::int32_t mob = Spawn("StrikeMob");
  const int full = HeroHealth(1, hero);
  std::vector<std::int32_t> senders;
  f.In(1, [&] {
    // The sender is read inside the callback, while the message that carried the damage is still
    // the current one. Client 1 listens here, so a hit sent by its own tree would show up with its
    // own actor number.
    Hero(1, hero)->GetComponent<player::PlayerHealth>()->onGetDamaged.Subscribe(
        [&](int, engine::GameObject*, const std::any*) { senders.push_back(realtime::RealtimeClient::Get().messageInfo().senderActor); });
  });
  Engage(mob, hero);
  // Waiting for two hits makes the sender check cover a repeated attack as well as the first.
  ASSERT_TRUE(f.RunUntil([&] { return senders.size() >= 2; }, 10.0));
  // The other client learns of the new health over the network, so the two values may differ for a
  // while; comparing them at once would depend on timing.
  ASSERT_TRUE(f.RunUntil([&] { return HeroHealth(0, hero) == HeroHealth(1, hero); }));
  EXPECT_LT(HeroHealth(1, hero), full);
  const std::int32_t master = f.In(0, [] { return realtime::RealtimeClient::Get().localActorNumber(); });
  for (const std::int32_t sender : senders) EXPECT_EQ(sender, master);  // the other client's tree sent nothing
}

TEST_F(MobTasksNet, CastMultiProjectileFiresACentredFanInOneVolley) {
  const std::int32_t hero = SpawnHero(Vector3(0, 0, 5));
  const std::int32_t mob = Spawn("FanMob");
  Engage(mob, hero);
  // Client 1 is the one waited for because its shots arrive by network; once it holds all four,
  // the master's copies are compared as well.
  ASSERT_TRUE(f.RunUntil([&] { return ShotYaws(1, mob).size() == 4; }, 5.0));
  // Four shots 10 degrees apart span 30 degrees, so the centred fan starts at -15 and ends at 15.
  // With an even count none of them flies straight ahead.
  const std::vector<float> expected{-15, -5, 5, 15};
  EXPECT_EQ(ShotYaws(0, mob), expected);
  EXPECT_EQ(ShotYaws(1, mob), expected);
  // The controller's projectile counter has moved on by one for each shot of the volley, not by
  // one for the volley as a whole.
  EXPECT_EQ(f.In(0, [&] { return Mob(0, mob)->GetProjectileID(); }), 4);
}

TEST_F(MobTasksNet, HalfMoonProjectilesCastFiresFifteenMirroredPairsClosingAtTwoDegrees) {
  const std::int32_t mob = Spawn("MoonMob");
  for (int i = 0; i < 2; ++i) f.In(i, [&] { Mob(i, mob)->GetComponent<engine::bt::BehaviourTree>()->EnableTree(); });
  ASSERT_TRUE(f.RunUntil([&] { return ShotYaws(1, mob).size() == 30; }, 5.0));
  std::vector<float> expected;
  // Runs through -110, -102 and so on up to -6 and 2, which is 15 values. Each is mirrored, so the
  // last pair is 2 and -2, and no yaw occurs twice among the 30.
  for (int a = -110; a < 5; a += 8) {
    expected.push_back(static_cast<float>(a));
    expected.push_back(static_cast<float>(-a));
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(ShotYaws(1, mob), expected);
  // Checked on the expected list, which the comparison above has tied to the real shots: the half
  // moon leaves the line straight ahead open.
  EXPECT_EQ(std::count(expected.begin(), expected.end(), 0.0f), 0);
}

TEST_F(MobTasksNet, CastProjectileWaveSpreadsItsVolleyFromHalfTheArcToOneStepShortOfTheOtherHalf) {
  const std::int32_t mob = Spawn("WaveMob");
  for (int i = 0; i < 2; ++i) f.In(i, [&] { Mob(i, mob)->GetComponent<engine::bt::BehaviourTree>()->EnableTree(); });
  ASSERT_TRUE(f.RunUntil([&] { return ShotYaws(1, mob).size() == 3; }, 5.0));
  // The step is the arc divided by the count, 90 / 3 = 30 degrees, starting from -45. The far edge
  // at 45 would be a fourth shot and is left out.
  EXPECT_EQ(ShotYaws(1, mob), (std::vector<float>{-45, -15, 15}));
}

TEST_F(MobTasksNet, AJumpFromTheMasterLandsAtHeightZeroOnBothClientsAndOneFromAnotherClientIsIgnored) {
  const std::int32_t mob = Spawn("StrikeMob");
  for (int i = 0; i < 2; ++i) {
    f.In(i, [&] {
      // Starting at height 2 tells the outcomes apart: an ignored jump leaves the mob at 2, while
      // a finished one puts it at 0.
      Mob(i, mob)->transform().set_position(Vector3(0, 2, 0));
      Mob(i, mob)->GetComponent<mobai::MobJump>()->SetJump(0.5f, 5, {}, 1);
    });
  }
  // Sent to the others only: the master refuses it, and the sender runs no copy of its own.
  f.In(1, [&] {
    Mob(1, mob)->GetComponent<realtime::NetworkView>()->RPC<&mobai::MobJump::StartJumpRPC>(
        realtime::RpcTarget::Others, mobai::WireCoordinate::Pack(-4), mobai::WireCoordinate::Pack(-4));
  });
  // Gives the message time to arrive and a wrongly accepted jump time to move the mob. The exact
  // comparison below would catch even a small shift.
  f.world.RunFor(1.0);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(f.In(i, [&] { return Mob(i, mob)->transform().position(); }), Vector3(0, 2, 0));
  }
  // The target's height of 3 differs from both the start height and zero, so landing at 0 shows
  // that the height asked for isn't used.
  f.In(0, [&] { Mob(0, mob)->GetComponent<mobai::MobJump>()->Run(Vector3(6, 3, 2)); });
  // The jump has to be seen starting on client 1 before its end is awaited. Otherwise the next
  // wait could be met at once, before the message has even reached that client.
  ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [&] { return Mob(1, mob)->GetComponent<mobai::MobJump>()->IsJumping(); }); }));
  ASSERT_TRUE(f.RunUntil([&] {
    return !f.In(0, [&] { return Mob(0, mob)->GetComponent<mobai::MobJump>()->IsJumping(); }) &&
           !f.In(1, [&] { return Mob(1, mob)->GetComponent<mobai::MobJump>()->IsJumping(); });
  }));
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const Vector3 landed = f.In(i, [&] { return Mob(i, mob)->transform().position(); });
    EXPECT_FLOAT_EQ(landed.y, 0.0f);
    EXPECT_NEAR(landed.x, 6.0f, 0.5f);
    EXPECT_NEAR(landed.z, 2.0f, 0.5f);
    // A jump must end with position synchronization on, or the two copies could drift apart
    // afterwards.
    EXPECT_TRUE(f.In(i, [&] { return Mob(i, mob)->GetComponent<realtime::NetworkView>()->synchronizePosition(); }));
  }
}

TEST_F(MobTasksNet, TheLandingRingIsDrawnAtTheJumpsHitRadiusOnBothClientsAndGoesWithTheLanding) {
  const std::int32_t hero = SpawnHero(Vector3(6, 0, 0));
  const std::int32_t mob = Spawn("RingLeapMob");
  Engage(mob, hero);
  // Each client's ring: its radius as drawn (the first point's distance from the centre) and where it lies.
  const auto rings = [&](int client) {
    // This body runs again at each poll of the waits below, so the shape of the ring is checked
    // whenever one is seen. Only EXPECT fits here, since an ASSERT needs a function that returns
    // void.
    return f.In(client, [] {
      std::vector<std::pair<float, Vector3>> drawn;
      for (const skills::AlertZoneController* ring : engine::FindObjectsOfType<skills::AlertZoneController>()) {
        const auto* line = ring->GetComponent<engine::LineRenderer>();
        // The 63 points make 62 segments, because the last point repeats the first to close the
        // circle.
        EXPECT_EQ(line->positionCount(), 63);
        EXPECT_EQ(line->GetPosition(62), line->GetPosition(0)) << "closed";
        drawn.emplace_back(glm::length(line->GetPosition(0)), ring->transform().position());
      }
      return drawn;
    });
  };
  ASSERT_TRUE(f.RunUntil([&] { return !rings(0).empty() && !rings(1).empty(); }, 5.0));
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const auto drawn = rings(i);
    // This tree has no IsMaster step, so BossJump is reached on both clients. Each must still show
    // a single ring, not one from its own tree and another from the network.
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_FLOAT_EQ(drawn[0].first, 3.0f) << "the hit radius, not the template's 1";
    // The ring lies where the boss will come down, at the hero's place, not under the boss at
    // takeoff.
    EXPECT_NEAR(drawn[0].second.x, 6.0f, 0.01f);
    EXPECT_NEAR(drawn[0].second.y, 0.2f, 0.01f);
  }
  ASSERT_TRUE(f.RunUntil([&] { return rings(0).empty() && rings(1).empty(); }, 5.0)) << "the landing takes the ring";
}

TEST_F(MobTasksNet, BossJumpOntoAHeroOneUnitAwayFliesTheShortestLeapAndHurtsTheRemoteHero) {
  const std::int32_t hero = SpawnHero(Vector3(1, 0, 0));
  const std::int32_t mob = Spawn("LeapMob");
  const int full = HeroHealth(1, hero);
  for (int i = 0; i < 2; ++i) {
    f.In(i, [] {
      // Registered for each client separately, before the leap. The five-second clip is meant to
      // be still playing when the landing is looked up by its sound.
      engine::AudioManager::Get().AddItem({.name = "lizzardBossExplosion", .clipLength = 5});
      engine::GameObject& view = engine::GameObject::Create("Main Camera");
      view.set_tag("MainCamera");
      view.AddComponent<engine::Camera>();
      // watchViews uses the controller it finds without a check, so each client needs one before
      // the first poll.
      view.AddComponent<hud::CameraController>();
    });
  }
  // Whether each client's view has shaken so far.
  bool shook[2] = {false, false};
  const auto watchViews = [&] {
    // The result is latched, because a shake can be over before the wait ends. Both waits below
    // poll it, as the two clients need not land in the same step.
    for (int i = 0; i < 2; ++i) shook[i] = shook[i] || f.In(i, [] { return engine::FindObjectOfType<hud::CameraController>()->isShaking(); });
  };
  // Where each client heard the landing.
  const auto landings = [&](int client) {
    return f.In(client, [] {
      std::vector<Vector3> at;
      for (const engine::PlayingSound* sound : engine::FindObjectsOfType<engine::PlayingSound>(false)) {
        if (sound->itemName() == "lizzardBossExplosion") at.push_back(sound->transform().position());
      }
      return at;
    });
  };
  double hitAt = 0;
  f.In(1, [&] {
    // Zero stands for no hit yet. The handler and the start time below both read client 1's clock,
    // so their difference doesn't depend on how the clients' clocks relate.
    Hero(1, hero)->GetComponent<player::PlayerHealth>()->onGetDamaged.Subscribe(
        [&](int, engine::GameObject*, const std::any*) { hitAt = engine::Time::timeAsDouble(); });
  });
  const double start = f.In(1, [] { return engine::Time::timeAsDouble(); });
  Engage(mob, hero);
  ASSERT_TRUE(f.RunUntil([&] {
    watchViews();
    return hitAt > 0;
  }, 5.0));
  // 0.4 s of warning, then the leap clamped up to 1.3 s
  EXPECT_NEAR(hitAt - start, 0.4 + 1.3, 0.15);
  ASSERT_TRUE(f.RunUntil([&] {
    watchViews();
    return !landings(1).empty();
  }));
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(shook[i]) << i << ": the landing shakes every client's view";
    const std::vector<Vector3> heard = landings(i);
    // One sound per client: the landing must not be heard a second time through the network on a
    // client that has already played it.
    ASSERT_EQ(heard.size(), 1u) << i;
    const Vector3 boss = f.In(i, [&] { return Mob(i, mob)->transform().position(); });
    EXPECT_NEAR(glm::distance(heard[0], boss), 0.0f, 0.5f) << i << ": at the boss, where it landed";
  }
  ASSERT_TRUE(f.RunUntil([&] { return HeroHealth(0, hero) == HeroHealth(1, hero); }));
  EXPECT_LT(HeroHealth(0, hero), full);
}

}  // namespace

namespace {

TEST_F(MobTasksNet, ASummonerKeepsTwoMinionsInFrontOfItUntilItDies) {
  const std::int32_t summoner = Spawn("SummonMob");
  // Reads the master's counter, the one that decides whether the tree summons again.
  const auto count = [&] { return f.In(0, [&] { return Mob(0, summoner)->GetComponent<mobs::SpawnedMobsCountController>()->GetCount(); }); };
  for (int i = 0; i < 2; ++i) f.In(i, [&] { Mob(i, summoner)->GetComponent<engine::bt::BehaviourTree>()->EnableTree(); });
  ASSERT_TRUE(f.RunUntil([&] { return Minions(1).size() == 2; }));
  // A condition that is never true simply lets half a second pass. A tree that ignored its limit
  // of two would use that time to bring a third minion.
  f.RunUntil([] { return false; }, 0.5);
  EXPECT_EQ(Minions(0).size(), 2u);
  EXPECT_EQ(count(), 2);
  // Three units ahead of the summoner, turned 90 degrees to its left.
  f.In(0, [&] {
    const engine::Transform& at = Mob(0, summoner)->transform();
    for (mobs::MobController* minion : Minions(0)) {
      EXPECT_NEAR(glm::distance(minion->transform().position(), at.position() + at.rotation() * Vector3(0, 0, 3)), 0.0f, 0.01f);
      EXPECT_NEAR(engine::Quat::Angle(minion->transform().rotation(), at.rotation() * engine::Quat::Euler(0, -90, 0)), 0.0f, 0.1f);
    }
  });
  // One falls: another comes.
  f.In(0, [&] { Minions(0).front()->GetComponent<player::MobHealth>()->KillMob(Vector3(0)); });
  // No step is run between the kill and this check, so the counter has to drop during the kill
  // itself.
  EXPECT_EQ(count(), 1);
  ASSERT_TRUE(f.RunUntil([&] { return count() == 2 && Minions(1).size() == 2; }));
  // The summoner falls: no more come, and its count stays.
  f.In(0, [&] { Mob(0, summoner)->GetComponent<player::MobHealth>()->KillMob(Vector3(0)); });
  // This death opens a place that a living summoner would fill, as it did above. One minion left
  // after a further second shows that the tree has stopped.
  f.In(0, [&] { Minions(0).front()->GetComponent<player::MobHealth>()->KillMob(Vector3(0)); });
  f.RunUntil([] { return false; }, 1.0);
  EXPECT_EQ(Minions(0).size(), 1u);
}

TEST_F(MobTasksNet, AnEggLayerKeepsThreeHatchlingsAroundItselfUntilItDies) {
  const std::int32_t layer = Spawn("EggMob");
  for (int i = 0; i < 2; ++i) f.In(i, [&] { Mob(i, layer)->GetComponent<engine::bt::BehaviourTree>()->EnableTree(); });
  // Two at once, one more half a second later, then no more while three live.
  ASSERT_TRUE(f.RunUntil([&] { return Minions(1).size() == 2; }, 0.3));
  // The second batch would be two, but with two alive and a maximum of three there is room for
  // only one.
  ASSERT_TRUE(f.RunUntil([&] { return Minions(1).size() == 3; }, 1.0));
  f.RunUntil([] { return false; }, 1.0);
  EXPECT_EQ(Minions(0).size(), 3u);
  f.In(0, [&] {
    const Vector3 at = Mob(0, layer)->transform().position();
    for (mobs::MobController* hatchling : Minions(0)) EXPECT_NEAR(glm::distance(hatchling->transform().position(), at), 2.0f, 0.01f);
    // The laying task doesn't complete by itself; it stays Running even while the maximum is
    // reached and nothing hatches.
    EXPECT_EQ(Mob(0, layer)->GetComponent<engine::bt::BehaviourTree>()->lastStatus(), engine::bt::TaskStatus::Running);
  });
  // One falls: its place is taken at the next batch.
  f.In(0, [&] { Minions(0).front()->GetComponent<player::MobHealth>()->KillMob(Vector3(0)); });
  EXPECT_EQ(Minions(0).size(), 2u);
  ASSERT_TRUE(f.RunUntil([&] { return Minions(0).size() == 3 && Minions(1).size() == 3; }, 1.0));
  // A new master: the old one hatches no more (it may not make room mobs); the new master's tree
  // takes the laying over, and its hatchlings belong to the room like the others.
  const std::int32_t newMaster = f.In(0, [] { return realtime::RealtimeClient::Get().players()[1].actorNumber; });
  f.In(0, [&] { realtime::RealtimeClient::Get().SetMasterClient(newMaster); });
  // The change of master travels over the network, so the test waits until client 1 itself sees it
  // before opening a place.
  ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [] { return realtime::RealtimeClient::Get().isMasterClient(); }); }));
  const std::vector<mobs::MobController*> before = Minions(0);
  // A place has to be free, or the new master would have no reason to lay. The 1.5 s that follow
  // cover three periods.
  f.In(0, [&] { Minions(0).front()->GetComponent<player::MobHealth>()->KillMob(Vector3(0)); });
  f.RunUntil([] { return false; }, 1.5);
  f.In(0, [&] {
    int hatched = 0;
    for (mobs::MobController* hatchling : Minions(0)) {
      EXPECT_TRUE(hatchling->GetComponent<realtime::NetworkView>()->isSceneView());
      // Anything not in the list taken before the kill must have hatched under the new master, as
      // the old one may no longer create room mobs.
      hatched += std::find(before.begin(), before.end(), hatchling) == before.end() ? 1 : 0;
    }
    EXPECT_GE(hatched, 1);
  });
  // The layer falls: none hatch any more, and its task is over.
  f.In(1, [&] {
    Mob(1, layer)->GetComponent<player::MobHealth>()->KillMob(Vector3(0));
    // With the hatchlings gone too, each place is free, so any laying that went on would show
    // within the three periods waited. Minions returns its own vector, so killing while looping
    // over it doesn't disturb the loop.
    for (mobs::MobController* hatchling : Minions(1)) hatchling->GetComponent<player::MobHealth>()->KillMob(Vector3(0));
  });
  f.RunUntil([] { return false; }, 1.5);
  EXPECT_TRUE(Minions(1).empty());
}

}  // namespace

namespace {

// The master's tree knocks the mob down; every client shows the fall and the rise, plays the get-up
// clip once and the tree waits for that clip's end.
TEST_F(MobTasksNet, AKnockedDownMobFallsAndRisesOnBothClientsAndTheTreeWaitsForTheGetUpClip) {
  const std::int32_t mob = Spawn("RisingMob");
  int gotUp[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    f.In(i, [&] {
      auto& health = *On<player::MobHealth>(i, mob);
      health.SetResurectable(true);
      health.SetHealth(101);
      // Damage far above the 101 health knocks the mob down. The resurrectable flag is set
      // beforehand, so the blow leaves it able to rise; this is done on both clients because each
      // keeps its own copy of the state.
      health.Damage(1000, -1, nullptr, Vector3(0), false, false, nullptr);
      // A failed ASSERT leaves only this lambda; the test body goes on.
      ASSERT_TRUE(health.canResurect());
      health.GetComponent<player::AnimationEventsController>()->onGetUpFromBack().Subscribe([&gotUp, i] { ++gotUp[i]; });
      health.GetComponent<engine::bt::BehaviourTree>()->EnableTree();
    });
  }
  const auto state = [&](int i) {
    return f.In(i, [&] { return On<engine::Animator>(i, mob)->GetCurrentAnimatorStateInfo(0).name; });
  };
  const auto health = [&](int i) { return f.In(i, [&] { return On<player::MobHealth>(i, mob)->health(); }); };
  const auto treeStatus = [&] {
    return f.In(0, [&] { return On<engine::bt::BehaviourTree>(0, mob)->lastStatus(); });
  };
  // Waits on client 1, which has no tree action of its own past IsMaster, so both the health of 11
  // and the fall must have come from the master.
  ASSERT_TRUE(f.RunUntil([&] { return health(1) == 11 && state(1) == "Death"; }));
  EXPECT_EQ(health(0), 11);
  // The mob lies for one second, so two seconds leave room for the rise to reach both clients.
  ASSERT_TRUE(f.RunUntil([&] { return state(0) == "GetUpFromBack" && state(1) == "GetUpFromBack"; }, 2.0));
  EXPECT_EQ(health(0), 51);
  EXPECT_EQ(health(1), 51);
  EXPECT_EQ(treeStatus(), engine::bt::TaskStatus::Running) << "the get-up clip is still playing";
  ASSERT_TRUE(f.RunUntil([&] { return gotUp[0] == 1 && gotUp[1] == 1; }, 2.0));
  // The short limit ties the tree's success to the end of the clip rather than to some later
  // timeout.
  EXPECT_TRUE(f.RunUntil([&] { return treeStatus() == engine::bt::TaskStatus::Success; }, 0.2));
  // Both stand up for good: the flag is down and the clip does not start again.
  f.world.RunFor(2.0);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(gotUp[i], 1);
    EXPECT_EQ(state(i), "Stand");
    // If the flag stayed up, the animator could enter the get-up state again after returning to
    // Stand.
    EXPECT_FALSE(f.In(i, [&] { return On<engine::Animator>(i, mob)->GetBool("GetUpFromBack"); }));
  }
}

}  // namespace
