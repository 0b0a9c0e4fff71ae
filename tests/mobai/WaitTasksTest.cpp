/*
 * Checks behaviour-tree tasks that wait: for a cooldown, for another mob, for a progress bar and
 * for an idle mob's despawn time. The first three run in a single MobTaskWorld, where a test loads
 * a small tree, ticks it frame by frame and reads its status and shared variables. The despawn
 * task runs on two networked clients instead, because its effect has to show on both copies of the
 * mob. Waits are measured in frames or world time with a tolerance of a few frames.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TreeAsset.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobs/MobController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/ui/widgets/ProgressBarController.h"
#include "tests/mobai/MobFightNet.h"
#include "tests/mobai/MobTaskWorld.h"

namespace {

using engine::Vector3;
using engine::bt::TaskStatus;
using mobai_tests::MobTaskWorld;

// The length of one tick, used to turn frame counts into seconds and to set the tolerances.
constexpr float kFrame = 1.0f / 60.0f;

// Ticks until the root leaves Running (at most ten seconds); the frames it took.
int TickUntilDone(MobTaskWorld& w) {
  // The tick that ends the wait is not counted, so a task that finishes at once gives 0. At the
  // cap of 600 the tree is still Running, which is why callers check lastStatus as well.
  int frames = 0;
  while (w.Tick() == TaskStatus::Running && frames < 600) ++frames;
  return frames;
}

TEST(WaitCd, WaitsTheScaledCooldownLeftSinceTheLastAttackThenStampsTheTime) {
  struct Case {
    const char* name;
    float attackCd, cdCoef, sinceLast, waits;
  };
  // The expected wait is attackCd x cdCoef less the time since the last attack, and not below
  // zero: 2 x 0.5 - 0.4 = 0.6, 1 x 1 - 0.25 = 0.75, and 1 - 3 gives 0.
  const Case cases[] = {
      {"2 x 0.5, last attack 0.4 s ago", 2, 0.5f, 0.4f, 0.6f},
      {"1 x 1, last attack 0.25 s ago", 1, 1, 0.25f, 0.75f},
      {"over already", 1, 1, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MobTaskWorld w;
    w.mob().AddComponent<player::PlayerParams>().SetCdCoef(c.cdCoef);
    w.mob().AddComponent<player::PlayerPerks>();
    // The clock is moved on first, so that a last attack up to 3 s back falls within time the
    // world has already run.
    w.Wait(5);
    const float now = engine::Time::time();
    w.Load(R"({"variables": [{"name": "lastAttackTime", "type": "Float", "value": )" + std::to_string(now - c.sinceLast) +
           R"(}, {"name": "attackCd", "type": "Float", "value": )" + std::to_string(c.attackCd) + R"(}],
      "restartWhenComplete": false,
      "root": {"task": "WaitCd", "lastAttackTime": {"shared": "lastAttackTime"}, "attackCd": {"shared": "attackCd"}}})");
    const int frames = TickUntilDone(w);
    EXPECT_EQ(w.tree().lastStatus(), TaskStatus::Success);
    const float done = engine::Time::time();
    // The tree's first tick is a frame after the load.
    EXPECT_NEAR(done - now - kFrame, c.waits, 1.5f * kFrame);
    if (c.waits == 0) {
      EXPECT_EQ(frames, 0) << "its first update succeeds";
    }
    // Reading the stamp through the tree's variables shows that the task wrote to the shared
    // variable and not just to a value of its own.
    EXPECT_NEAR(*w.tree().variables().GetValue<float>("lastAttackTime"), done, 1e-3f);
  }
}

// A mob of the room's registry at the point.
player::MobHealth& RoomMob(engine::GameObject& go, Vector3 at) {
  go.AddComponent<player::PlayerParams>();
  go.AddComponent<player::PlayerPerks>();
  auto& health = go.AddComponent<player::MobHealth>();
  go.transform().set_position(at);
  // Needs a RoomMobsManager in the world already, so a test creates that before its first mob.
  mobs::RoomMobsManager::Get().AddMob(health, false);
  return health;
}

// The waiting mob is registered too, at distance 0, so a search that did not leave it out would
// pick the mob itself on the first tick.
TEST(WaitForNearestMob, TakesTheNearestOtherMobAndWaitsWhileTheRoomHoldsOnlyItself) {
  MobTaskWorld w;
  engine::GameObject::Create("RoomMobsManager").AddComponent<mobs::RoomMobsManager>();
  RoomMob(w.mob(), Vector3(0));
  w.Load(R"({"variables": [{"name": "target", "type": "Object"}], "restartWhenComplete": false,
    "root": {"task": "WaitForNearestMob", "target": {"shared": "target"}}})");
  // Looks the variable up anew at each call, so it shows what the latest tick wrote.
  const auto target = [&] { return w.tree().variables().GetValue<engine::Ref<engine::GameObject>>("target")->get(); };
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(w.Tick(), TaskStatus::Running);
    EXPECT_EQ(target(), nullptr);
  }
  // The farther mob, at 6 against 3, is registered first, so taking the first entry of the
  // registry would give the wrong target.
  engine::GameObject& far = engine::GameObject::Create("far");
  RoomMob(far, Vector3(6, 0, 0));
  engine::GameObject& near = engine::GameObject::Create("near");
  RoomMob(near, Vector3(0, 0, -3));
  EXPECT_EQ(w.Tick(), TaskStatus::Success);
  EXPECT_EQ(target(), &near);
}

TEST(WaitProgressBar, WaitsForTheBarToFillAndWithoutABarLogsAndFails) {
  const char* tree = R"({"restartWhenComplete": false, "root": {"task": "WaitProgressBar"}})";
  {
    // This world has its own block so that it is gone before the second one is made.
    MobTaskWorld w;
    std::vector<std::string> errors;
    const std::uint64_t listener = engine::Log::AddListener([&](const engine::LogMessage& m) {
      if (m.type == engine::LogType::Error) errors.emplace_back(m.message);
    });
    w.Load(tree);
    EXPECT_EQ(w.Tick(), TaskStatus::Failure);
    // The listener holds a reference to the local errors, so it is removed before the assertion
    // below, which would leave the test early if it failed.
    engine::Log::RemoveListener(listener);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front(), "Progress Bar is null. Put Progress bar component on the object.");
  }
  MobTaskWorld w;
  engine::GameObject& canvas = engine::GameObject::Create("Bar", &w.mob().transform());
  auto& bar = w.mob().AddComponent<ui::ProgressBarController>();
  bar.SetBar(&canvas.AddComponent<engine::Image>(), &canvas.AddComponent<engine::CanvasGroup>(), 1.0f);
  w.Load(tree);
  // The fill starts after the tree is loaded and just before the first tick, so the frames counted
  // cover the whole 1.0 s of the bar.
  bar.StartCoroutine(bar.StartFillingBar());
  const int frames = TickUntilDone(w);
  EXPECT_EQ(w.tree().lastStatus(), TaskStatus::Success);
  EXPECT_NEAR(static_cast<float>(frames) * kFrame, 1.0f, 3 * kFrame);
}

// Two clients; the master's idle mob keeps starting WaitAndDespawn on every tick.
const char* kIdleTree = R"({
  "restartWhenComplete": true,
  "root": {"task": "Sequence", "children": [{"task": "IsMaster"}, {"task": "WaitAndDespawn", "time": 1.0}]}})";

class WaitAndDespawnNet : public mobai_tests::MobFightNet {
 protected:
  void SetUp() override {
    Gather([](engine::TemplateRegistry& templates) {
      templates.Register("IdleMob", [](engine::GameObject& go) {
        go.AddComponent<player::PlayerParams>().maxHp.baseValue = 100;
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<mobs::MobController>().SetIsNavMeshEnable(false);
        go.AddComponent<player::MobHealth>();
        // Parsed once, on the first spawn, and used for the mobs of both clients.
        static const engine::bt::TreeAsset asset = [] {
          const engine::Json document = engine::Json::parse(kIdleTree);
          return engine::DataReader(document, "test.json").As<engine::bt::TreeAsset>();
        }();
        go.AddComponent<engine::bt::BehaviourTree>().SetAsset(asset);
      });
    });
  }
  // The master's mob, woken on both clients as its room wakes it.
  std::int32_t SpawnIdle() {
    const std::int32_t id = Spawn("IdleMob");
    for (int i = 0; i < 2; ++i) f.In(i, [&] { Mob(i, id)->GetComponent<engine::bt::BehaviourTree>()->EnableTree(); });
    return id;
  }
  // How often client i's copy of the mob was despawned from now on.
  int* CountDespawns(int i, std::int32_t id) {
    // The handler writes through this pointer into the fixture, so the count outlives this call.
    // There is one slot per client: a second call for the same client sets it to 0 and shares it
    // with the earlier mob.
    int* count = &despawns_[i];
    *count = 0;
    f.In(i, [&] { On<player::MobHealth>(i, id)->onDespawn.Subscribe([count](player::MobHealth*) { ++*count; }); });
    return count;
  }

  int despawns_[2] = {0, 0};
};

// A timer begun afresh on every tick would never run out, and a new timer for each tick would go
// off many times; a single despawn rules out both.
TEST_F(WaitAndDespawnNet, StartedOnEveryTickItRunsOneTimerAndAFightStopsIt) {
  const std::int32_t idle = SpawnIdle();
  int* despawned[2] = {CountDespawns(0, idle), CountDespawns(1, idle)};
  f.world.RunFor(0.8);
  EXPECT_EQ(*despawned[1], 0) << "not before its time";
  f.world.RunFor(1.0);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(*despawned[i], 1) << i;
  f.world.RunFor(1.0);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(*despawned[i], 1) << "one timer, one despawn: " << i;

  // A mob that enters a fight before its time stays; out of it, it goes a time later.
  const std::int32_t fighter = SpawnIdle();
  // This is the slot despawned[1] points to as well; the idle mob has had its one despawn by now,
  // so the count from here on is the fighter's.
  int* fought = CountDespawns(1, fighter);
  f.world.RunFor(0.5);
  // The fight begins halfway through the 1.0 s, and the 1.5 s that follow run well past the time
  // the mob would have gone.
  f.In(0, [&] { Mob(0, fighter)->SetIsInCombat(true); });
  f.world.RunFor(1.5);
  EXPECT_EQ(*fought, 0);
  f.In(0, [&] { Mob(0, fighter)->SetIsInCombat(false); });
  // Had the old timer gone on with its remaining 0.5 s, the mob would be gone by now. It is still
  // there at 0.8 s and gone at 1.4 s, so the full second is counted again.
  f.world.RunFor(0.8);
  EXPECT_EQ(*fought, 0);
  f.world.RunFor(0.6);
  EXPECT_EQ(*fought, 1);
}

}  // namespace
