/*
 * Exercises the panel that offers event tickets, from the click that opens it to the server's
 * counts after an advertisement was watched. Tests open the common page through the event bus,
 * press the advertisement button and compare the panel's texts with what the server reports. Code
 * that touches the panel runs through world.In(0, ...), in the context of client 0, and RunFor or
 * RunUntil gives replies time to arrive. Server answers are either real, scripted to fixed
 * numbers, or disturbed by faults on the grant call.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/AdsMediationSdk.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsTicketInfoPanel.h"
#include "src/ui/PleaseWaitPanel.h"
#include "tests/events/EventPanelsClient.h"

namespace {

using events_testing::EventPanelsClient;
using services::AdsMediationSdk;

// Adds helpers for the ticket panel to the shared client. The readers return copies or plain
// values, so their results stay usable outside the client's context.
class TicketInfoPanel : public EventPanelsClient {
 protected:
  // The common page, opened as a start panel asks for it, with its count read.
  void OpenCommonPage() {
    world.In(0, [&] {
      core::GlobalEventManager::Get().GetEvent<events::OnBuyGameEventCommonTicketClickEvent>().Publish(event);
    });
    world.RunFor(1.5);
  }
  std::string CountText() {
    return world.In(0, [&] { return tickets->commonTicketsAdsCountText().text(); });
  }
  std::string NextInText() {
    return world.In(0, [&] { return tickets->timeToNextAdsText().text(); });
  }
  bool Shown() {
    return world.In(0, [&] { return tickets->isShown(); });
  }
  bool Blocking() {
    return world.In(0, [] { return ui::PleaseWaitPanel::IsBlocking(); });
  }
  // Watches the stand-in advertisement and steps until the grant settled.
  void Watch(AdsMediationSdk::ShowOutcome outcome = AdsMediationSdk::ShowOutcome::Finish) {
    // The outcome must be set before the press, because the press is what starts the
    // advertisement.
    world.In(0, [&] { AdsMediationSdk::Get().SetShowOutcome(outcome); });
    Press(tickets->buyForAdsButton().gameObject(), 6.0);
    // A grant that does not settle within 60 s fails here, but the assertion leaves just this
    // helper and the calling test goes on.
    ASSERT_TRUE(world.RunUntil([&] { return !Blocking(); }, 60.0));
    world.RunFor(1.0);
  }
  // The server's stock below its cap, so an advertisement's ticket is granted.
  void SpendOnServer() { ServerNumber("startPlayEvent"); }
};

TEST_F(TicketInfoPanel, AnAdvertisementGrantsOneTicketAndClosesThePanel) {
  Build();
  SpendOnServer();
  OpenCommonPage();
  ASSERT_TRUE(Shown());
  EXPECT_EQ(CountText(), "remaining today: 3");
  EXPECT_TRUE(world.In(0, [&] { return tickets->buyForAdsButton().interactable(); }));

  // A skipped advertisement changes nothing.
  Watch(AdsMediationSdk::ShowOutcome::Skip);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(CountText(), "remaining today: 3");
  EXPECT_EQ(ServerNumber("getMoreFreeAdsEnergyCount"), 3);

  Watch();
  EXPECT_EQ(CountText(), "remaining today: 2");
  EXPECT_FALSE(Shown());
  EXPECT_EQ(ticketsClosed, 1);
  // One ticket was spent and one granted, so the stock is back at 5.
  EXPECT_EQ(event->energy, 5);
  EXPECT_EQ(ServerNumber("getMoreFreeAdsEnergyCount"), 2);
}

TEST_F(TicketInfoPanel, WithNoneLeftTodayTheWaitCountsDownAndTheCountIsReadAgain) {
  Build();
  struct Row {
    int seconds;
    const char* first;
  };
  // The text runs 5 s ahead of the reply and lands on a whole ten: 55 s reads as 60 s, and 7205 s,
  // which is 2 h 0 m 5 s, as 2 h 0 m 10 s.
  for (const Row& row : {Row{55, "next in: 0h 1m 0s"}, Row{7205, "next in: 2h 0m 10s"}}) {
    SCOPED_TRACE(row.seconds);
    // A count of 0 is what makes the panel ask for the waiting time, so both answers are set
    // before it opens.
    Script("getMoreFreeAdsEnergyCount", 0);
    Script("getTimeToNextFreeAdsEnergy", row.seconds);
    world.In(0, [&] {
      core::GlobalEventManager::Get().GetEvent<events::OnBuyGameEventCommonTicketClickEvent>().Publish(event);
    });
    // The first text is written as the wait's reply arrives, with the spinner gone.
    ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [&] { return !tickets->loadingSpiner().activeSelf(); }); }, 10.0));
    EXPECT_EQ(NextInText(), row.first);
    EXPECT_TRUE(world.In(0, [&] { return tickets->lockedButton().activeSelf(); }));
    EXPECT_FALSE(world.In(0, [&] { return tickets->buyForAdsButton().interactable(); }));
    EXPECT_EQ(CountText(), "");
    // Closed again so that the next row starts from a fresh opening.
    world.In(0, [&] { tickets->OnCloseClick(); });
    world.RunFor(1.0);
  }
  // The 55 s wait runs on while the panel is closed; at zero the count is read again.
  Script("getMoreFreeAdsEnergyCount", 0);
  Script("getTimeToNextFreeAdsEnergy", 55);
  OpenCommonPage();
  // Taken after the page has opened, so the opening's own read is not mistaken for the one at the
  // end of the wait.
  const int reads = Calls("getMoreFreeAdsEnergyCount");
  // Changed while the wait still runs; the new read then finds 2 and unlocks the button.
  Script("getMoreFreeAdsEnergyCount", 2);
  // 61 s also covers the full minute that the text announces for a 55 s reply.
  world.RunFor(61.0);
  EXPECT_EQ(Calls("getMoreFreeAdsEnergyCount"), reads + 1);
  EXPECT_EQ(CountText(), "remaining today: 2");
  EXPECT_FALSE(world.In(0, [&] { return tickets->lockedButton().activeSelf(); }));
  EXPECT_TRUE(world.In(0, [&] { return tickets->buyForAdsButton().interactable(); }));
}

TEST_F(TicketInfoPanel, TheCommonPageNeverOpensWithoutAdvertisements) {
  Build(false);
  OpenCommonPage();
  EXPECT_FALSE(Shown());
  // The golden ticket page does not depend on advertisements, so the same panel does open for it.
  world.In(0, [&] {
    core::GlobalEventManager::Get().GetEvent<events::OnBuyGameEventGoldenTicketClickEvent>().Publish(event);
  });
  world.RunFor(1.0);
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(world.In(0, [&] { return tickets->golenTicketsPanel().activeSelf(); }));
}

// The server's faults on the grant: each outcome grants one ticket at most and never leaves the
// block on.
TEST_F(TicketInfoPanel, AGrantIsResentUpToThreeTimesAndNeverCreditedTwice) {
  Build();
  // A grant is sent once and resent up to three times, so three failures still leave a successful
  // fourth send, while four use up all of them.
  enum class Fault { FailThrice, FailFourTimes, ReplyLost, RequestLost };
  struct Row {
    const char* name;
    Fault fault;
    bool granted;
  };
  // The rows share one client and one day. Three of the four grant a ticket, which takes the daily
  // count from 3 to 0, so another granting row would find none left.
  for (const Row& row : {Row{"three failures, then success", Fault::FailThrice, true},
                         Row{"four failures", Fault::FailFourTimes, false},
                         Row{"granted, reply lost", Fault::ReplyLost, true},
                         Row{"request lost", Fault::RequestLost, true}}) {
    SCOPED_TRACE(row.name);
    SpendOnServer();
    OpenCommonPage();
    // Read anew for each row, because the earlier rows have already changed both numbers.
    const int before = ServerNumber("getMoreFreeAdsEnergyCount");
    const int energyBefore = ServerNumber("getEventEnergy");
    ticketsClosed = 0;
    auto& faults = local.server().testControls();
    if (row.fault == Fault::FailThrice) faults.AnswerCode(5, 3, "buyEnergyAds");
    if (row.fault == Fault::FailFourTimes) faults.AnswerCode(5, 4, "buyEnergyAds");
    // The server grants the ticket but its reply comes too late, so the client sends again; the
    // count may still drop by just one.
    if (row.fault == Fault::ReplyLost) faults.MakeReplySlow(2000, 1, "buyEnergyAds");
    if (row.fault == Fault::RequestLost) faults.Fail500(1, "buyEnergyAds");
    Watch();
    // Cleared before the next row, so that an unused fault cannot hit its grant.
    faults.Clear();
    EXPECT_EQ(ServerNumber("getMoreFreeAdsEnergyCount"), before - (row.granted ? 1 : 0));
    EXPECT_EQ(ServerNumber("getEventEnergy"), energyBefore + (row.granted ? 1 : 0));
    EXPECT_EQ(ticketsClosed, row.granted ? 1 : 0);
    // Back at 0 after success and after giving up, so the next grant has its full number of tries.
    EXPECT_EQ(world.In(0, [&] { return tickets->triesCount(); }), 0);
    // Given up: the player is told, on the page read again.
    EXPECT_EQ(world.In(0, [&] { return tickets->messageText().gameObject().activeSelf(); }), !row.granted);
    if (!row.granted) {
      EXPECT_EQ(CountText(), "remaining today: " + std::to_string(before));
      // A refused grant leaves the panel open, whereas a granted one closes it, so this row has to
      // close it by hand.
      world.In(0, [&] { tickets->OnCloseClick(); });
      world.RunFor(1.0);
    }
  }
}

}  // namespace
