/*
 * Starts the game at its first scene with local servers, answers the privacy dialog and waits
 * until the tutorial scene is active. It then checks that the answer reached the ads SDK, the
 * Firebase consent and the store.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/Context.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "services/AdsMediationSdk.h"
#include "services/AnalyticsSdk.h"
#include "services/ConsentDialog.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/scenes/GameScenes.h"
#include "src/scenes/LocalServers.h"
#include "tests/support/TestWorld.h"

namespace {

// The player's answer to the privacy dialog reaches the ads SDK and the analytics consent as given.
class ConsentTest : public ::testing::TestWithParam<bool> {};

TEST_P(ConsentTest, AnswerIsHonoured) {
  const bool granted = GetParam();
  // Declared before the world, so the servers outlive the client that is connected to them.
  scenes::LocalServers servers;
  testing_support::TestWorld world(1);
  // Each step also takes a millisecond of real time, which gives the local servers a chance to
  // reply while the world's clock runs ahead.
  world.AddStepper([](float) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
  engine::Context& ctx = world.client(0);
  scenes::RegisterScenes(ctx);
  servers.Connect(ctx, {});
  {
    engine::ContextScope scope(ctx);
    // The answer must be set before the scene loads, because the dialog comes up during the
    // start-up.
    services::ConsentDialog::Get().set_answer(granted);
    ctx.scenes().LoadScene(0);
  }
  ASSERT_TRUE(world.RunUntil(
      [&] {
        engine::ContextScope scope(ctx);
        return ctx.scenes().GetActiveScene().name == "Tutorial";
      },
      120.0));

  engine::ContextScope scope(ctx);
  EXPECT_EQ(services::ConsentDialog::Get().shownCount(), 1);
  const services::AdsMediationSdk& ads = services::AdsMediationSdk::Get();
  // Set for a refusal too: it tells an answered "no" apart from no answer at all.
  EXPECT_TRUE(ads.HasUserConsentFlag());
  EXPECT_EQ(ads.HasUserConsent(), granted);
  const auto consent = services::AnalyticsSdk::Get(services::AnalyticsSdkId::Firebase).Find("consent", "");
  ASSERT_EQ(consent.size(), 1u);
  EXPECT_EQ(consent[0].params.value("ad_storage", ""), granted ? "granted" : "denied");
  EXPECT_EQ(backend::NetworkPrefs::GetInt("PrivacyDone"), 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, ConsentTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Granted" : "Refused"; });

}  // namespace
