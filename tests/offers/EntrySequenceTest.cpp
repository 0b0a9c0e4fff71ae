/*
 * Walks the main menu's entry sequence, in which each step publishes an event that starts the
 * next, and checks where it pauses, goes on and ends. The base fixture builds the controllers and
 * panels, starts the sequence with a single event and counts two of its marks: the rewards window
 * opening and the offers queue finishing. The derived fixture adds the controllers of the later
 * steps and records the name of each step as its event arrives. The reward numbers live in the
 * device settings and the recorders on the shared bus, so both fixtures clean up in their
 * destructors.
 */
#include <gtest/gtest.h>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "src/backend/account/AccountIconEvents.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventChestController.h"
#include "src/events/GameEventChestIntroPopup.h"
#include "src/events/GameEventFinishPanel.h"
#include "src/events/GameEventsSystem.h"
#include "src/hud/ContinuePlayEvents.h"
#include "src/offers/FirstPurchaseBonusController.h"
#include "src/offers/GoldOfferController.h"
#include "src/offers/OfferChainEvents.h"
#include "src/offers/ProgressPackOfferController.h"
#include "src/offers/ProgressiveOfferController.h"
#include "src/offers/ThreeOffersInOne.h"
#include "src/offers/OffersEvents.h"
#include "src/offers/PopUpOffersController.h"
#include "src/progression/ProgressPassPanel.h"
#include "src/ui/offers/FirstPurchaseBonusWindow.h"
#include "src/shop/ShopEvents.h"
#include "src/shop/DailyRewardsPanel.h"
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "tests/offers/OffersFixture.h"
#include "tests/support/PanelLayouts.h"

namespace {

using engine::DeviceSettings;
using progression::ProgressPassPanel;

// The main menu's steps from the resumed-run check to the pop-up offers, as the menu builds them.
struct EntrySequence : testing_support::OffersFixture {
  // The counters are subscribed before the controllers and panels exist, so an event published
  // while those are being built would be counted too.
  EntrySequence() {
    subs.Add<offers::OnPopUpOffersCheckEvent>(this, &EntrySequence::OnOffersChecked);
    subs.Add<backend::OpenRewardWindowEvent>(this, &EntrySequence::OnRewardsOpened);
    engine::GameObject& controllers = engine::GameObject::Create("Controllers");
    controllers.AddComponent<offers::FirstPurchaseBonusController>();
    controllers.AddComponent<offers::PopUpOffersController>();
    controllers.AddComponent<events::GameEventChestController>();
    // The login's read of the events configuration, with no chest event in it.
    controllers.AddComponent<events::GameEventsSystem>().ParseConfig(std::nullopt);
    // Kept because the tests close the rewards window through this panel.
    passPanel = &testing_support::InstantiatePanel<ProgressPassPanel>("ProgressPassPanel");
    testing_support::InstantiatePanel<events::GameEventChestIntroPopup>("GameEventChestIntroPopup");
    testing_support::InstantiatePanel<events::GameEventFinishPanel>("GameEventFinishPanel");
    testing_support::InstantiatePanel<ui::FirstPurchaseBonusWindow>("FirstPurchaseBonusWindow");
    // Gives the new components and panels a step before a test publishes the first event.
    world.Step();
  }
  // The tests and the panel write these numbers to the device settings. Left there, a last number
  // of 3 would make the next test's reward look already seen.
  ~EntrySequence() override {
    DeviceSettings::DeleteKey(ProgressPassPanel::kRewardNumberKey);
    DeviceSettings::DeleteKey(ProgressPassPanel::kLastRewardNumberKey);
  }
  void OnOffersChecked() { ++offersChecked; }
  void OnRewardsOpened() { ++rewardsOpened; }
  // The one event a test publishes to enter the menu. What follows comes from the panels and
  // controllers answering one another.
  void MenuEntry() { core::GlobalEventManager::Get().GetEvent<hud::OnContinuePlayPanelCheckedEvent>().Publish(); }
  // Calls the panel's close handler directly, so it also works when the sequence did not open the
  // window; the second test uses that.
  void CloseRewards() { passPanel->OnCloseClick(); }

