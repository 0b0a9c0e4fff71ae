/*
 * Checks the heroic start panel from opening to the start of a run. Opening reads the ticket
 * counts and the time to the next ticket from the server; playing reads the count again, asks the
 * server to spend, and starts the run after an icon animation. The tests script those replies,
 * press play and watch the blocking wait panel, the event's counts and the number of started runs.
 * Further cases cover refused spends, the way to the tickets panel, the reminder notification and
 * the countdown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/LocalNotifications.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventStartPlayPanel.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsTicketInfoPanel.h"
#include "src/ui/PleaseWaitPanel.h"
#include "tests/events/EventPanelsClient.h"

namespace {

using events_testing::EventPanelsClient;

class StartPlayPanel : public EventPanelsClient {
 protected:
  // Takes a pointer to one of the panel's text getters, so one helper serves all its labels. The
  // text is returned as a copy, read on the client.
  std::string Text(engine::Text& (events::GameEventStartPlayPanel::*text)() const) {
    return world.In(0, [&] { return (start->*text)().text(); });
  }
  bool Blocking() {
    return world.In(0, [] { return ui::PleaseWaitPanel::IsBlocking(); });
  }
  engine::GameObject& PlayButton() { return start->playButton().gameObject(); }
};

TEST_F(StartPlayPanel, OpensWithTheServersCountsAndSpendsOneCommonTicket) {
  Build();
  Script("getEventEnergy", 3);
  Script("getTimeToNextEventEnergy", 100);
  Script("getEventBoughtEnergy", 2);
  Open();
  EXPECT_TRUE(world.In(0, [&] { return start->isShown(); }));
  EXPECT_EQ(Text(&events::GameEventStartPlayPanel::commonTicketsCount), "3");
  EXPECT_EQ(Text(&events::GameEventStartPlayPanel::goldenTicketsCount), "2");
  EXPECT_FALSE(Text(&events::GameEventStartPlayPanel::commonTicketsTimerText).empty());
  EXPECT_TRUE(world.In(0, [&] { return start->isCountdownRunning(); }));
  EXPECT_EQ(event->energy, 3);
  EXPECT_EQ(event->boughtEnergy, 2);
  // Common chosen: the toggle offers golden.
  EXPECT_TRUE(world.In(0, [&] { return start->goldenTicketsButton().activeSelf(); }));
  EXPECT_FALSE(world.In(0, [&] { return start->commonTicketsButton().activeSelf(); }));

  // The spend itself is the server's: a newcomer holds a full stock of 5.
  for (const char* method : {"getEventEnergy", "getTimeToNextEventEnergy", "getEventBoughtEnergy"}) {
    // With the scripts removed the test server answers from its own state. The play then works on
    // a stock of 5, not on the 3 shown so far.
    scripted.Forget(method);
  }
  world.In(0, [&] { start->playButton().Press(); });
  // Waits for the block to appear before waiting for it to go. Waiting for its absence alone could
  // succeed before the spend has begun.
  ASSERT_TRUE(world.RunUntil([&] { return Blocking(); }, 5.0));
  ASSERT_TRUE(world.RunUntil([&] { return !Blocking(); }, 30.0));
  // The icon flies for 0.8 s with play locked; the run starts when it lands.
  EXPECT_EQ(started, 0);
  // Play stays locked during the flight, so a second press can't spend another ticket before the
  // run starts.
  EXPECT_FALSE(world.In(0, [&] { return start->playButton().interactable(); }));
  world.RunFor(1.0);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(startedWith, event);
  EXPECT_FALSE(event->isGolenTicketChoose);
  // The count comes from the server's stock, 5 - 1 = 4. Lowering the displayed 3 locally would
  // have given 2.
  EXPECT_EQ(event->energy, 4);
  EXPECT_EQ(Text(&events::GameEventStartPlayPanel::commonTicketsCount), "4");
  EXPECT_TRUE(world.In(0, [&] { return start->playButton().interactable(); }));
  // Asks the server itself, which proves the ticket was taken there and not just in the panel.
  EXPECT_EQ(ServerNumber("getEventEnergy"), 4);
}

TEST_F(StartPlayPanel, ARefusedOrUnansweredSpendStartsNothingAndLiftsTheBlock) {
  Build();
  // Code3 is a reply that refuses the spend, NoReply a call that fails at the HTTP level, and
  // NoTicketLeft a count that has dropped to 0 between opening and playing.
  enum class Fault { Code3, NoReply, NoTicketLeft };
  struct Row {
    const char* name;
    bool golden;
    Fault fault;
  };
  for (const Row& row : {Row{"common refused", false, Fault::Code3}, Row{"common unanswered", false, Fault::NoReply},
                         Row{"common none left", false, Fault::NoTicketLeft}, Row{"golden refused", true, Fault::Code3},
                         Row{"golden unanswered", true, Fault::NoReply},
                         Row{"golden none left", true, Fault::NoTicketLeft}}) {
    SCOPED_TRACE(row.name);
    const char* count = row.golden ? "getEventBoughtEnergy" : "getEventEnergy";
    const char* spend = row.golden ? "startPlayEventWithBoughtEnergy" : "startPlayEvent";
    Script("getEventEnergy", 2);
    Script("getTimeToNextEventEnergy", 600);
    Script("getEventBoughtEnergy", 2);
    // Removes the refusal an earlier row may have scripted for the same method.
    scripted.Forget(spend);
    Open();
    event->isGolenTicketChoose = row.golden;
    const int spendsBefore = Calls(spend);
    // The fault is set after Open, so the panel opens normally with 2 tickets of each kind and
    // only the play runs into it.
    if (row.fault == Fault::Code3) ScriptCode(spend, 3);
    if (row.fault == Fault::NoReply) local.server().testControls().Fail500(1, spend);
    if (row.fault == Fault::NoTicketLeft) Script(count, 0);
    world.In(0, [&] { start->OnPlayButtonClick(); });
    EXPECT_TRUE(Blocking());
    ASSERT_TRUE(world.RunUntil([&] { return !Blocking(); }, 30.0));
    world.RunFor(1.0);
    EXPECT_EQ(started, 0);
    // NoTicketLeft stops at the fresh count, before any spend is sent. The call answered with a
    // 500 isn't counted by Calls either, so Code3 alone adds one.
    EXPECT_EQ(Calls(spend) - spendsBefore, row.fault == Fault::Code3 ? 1 : 0);
    // The message is shown when the server didn't answer, but not for a refusal or an empty stock.
    EXPECT_EQ(world.In(0, [&] { return start->messageText().gameObject().activeSelf(); }),
              row.fault == Fault::NoReply);
    const int held = row.golden ? event->boughtEnergy : event->energy;
    // A refused or unanswered spend leaves the 2 tickets alone. With none left, the event takes
    // over the 0 just read.
    EXPECT_EQ(held, row.fault == Fault::NoTicketLeft ? 0 : 2);
    if (row.fault == Fault::NoTicketLeft) {
      EXPECT_EQ(Text(row.golden ? &events::GameEventStartPlayPanel::goldenTicketsCount
                                : &events::GameEventStartPlayPanel::commonTicketsCount),
                "0");
    }
    // Drops any failure still waiting to be used, so it can't hit a call of the next row.
    local.server().testControls().Clear();
  }
}

TEST_F(StartPlayPanel, PlayWithoutATicketOfTheKindAsksTheTicketsPanel) {
  struct Row {
    const char* name;
    bool golden;
    bool adsOnDevice;
    bool goldenPage;  // the page the tickets panel opens on; none when neither
    bool opens;
  };
  // Without adverts there is no way to get common tickets here, so the third row expects the start
  // panel to close and no tickets panel to open.
  for (const Row& row : {Row{"golden", true, true, true, true}, Row{"common with ads", false, true, false, true},
                         Row{"common without ads", false, false, false, false}}) {
    SCOPED_TRACE(row.name);
    // Each row builds its own panels, because adverts on the device are fixed at this point; the
    // end of the loop destroys them again.
    Build(row.adsOnDevice);
    Script("getEventEnergy", 0);
    Script("getTimeToNextEventEnergy", 600);
    Script("getEventBoughtEnergy", 0);
    Script("getMoreFreeAdsEnergyCount", 3);
    Open();
    event->isGolenTicketChoose = row.golden;
    EXPECT_EQ(world.In(0, [&] { return start->buyCommonTicketsButton().activeSelf(); }), row.adsOnDevice);
    world.In(0, [&] { start->OnPlayButtonClick(); });
    world.RunFor(1.0);
    EXPECT_FALSE(world.In(0, [&] { return start->isShown(); }));
    EXPECT_FALSE(Blocking());
    EXPECT_EQ(world.In(0, [&] { return tickets->isShown(); }), row.opens);
    if (row.opens) {
      EXPECT_EQ(world.In(0, [&] { return tickets->golenTicketsPanel().activeSelf(); }), row.goldenPage);
      EXPECT_EQ(world.In(0, [&] { return tickets->commonTicketsPanel().activeSelf(); }), !row.goldenPage);
      // Closing the tickets panel brings the start panel back.
      world.In(0, [&] { tickets->OnCloseClick(); });
      world.RunFor(1.0);
      EXPECT_EQ(ticketsClosed, 1);
      EXPECT_TRUE(world.In(0, [&] { return start->isShown(); }));
      // Reset for the next row, which expects exactly one closing of its own.
      ticketsClosed = 0;
    }
    world.In(0, [&] {
      // Old panels left alive would still react to the events of the next row beside the newly
      // built ones.
      engine::Destroy(start->gameObject());
      engine::Destroy(tickets->gameObject());
    });
    world.RunFor(0.2);
  }
}

TEST_F(StartPlayPanel, OnlyTheLastCommonTicketAsksForTheReminder) {
  Build();
  ScriptCode("startPlayEvent", 0);
  // The order matters: 2 has to leave no notification pending, and 1 has to add the first.
  // Reversed, the reminder from the last ticket could still be pending when the other case checks
  // for none.
  for (const int held : {2, 1}) {
    SCOPED_TRACE(held);
    Script("getEventEnergy", held);
    Script("getTimeToNextEventEnergy", 1800);
    Script("getEventBoughtEnergy", 0);
    Open();
    world.In(0, [&] { start->OnPlayButtonClick(); });
    ASSERT_TRUE(world.RunUntil([&] { return started > 0; }, 30.0));
    // Cleared so that the wait in the second round sees that round's start and not this one.
    started = 0;
    const auto pending = world.In(0, [] { return services::LocalNotifications::Get().pending(); });
    ASSERT_EQ(pending.size(), held == 1 ? 1u : 0u);
    if (held == 1) {
      EXPECT_EQ(pending.front().text, "A new event ticket is waiting for you!");
      // The stored key shows that the id of the scheduled reminder was saved on the device along
      // with scheduling it.
      EXPECT_TRUE(world.In(0, [] { return engine::DeviceSettings::HasKey(events::GameEventStartPlayPanel::kNotificationIdKey); }));
    }
  }
}

TEST_F(StartPlayPanel, TheCountdownAddsATicketAtZeroAndStopsAtTheMaximum) {
  Build();
  Script("getEventEnergy", 3);
  Script("getTimeToNextEventEnergy", 2);
  Script("getEventBoughtEnergy", 0);
  Open();
  ASSERT_TRUE(world.In(0, [&] { return start->isCountdownRunning(); }));
  // Taken after opening, so the difference below counts the countdown's own reads alone.
  const int reads = Calls("getEventEnergy");
  // These replies are for the read made when the 2 seconds run out: the stock goes from 3 to 4 and
  // the next ticket is 1 second away.
  Script("getEventEnergy", 4);
  Script("getTimeToNextEventEnergy", 1);
  world.RunFor(2.0);
  // One read for the elapsed countdown, not one per second or per frame.
  EXPECT_EQ(Calls("getEventEnergy"), reads + 1);
  EXPECT_EQ(event->energy, 4);
  EXPECT_EQ(Text(&events::GameEventStartPlayPanel::commonTicketsCount), "4");
  EXPECT_TRUE(world.In(0, [&] { return start->isCountdownRunning(); }));

  // The next one fills the stock: no countdown and no time left shown.
  Script("getEventEnergy", 5);
  Script("getTimeToNextEventEnergy", 0);
  // Longer than the remaining second, so the countdown has run out and the final read of 5 has
  // been handled.
  world.RunFor(3.0);
  EXPECT_EQ(event->energy, 5);
  EXPECT_FALSE(world.In(0, [&] { return start->isCountdownRunning(); }));
  EXPECT_EQ(Text(&events::GameEventStartPlayPanel::commonTicketsTimerText), "");
}

TEST_F(StartPlayPanel, CountsFromOutsideBelowZeroReadZeroAndOtherEventsAreIgnored) {
  Build();
  Script("getEventEnergy", -3);
  Script("getTimeToNextEventEnergy", 600);
  Script("getEventBoughtEnergy", -1);
  Open();
  // The server's -3 and -1 are both displayed as 0.
  EXPECT_EQ(Text(&events::GameEventStartPlayPanel::commonTicketsCount), "0");
  EXPECT_EQ(Text(&events::GameEventStartPlayPanel::goldenTicketsCount), "0");

  auto other = std::make_shared<events::GameEventChallengeData>();
  other->eventType = events::GameEventType::last_stand;
  world.In(0, [&] { core::GlobalEventManager::Get().GetEvent<events::OnHeroicPassPlayClickEvent>().Publish(other); });
  world.RunFor(0.5);
  // The last stand belongs to another panel. This one still holds the event it was opened with,
  // compared by pointer.
  EXPECT_EQ(world.In(0, [&] { return start->eventData(); }), event);
}

}  // namespace
