#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "src/backend/store/NetworkPrefsEvents.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/ui/PropsResendPanel.h"
#include "src/ui/menu/LoadingPanel.h"
#include "src/ui/menu/LoadingPanelController.h"
#include "src/ui/menu/LoadingSpinner.h"
#include "tests/support/Allocations.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

// The loading screen's spinner and its wait for a room, and the resend bar, run every frame while
// they show: none of them allocates.
TEST(LoadingBars, TheSpinnerAndTheResendBarAllocateNothingPerFrame) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  testing_support::LoadStore("account");
  auto& loading = testing_support::InstantiatePanel<ui::LoadingPanelController>("LoadingPanel");
  auto& resend = testing_support::InstantiatePanel<ui::PropsResendPanel>("PropsResendPanel");
  world.Step();
  loading.ShowConnectionScreen();  // connecting: waits for a room every frame
  core::GlobalEventManager::Get().GetEvent<backend::OnPropsResendStartEvent>().Publish();
  world.RunFor(0.1);  // the frame loop's own lists have grown
  const auto* spinner = loading.transform().Find("spinnerPanel/spinner")->gameObject().GetComponent<ui::LoadingSpinner>();
  const float angle = spinner->angle();
  CountedAllocations allocations;
  world.RunFor(2.0);
  EXPECT_EQ(allocations.count(), 0u);
  EXPECT_GT(spinner->angle(), angle) << "the spinner turned";
  EXPECT_GT(resend.progressBar()->fillAmount(), 0.6f) << "the bar filled";
  EXPECT_TRUE(loading.loadingPanel()->isConnectingShown());
}

}  // namespace