  ProgressPassPanel* passPanel = nullptr;
  int offersChecked = 0, rewardsOpened = 0;
};

TEST_F(EntrySequence, EachMenuEntryRunsOnToTheOffersQueue) {
  MenuEntry();
  EXPECT_EQ(rewardsOpened, 0);
  EXPECT_EQ(offersChecked, 1);  // no offers configured: the queue ends at once
  // A second entry runs the whole way again, so the sequence is not limited to once per session.
  MenuEntry();
  EXPECT_EQ(offersChecked, 2);
}

TEST_F(EntrySequence, AMovedRewardOpensTheRewardsWindowAndOnlyItsCloseGoesOn) {
  // There is no last number yet, so 3 counts as a moved reward and the window opens.
  DeviceSettings::SetInt(ProgressPassPanel::kRewardNumberKey, 3);
  MenuEntry();
  EXPECT_EQ(rewardsOpened, 1);
  // The queue has not run: the sequence waits here until the window is closed.
  EXPECT_EQ(offersChecked, 0);
  // The number is remembered on opening, not on closing. The next entry then compares 3 with 3 and
  // goes straight on.
  EXPECT_EQ(DeviceSettings::GetInt(ProgressPassPanel::kLastRewardNumberKey), 3);
  CloseRewards();
  EXPECT_EQ(offersChecked, 1);
  // The window opened again by hand and closed is no step of the sequence.
  CloseRewards();
  EXPECT_EQ(offersChecked, 1);
  MenuEntry();
  EXPECT_EQ(rewardsOpened, 1);
  // One run came from the first close and one from the second entry; the extra close in between
  // added none.
  EXPECT_EQ(offersChecked, 2);
}

// The offers' first-show steps after the queue, each published once per entry, in order; a queued
// kind that never answers its turn is left out of the queue.
struct EntrySequenceToTheEnd : EntrySequence {
  // The recorders subscribe before this fixture adds its controllers. A controller may publish the
  // next step from inside its handler for the current one, so a recorder placed behind it could
  // note the two in the wrong order.
  EntrySequenceToTheEnd() {
    Record<offers::OnPopUpOffersCheckEvent>("queue");
    Record<offers::OnProgressPassOfferFirstShowCheckedEvent>("progress pack");
    Record<offers::OnGoldOfferFirstShowCheckedEvent>("gold");
    Record<offers::OnProgressiveOfferCheckedEvent>("progressive");
    Record<offers::OnThreeInOneOfferFirstShowCheckedEvent>("three in one");
    Record<shop::OnDailyRewardsCheckEvent>("daily");
    // Found by the name the base constructor gave it. The result is dereferenced at once, so the
    // two names must stay the same.
    engine::GameObject& controllers = *engine::GameObject::Find("Controllers");
    controllers.AddComponent<offers::ProgressPackOfferController>();
    controllers.AddComponent<offers::GoldOfferController>();
    controllers.AddComponent<offers::ProgressiveOfferController>().set_switch([] { return true; });
    controllers.AddComponent<offers::ThreeOffersInOne>();
    testing_support::InstantiatePanel<shop::DailyRewardsPanel>("DailyRewardsPanel");
    world.Step();
  }
  ~EntrySequenceToTheEnd() override {
    // Runs before the base destructor and while steps still exists, which the handlers write to
    // through the captured pointer.
    for (const std::function<void()>& leave : leaves) leave();
  }
  // The bus outlives the test: each recorder leaves it with the fixture.
  template <class E>
  void Record(const char* step) {
    // The handler is kept in a variable because the same one is needed twice: for subscribing here
    // and, copied into the closure below, for unsubscribing at the end.
    const auto handler = core::EventHandler<typename E::Payload>::Bind(
        this, [this, step](const typename E::Payload&) { steps.push_back(step); });
    core::GlobalEventManager::Get().GetEvent<E>().Subscribe(handler);
    leaves.push_back([handler] { core::GlobalEventManager::Get().GetEvent<E>().Unsubscribe(handler); });
  }
  std::vector<std::string> steps;
  std::vector<std::function<void()>> leaves;
};

TEST_F(EntrySequenceToTheEnd, EveryStepRunsOnceInOrderPastAKindThatNeverAnswers) {
  // Both queued kinds share this entry, so neither is ahead of the other by place or priority.
  const engine::Json entry = {{"isActive", 1}, {"place", 0}, {"priority", -5}, {"duration", 24}};
  offers::PopUpOffersController::Get()->Read(
      engine::Json{{"configs", engine::Json::array({engine::Json{{"pigBank", entry}, {"threeInOneOffer", entry}}})}}
          .dump());
  MenuEntry();
  const std::vector<std::string> order = {"queue", "progress pack", "gold", "progressive", "three in one", "daily"};
  // Comparing the whole list checks order and number together: a step that is missing, repeated or
  // early makes it differ.
  EXPECT_EQ(steps, order);
}

}  // namespace
