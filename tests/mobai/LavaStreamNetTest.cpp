/*
 * Follows a lava stream from its casting to its removal on two clients, once undisturbed and once
 * with the bot killed early. Cast starts the master's tree and returns when the master has its
 * stream; from then on the tests poll whether a stream exists and how many segments burn on each
 * client. The deadlines are tied to the stream's timing of 0.5 s before lighting and 0.1 s between
 * segments, so a change to those settings means working them out again.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/World.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TreeAsset.h"
#include "engine/physics/BoxCollider.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobsVoids.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/scenes/LavaStreamTemplates.h"
#include "src/skills/attackobjects/LavaBotVoidZonesController.h"
#include "tests/mobai/MobFightNet.h"

namespace {

// Both statics are built on the first call and shared by the tests. The Wait of 100 s after the
// cast outlasts either test, so the tree stays busy and does not complete while the stream is
// being watched.
const engine::bt::TreeAsset& LavaTree() {
  static const engine::Json document = engine::Json::parse(
      R"({"restartWhenComplete": false, "root": {"task": "Sequence", "children": [
          {"task": "CastLavaStream", "lavaStream": "TestLavaStream"}, {"task": "Wait", "waitTime": 100}]}})");
  static const engine::bt::TreeAsset tree = engine::DataReader(document, "test.json").As<engine::bt::TreeAsset>();
  return tree;
}

// Two clients and a lava bot whose tree the master runs once: its stream of six segments, lit 0.5 s
// after it is laid, one every 0.1 s, from the shipped settings.
class LavaStreamNet : public mobai_tests::MobFightNet {
 protected:
  void SetUp() override {
    Gather([](engine::TemplateRegistry& templates) {
      templates.Register("TestLavaStream", scenes::BuildLavaStream);
      templates.Register("LavaBot", [](engine::GameObject& go) {
        go.AddComponent<player::PlayerParams>().maxHp.baseValue = 1000;
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<mobs::MobController>().SetIsNavMeshEnable(false);
        go.AddComponent<player::MobHealth>();
        go.AddComponent<engine::BoxCollider>();
        go.AddComponent<engine::bt::BehaviourTree>().SetAsset(LavaTree());
      });
    });
    // The bot has its tree from the template, yet the tests count on it casting when Cast enables
    // the tree.
    bot = Spawn("LavaBot");
  }
  // The master's bot lays its stream.
  void Cast() {
    f.In(0, [&] { On<engine::bt::BehaviourTree>(0, bot)->EnableTree(); });
    ASSERT_TRUE(f.RunUntil([&] { return Stream(0) != nullptr; }));
  }
  // Null until the stream has reached client i and again after it is gone, so the tests use it for
  // both waits.
  skills::LavaBotVoidZonesController* Stream(int i) {
    return f.In(i, [] { return engine::FindObjectOfType<skills::LavaBotVoidZonesController>(); });
  }
  // The segments burning on client i.
  std::size_t Burning(int i) {
    return f.In(i, [] { return mobskills::MobsVoids::GetVoids().size(); });
  }
  // Zero exactly when neither client has a burning segment, as both counts are unsigned.
  std::size_t BurningAnywhere() { return Burning(0) + Burning(1); }

  std::int32_t bot = 0;
};

TEST_F(LavaStreamNet, TheStreamLightsItsSegmentsInTurnOnEveryClientAndGoesWhenTheyAreOut) {
  Cast();
  EXPECT_EQ(f.In(0, [&] { return Stream(0)->transform().position(); }), engine::Vector3(0, 0, 2)) << "ahead of the bot";
  // The limit of 0.3 s is shorter than the 0.5 s before lighting, so the interrupt below is sent
  // while there is still a whole stream to cut.
  ASSERT_TRUE(f.RunUntil([&] { return Stream(1) != nullptr; }, 0.3));
  // A client that is not master cuts nothing.
  f.In(1, [&] { Stream(1)->GetComponent<realtime::NetworkView>()->RPC<&skills::LavaBotVoidZonesController::InterruptRPC>(realtime::RpcTarget::Others); });
  // Time for the refused call to arrive. Its effect is judged further down: had the master obeyed,
  // six segments would not burn.
  f.world.RunFor(0.2);
  EXPECT_EQ(BurningAnywhere(), 0u);
  // The last segment lights about 0.5 + 5 x 0.1 = 1.0 s after laying. The six must burn at one
  // moment on both clients, so the first may not go out before the last is lit.
  ASSERT_TRUE(f.RunUntil([&] { return Burning(0) == 6 && Burning(1) == 6; }, 1.5)) << "six segments on each client";
  ASSERT_TRUE(f.RunUntil([&] { return BurningAnywhere() == 0; }, 12.0));
  EXPECT_NE(Stream(1), nullptr) << "the stream waits 1.5 s after its last segment";
  ASSERT_TRUE(f.RunUntil([&] { return Stream(0) == nullptr && Stream(1) == nullptr; }, 2.0));
}

TEST_F(LavaStreamNet, ABotDyingBeforeItsStreamLightsBurnsNothingAndItsStreamGoes) {
  Cast();
  // Kills the bot well inside the 0.5 s before the first segment lights.
  f.world.RunFor(0.2);
  f.In(0, [&] { On<player::MobHealth>(0, bot)->KillMob(engine::Vector3(0)); });
  // 30 steps of 0.05 s cover 1.5 s, past the time when the six segments would have been lit.
  // Looking after each step catches a segment that burns only briefly.
  for (int step = 0; step < 30; ++step) {
    f.world.RunFor(0.05);
    ASSERT_EQ(BurningAnywhere(), 0u) << step;
  }
  ASSERT_TRUE(f.RunUntil([&] { return Stream(0) == nullptr && Stream(1) == nullptr; }, 1.0));
}

}  // namespace
