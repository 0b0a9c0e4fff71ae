#include <gtest/gtest.h>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "src/backend/account/AccountIconEvents.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventChestController.h"
#include "src/events/GameEventChestIntroPopup.h"
#include "src/events/GameEventFinishPanel.h"
#include "src/hud/ContinuePlayEvents.h"
#include "src/offers/FirstPurchaseBonusController.h"
#include "src/offers/OffersEvents.h"
#include "src/offers/PopUpOffersController.h"
#include "src/progression/ProgressPassPanel.h"
#include "src/ui/offers/FirstPurchaseBonusWindow.h"
#include "tests/offers/OffersFixture.h"

namespace {

using engine::DeviceSettings;
using progression::ProgressPassPanel;

// The main menu's steps from the resumed-run check to the pop-up offers, as the menu builds them.
struct EntrySequence : testing_support::OffersFixture {
  EntrySequence() {
    subs.Add<offers::OnPopUpOffersCheckEvent>(this, &EntrySequence::OnOffersChecked);
    subs.Add<backend::OpenRewardWindowEvent>(this, &EntrySequence::OnRewardsOpened);
    engine::GameObject& controllers = engine::GameObject::Create("Controllers");
    controllers.AddComponent<offers::FirstPurchaseBonusController>();
    controllers.AddComponent<offers::PopUpOffersController>();
    controllers.AddComponent<events::GameEventChestController>();
    engine::GameObject& menu = engine::GameObject::Create("Menu");
    menu.AddComponent<ProgressPassPanel>();
    menu.AddComponent<events::GameEventChestIntroPopup>();
    menu.AddComponent<events::GameEventFinishPanel>();
    testing_support::InstantiatePanel<ui::FirstPurchaseBonusWindow>("FirstPurchaseBonusWindow");
    world.Step();
  }
  ~EntrySequence() override {
    DeviceSettings::DeleteKey(ProgressPassPanel::kRewardNumberKey);
    DeviceSettings::DeleteKey(ProgressPassPanel::kLastRewardNumberKey);
  }
  void OnOffersChecked() { ++offersChecked; }
  void OnRewardsOpened() { ++rewardsOpened; }
  void MenuEntry() { core::GlobalEventManager::Get().GetEvent<hud::OnContinuePlayPanelCheckedEvent>().Publish(); }
  void CloseRewards() { core::GlobalEventManager::Get().GetEvent<backend::OnRewardpanelCloseEvent>().Publish(); }

  int offersChecked = 0, rewardsOpened = 0;
};

TEST_F(EntrySequence, EachMenuEntryRunsOnToTheOffersQueue) {
  MenuEntry();
  EXPECT_EQ(rewardsOpened, 0);
  EXPECT_EQ(offersChecked, 1);  // no offers configured: the queue ends at once
  MenuEntry();
  EXPECT_EQ(offersChecked, 2);
}

TEST_F(EntrySequence, AMovedRewardOpensTheRewardsWindowAndOnlyItsCloseGoesOn) {
  DeviceSettings::SetInt(ProgressPassPanel::kRewardNumberKey, 3);
  MenuEntry();
  EXPECT_EQ(rewardsOpened, 1);
  EXPECT_EQ(offersChecked, 0);
  EXPECT_EQ(DeviceSettings::GetInt(ProgressPassPanel::kLastRewardNumberKey), 3);
  CloseRewards();
  EXPECT_EQ(offersChecked, 1);
  // The window opened again by hand and closed is no step of the sequence.
  CloseRewards();
  EXPECT_EQ(offersChecked, 1);
  MenuEntry();
  EXPECT_EQ(rewardsOpened, 1);
  EXPECT_EQ(offersChecked, 2);
}

}  // namespace
