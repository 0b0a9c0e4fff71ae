/*
 * Checks which secrets a player's hero can see and which client may hand them out, using two
 * clients in the seeded level. A client asks through OnDungeonBuild, and the master's answer fills
 * that client's own list of secrets. SecretVision::Update then shows or hides the listed secrets
 * by their distance from the hero. The tests call Update directly, so they control the radius and
 * the number of frames exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/dungeon/objects/BoundersSecret.h"
#include "src/run/GameManager.h"
#include "src/run/SecretVision.h"
#include "tests/dungeon/SeededLevel.h"
#include "tests/support/Allocations.h"

namespace {

using dungeon::BoundersSecret;
using run::SecretVision;

// Two players in the seeded level; every player's hero carries secret vision.
class SecretSight : public ::testing::Test {
 protected:
  void SetUp() override {
    level.Open();
    ASSERT_TRUE(f.RunUntil([&] { return level.Ready(); }, 20.0));
    f.world.RunFor(0.5);
  }
  // Null when client i has no hero yet or its hero lacks the component; the first test asserts
  // both before it goes on.
  SecretVision* Vision(int i) {
    return f.In(i, [] {
      engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
      return hero ? hero->GetComponent<SecretVision>() : nullptr;
    });
  }
  std::size_t Secrets(int i) { return f.In(i, [] { return engine::FindObjectsOfType<BoundersSecret>(true).size(); }); }
  // Client i asks again, as after another build, until the master's rolls give it a secret.
  bool AskUntilSecrets(int i) {
    // The list is tested before a request is sent, so a client that already has secrets asks for
    // nothing. It may be null, hence the two-part test. Each request gets 0.3 seconds for its
    // answer.
    for (int attempt = 0; attempt < 40; ++attempt) {
      if (f.In(i, [] { return BoundersSecret::GetSecrets() && !BoundersSecret::GetSecrets()->empty(); })) return true;
      f.In(i, [&] { Vision(i)->OnDungeonBuild(nullptr); });
      f.world.RunFor(0.3);
    }
    return false;
  }

  // Has to come before f, which is bound to a member of level during construction.
  dungeon_tests::SeededLevel level{2};
  testing_support::NetFixture& f = level.f;
};

TEST_F(SecretSight, ASecretExactlyAtTheRadiusShowsOnTheAskingClientOnly) {
  ASSERT_TRUE(Vision(0) && Vision(1));
  // Recorded before client 1 asks, because the master may already hold secrets of its own.
  const std::size_t masterSecrets = Secrets(0);
  ASSERT_TRUE(AskUntilSecrets(1)) << "forty requests without one secret";
  EXPECT_EQ(Secrets(0), masterSecrets) << "the asker's secrets were spawned on the master too";
  const std::size_t asked = Secrets(1);
  f.In(1, [&] {
    const auto& secrets = *BoundersSecret::GetSecrets();
    EXPECT_EQ(secrets.size(), asked) << "every secret this client holds is its own list's";
    BoundersSecret& secret = *secrets.front();
    SecretVision& vision = *Vision(1);
    // Measured from the same two positions that Update will use, with no world step between, so
    // neither can move and the boundary is hit exactly.
    const float exact = glm::length(secret.transform().position() - vision.transform().position());
    vision.set_visionRadius(exact);
    vision.Update();
    EXPECT_TRUE(secret.isVisible()) << "at exactly the radius";
    EXPECT_TRUE(secret.transform().Find("Fx")->gameObject().activeSelf());
    // The next smaller float: for a distance of 5 it is about 4.9999995. The smallest possible
    // step below the radius must already hide the secret.
    vision.set_visionRadius(std::nextafter(exact, 0.0f));
    vision.Update();
    EXPECT_FALSE(secret.isVisible()) << "just beyond it";
    EXPECT_FALSE(secret.transform().Find("Fx")->gameObject().activeSelf());
  });
}

// Each frame's test over the listed secrets allocates nothing: the walk, the distances and the scene
// check, frame after frame, with the secrets shown and then hidden.
TEST_F(SecretSight, TheFramesTestAllocatesNothing) {
  ASSERT_TRUE(AskUntilSecrets(1));
  f.In(1, [&] {
    SecretVision& vision = *Vision(1);
    for (float radius : {1000.0f, 0.0f}) {
      vision.set_visionRadius(radius);
      // The change between shown and hidden happens in this first, uncounted call, so the hundred
      // counted frames measure the steady state.
      vision.Update();
      EXPECT_EQ(BoundersSecret::GetSecrets()->front()->isVisible(), radius > 0.0f);
      std::size_t allocations = 0;
      {
        // The scope holds nothing but the frames under test. The count is copied out before it
        // closes, and the check comes afterwards, so allocations made by the test framework are
        // not counted.
        CountedAllocations counted;
        for (int frame = 0; frame < 100; ++frame) vision.Update();
        allocations = counted.count();
      }
      EXPECT_EQ(allocations, 0u) << "radius " << radius;
    }
  });
}

// Only the master answers: another player's answer naming the master's own hero spawns nothing there.
TEST_F(SecretSight, AnAnswerNotFromTheMasterIsRefused) {
  const std::size_t before = Secrets(0);
  const std::int32_t masterView = f.In(0, [&] { return Vision(0)->GetComponent<realtime::NetworkView>()->viewID(); });
  f.In(1, [&] {
    realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(masterView);
    // Inside a lambda, ASSERT leaves only the lambda; the test goes on but is marked as failed.
    ASSERT_NE(view, nullptr);
    // Sent through client 1's copy of the master's hero, so the call reaches the master on its own
    // hero's view and only the sender is wrong.
    view->RPC<&SecretVision::SpawnSecretsRPC>(realtime::RpcTarget::Others, masterView, std::vector<float>{1.0f, 0.6f, 1.0f});
  });
  f.world.RunFor(0.3);
  EXPECT_EQ(Secrets(0), before);
}

}  // namespace
