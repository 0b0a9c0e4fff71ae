/*
 * Shows one ad through ADSController for each way the ads SDK can end it, and checks that the
 * caller's callback runs once with the right ShowResult. SetUp starts AppLovinManager and the
 * controller and gives consent. The test then sets the SDK's outcome, asks for the ad and lets the
 * world run before it looks at the results.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "services/AdsMediationSdk.h"
#include "src/backend/services/ADSController.h"
#include "src/backend/services/AdsEvents.h"
#include "src/backend/services/AppLovinManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::ShowResult;
using Sdk = services::AdsMediationSdk;

struct ShowCase {
  const char* name;
  Sdk::ShowOutcome outcome;
  Sdk::EndOrder order;
  // Whether the SDK still sends its hidden callback after a failed show. Both ways must give the
  // caller a single Failed.
  bool hiddenAfterFail;
  bool adLoaded;
  ShowResult expected;
};
// Test listings show the case's name, not its bytes.
void PrintTo(const ShowCase& c, std::ostream* os) { *os << c.name; }

class AdsControllerTest : public ::testing::TestWithParam<ShowCase> {
 protected:
  // The ads facade with its SDK started and consent answered, as the start-up leaves it.
  void SetUp() override {
    engine::ContextScope scope(ctx());
    // Queued before the manager is created, so that the first load already meets the failure.
    if (!GetParam().adLoaded) Sdk::Get().QueueLoadResults({false});
    auto& go = engine::GameObject::Create("Ads");
    go.AddComponent<backend::AppLovinManager>();
    controller = &go.AddComponent<backend::ADSController>();
    core::GlobalEventManager::Get().GetEvent<backend::OnPrivacyPolicyAcceptEvent>().Publish(true);
    // Gives the start and the first load time to finish before the test asks for an ad.
    world.RunFor(0.1);
  }
  engine::Context& ctx() { return world.client(0); }

  testing_support::TestWorld world{1};
  backend::ADSController* controller = nullptr;
};

TEST_P(AdsControllerTest, CallerHearsTheOutcomeExactlyOnce) {
  const ShowCase& c = GetParam();
  std::vector<ShowResult> results;
  {
    engine::ContextScope scope(ctx());
    Sdk::Get().SetShowOutcome(c.outcome, c.order, c.hiddenAfterFail);
    // The callback writes into results by reference, so the vector is declared outside this block
    // and lives on while the world runs.
    controller->ShowAds([&results](ShowResult r) { results.push_back(r); });
  }
  // Runs well past the end of the show, so a second, late call of the callback would be caught
  // too.
  world.RunFor(2.0);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], c.expected);
  engine::ContextScope scope(ctx());
  // The running flag must be cleared after failed and skipped shows as well as after successful
  // ones.
  EXPECT_FALSE(controller->IsAdsRun());
}

// In HiddenBeforeReward the ad closes before the reward arrives, and the caller must still hear
// Success, not Skipped. In NotLoaded the SDK would finish the show, but no ad was loaded, so the
// result is Failed.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, AdsControllerTest,
    ::testing::Values(
        ShowCase{"RewardThenHidden", Sdk::ShowOutcome::Finish, Sdk::EndOrder::RewardThenHidden, true, true,
                 ShowResult::Success},
        ShowCase{"HiddenBeforeReward", Sdk::ShowOutcome::Finish, Sdk::EndOrder::HiddenThenReward, true, true,
                 ShowResult::Success},
        ShowCase{"Skipped", Sdk::ShowOutcome::Skip, Sdk::EndOrder::RewardThenHidden, true, true, ShowResult::Skipped},
        ShowCase{"FailWithHidden", Sdk::ShowOutcome::Fail, Sdk::EndOrder::RewardThenHidden, true, true,
                 ShowResult::Failed},
        ShowCase{"FailWithoutHidden", Sdk::ShowOutcome::Fail, Sdk::EndOrder::RewardThenHidden, false, true,
                 ShowResult::Failed},
        ShowCase{"NotLoaded", Sdk::ShowOutcome::Finish, Sdk::EndOrder::RewardThenHidden, false, false,
                 ShowResult::Failed}),
    [](const ::testing::TestParamInfo<ShowCase>& info) { return std::string(info.param.name); });

}  // namespace
