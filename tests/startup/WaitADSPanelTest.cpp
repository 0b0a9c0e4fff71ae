#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "services/AdsMediationSdk.h"
#include "src/backend/services/AdsEvents.h"
#include "src/backend/services/AppLovinManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/ui/panels/WaitADSPanel.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

// The chest slot's wait: no advertisement within the wait shows the error and its retry; a retry
// once one has loaded answers the slot, once, and the panel goes.
TEST(WaitADSPanel, NoAdvertisementInTimeOffersARetryThatAnswersTheSlotOnce) {
  testing_support::TestWorld world{1};
  engine::ContextScope scope(world.client(0));
  services::AdsMediationSdk::Get().QueueLoadResults({false, false, false});  // loaded on the fourth try, 14 s on
  engine::GameObject::Create("Ads").AddComponent<backend::AppLovinManager>();
  core::GlobalEventManager::Get().GetEvent<backend::OnPrivacyPolicyAcceptEvent>().Publish(true);
  auto& panel = testing_support::InstantiatePanel<ui::WaitADSPanel>("WaitADSPanel");
  world.RunFor(0.1);

  int answers = 0;
  ui::WaitADSPanel::StartWaiting([&answers] { ++answers; });
  EXPECT_TRUE(panel.isShown());
  EXPECT_FALSE(panel.isErrorShown());
  world.RunFor(ui::WaitADSPanel::kWaitingTime + 0.2);
  EXPECT_TRUE(panel.isErrorShown());
  EXPECT_EQ(answers, 0);

  ASSERT_TRUE(world.RunUntil([] { return backend::AppLovinManager::IsADReady(); }, 20.0));
  EXPECT_EQ(answers, 0) << "only a retry asks again";
  panel.transform().Find("window/Frame/retryButton")->gameObject().GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress + 0.1);
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(panel.isShown());
}

}  // namespace
