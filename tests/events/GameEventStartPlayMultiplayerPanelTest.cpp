/*
 * Exercises the last stand's start panel alone, as party leader and as party member. The fixture
 * sets the party and ticket counts directly on the party controller, scripts the server's counts,
 * and collects the tickets the panel shares through a global event. A test arranges the party and
 * the counts first and opens the panel after that, then checks which of play, waiting or
 * missing-ticket display is shown. Where a run starts, the calls to the two spending methods are
 * compared before and after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventStartPlayMultiplayerPanel.h"
#include "src/events/GameEventStartPlayPanel.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsManager.h"
#include "src/social/GroupController.h"
#include "src/social/GroupEvents.h"
#include "src/social/PlayerName.h"
#include "src/social/friends/FriendsController.h"
#include "src/social/messaging/CentrifugeEvents.h"
#include "src/social/messaging/CentrifugeManager.h"
#include "src/ui/PleaseWaitPanel.h"
#include "tests/events/EventPanelsClient.h"
#include "tests/support/PanelLayouts.h"

namespace {

using events::GameEventStartPlayMultiplayerPanel;
using social::GroupController;

// The last stand's start panel on the client, the party set straight on the party controller.
class PartyStartPanel : public events_testing::EventPanelsClient {
 protected:
  // Build has to come first, since the rest uses the client and the event it prepares. The names
  // given to m1 and m2 are the ones the no-tickets text shows later. Both spending methods are
  // scripted to succeed, so a spend that shouldn't happen shows up in the call count instead of
  // failing on its own.
  void SetUp() override {
    Build(true, true);
    world.In(0, [&] {
      own = backend::NetworkPrefs::accountID();
      social::PlayerName::SetName("Ann");
      social::FriendsController::AddTempPlayer("m1", "Bob", "4", "2", "0.5");
      social::FriendsController::AddTempPlayer("m2", "Cid", "6", "3", "0.1");
      events::GameEventsManager::Get().SetCurrentEvent(event);
      subs.Add<events::OnGameEventTicketsUpdateEvent>(this, &PartyStartPanel::OnShared);
    });
    ScriptCode("startPlayEvent", 0);
    ScriptCode("startPlayEventWithBoughtEnergy", 0);
  }
  void OnShared(const events::GameEventTickets& tickets) { shared.push_back(tickets); }
  // The cast is unchecked, so it is valid only while start is the multiplayer panel. A test that
  // builds a different one must not go through here.
  GameEventStartPlayMultiplayerPanel& Panel() const { return static_cast<GameEventStartPlayMultiplayerPanel&>(*start); }
  // The order of members decides the role: {own, "m1"} makes this client the leader, {"m1", own} a
  // plain member. The event is published after the group is set, so that its listeners read the
  // new party.
  void Party(const std::vector<std::string>& members) {
    world.In(0, [&] {
      GroupController::SetGroup(true, members);
      core::GlobalEventManager::Get().GetEvent<social::OnGroupChangeEvent>().Publish();
    });
  }
  void Tickets(const std::string& id, int common, int golden) {
    world.In(0, [&] { GroupController::UpdatePlayerTickets(id, common, golden); });
  }
  // Sets what the server answers on the next read; a panel that is already open isn't changed by
  // this.
  void Counts(int common, int golden) {
    Script("getEventEnergy", common);
    Script("getTimeToNextEventEnergy", 600);
    Script("getEventBoughtEnergy", golden);
  }
  bool Shown(engine::GameObject& object) {
    return world.In(0, [&] { return object.activeSelf(); });
  }
  bool PlayShown() { return Shown(Panel().playButton().gameObject()); }
  // Sums both kinds, so a spend of the wrong kind is noticed as well.
  int Spends() { return Calls("startPlayEvent") + Calls("startPlayEventWithBoughtEnergy"); }

  std::string own;
  std::vector<events::GameEventTickets> shared;
};

// Alone the panel is the heroic one and spends on the server; in a party the leader's confirmed
// ticket is only lowered here (the run spends it), and the counts read are shared with the party.
TEST_F(PartyStartPanel, AloneItSpendsOnTheServerInAPartyOnlyTheRunDoes) {
  struct Row {
    const char* name;
    bool inParty;
    int spends;
  };
  // The row without a party has to run first, because nothing here dissolves the party once the
  // second row has set it.
  for (const Row& row : {Row{"alone", false, 1}, Row{"leader", true, 0}}) {
    SCOPED_TRACE(row.name);
    if (row.inParty) Party({own, "m1"});
    started = 0;
    shared.clear();
    Counts(2, 1);
    Open();
    EXPECT_TRUE(PlayShown());
    // Exactly one share per opening in a party, carrying both counts together, and none when
    // alone.
    EXPECT_EQ(shared.size(), row.inParty ? 1u : 0u);
    if (row.inParty && !shared.empty()) {
      EXPECT_EQ(shared.back().energy, 2);
      EXPECT_EQ(shared.back().boughtEnergy, 1);
    }
    const int before = Spends();
    world.In(0, [&] { start->OnPlayButtonClick(); });
    ASSERT_TRUE(world.RunUntil([&] { return started == 1; }, 30.0));
    EXPECT_EQ(Spends() - before, row.spends);
    // Both rows go from 2 to 1. Alone the server was asked to spend; for the leader the lowering
    // is local, as the unchanged call count shows.
    EXPECT_EQ(event->energy, 1);
    EXPECT_FALSE(world.In(0, [] { return ui::PleaseWaitPanel::IsShown(); }));
  }
}

TEST_F(PartyStartPanel, OnlyLastStandsOpenItAndTheBuyCommonButtonStandsWithoutAdverts) {
  // Builds again after SetUp, this time with the first argument false, to get a client without
  // adverts.
  Build(false, true);
  // The heroic panel stands beside the multiplayer one, so that both can react to the same click
  // event and the test can tell which of them did.
  auto* heroic = world.In(0, [] {
    return &testing_support::InstantiatePanel<events::GameEventStartPlayPanel>("GameEventStartPlayPanel");
  });
  world.RunFor(0.5);
  Counts(0, 0);
  Open();
  EXPECT_TRUE(world.In(0, [&] { return start->isShown(); }));
  EXPECT_FALSE(world.In(0, [&] { return heroic->isShown(); }));
  EXPECT_TRUE(Shown(start->buyCommonTicketsButton()));

  auto heroicEvent = std::make_shared<events::GameEventChallengeData>();
  heroicEvent->eventType = events::GameEventType::heroic_challenge;
  world.In(0, [&] { core::GlobalEventManager::Get().GetEvent<events::OnHeroicPassPlayClickEvent>().Publish(heroicEvent); });
  world.RunFor(0.5);
  // The heroic event is not taken over: the panel still holds the very same event object as
  // before.
  EXPECT_EQ(world.In(0, [&] { return start->eventData(); }), event);
}

TEST_F(PartyStartPanel, AMemberWaitsForTheLeaderInsteadOfPlaying) {
  // m1 comes first and so leads. The two common tickets rule out a lack of tickets as the reason
  // for the hidden play button.
  Party({"m1", own});
  Counts(2, 0);
  Open();
  EXPECT_FALSE(PlayShown());
  EXPECT_TRUE(Shown(Panel().waitingStartPanel()));
  // The party ends while the panel is open: play comes back.
  world.In(0, [&] {
    GroupController::SetGroup(false, {});
    core::GlobalEventManager::Get().GetEvent<social::OnGroupChangeEvent>().Publish();
  });
  EXPECT_TRUE(PlayShown());
  EXPECT_FALSE(Shown(Panel().waitingStartPanel()));
}

// The leader's play hides while a known member holds no ticket of either kind, naming the first.
TEST_F(PartyStartPanel, AKnownMemberWithoutTicketsHidesTheLeadersPlay) {
  Party({own, "m1", "m2"});
  Counts(2, 0);
  Open();
  // Only the leader's own counts have been read at this point; neither member has reported any,
  // and play is still offered.
  ASSERT_TRUE(PlayShown());
  // Counts that never arrived (m2's) do not block.
  Tickets("m1", 3, 0);
  EXPECT_TRUE(PlayShown());
  Tickets("m2", 0, 0);
  EXPECT_FALSE(PlayShown());
  EXPECT_TRUE(Shown(Panel().notEnoughTicketsPanel()));
  // m1 holds three tickets and is passed over, so the text names m2 under the name registered in
  // SetUp.
  EXPECT_EQ(world.In(0, [&] { return Panel().notEnoughtTicketsDescription().text(); }), "Cid has no tickets");
  // A single golden ticket is enough, the common count being 0.
  Tickets("m2", 0, 1);
  EXPECT_TRUE(PlayShown());
  EXPECT_FALSE(Shown(Panel().notEnoughTicketsPanel()));
  // The leader's own entry counts too.
  Tickets(own, 0, 0);
  // m2 can play again by now, so the name has to come from the leader's own entry, which is also
  // the first in the party.
  EXPECT_EQ(world.In(0, [&] { return Panel().notEnoughtTicketsDescription().text(); }), "Ann has no tickets");
  EXPECT_FALSE(PlayShown());
}

// A member still in a run holds the leader's play back, tickets or not, until it is in the lobby.
TEST_F(PartyStartPanel, TheLeaderWaitsForMembersStillInARun) {
  world.In(0, [&] {
    // The commands below arrive as published messages, so a controller component has to exist in
    // the scene before they are sent.
    if (!engine::FindObjectOfType<GroupController>()) engine::GameObject::Create("Party").AddComponent<GroupController>();
  });
  Party({own, "m1"});
  const auto tell = [&](const char* command) {
    world.In(0, [&] {
      core::GlobalEventManager::Get().GetEvent<social::OnCentrifugePrivateMessageGetEvent>().Publish({"m1", command});
    });
  };
  // Sent before opening, so the panel already finds m1 in a run when it is shown.
  tell(social::CentrifugeManager::COMMAND_IN_RUN);
  Counts(2, 0);
  Open();
  EXPECT_FALSE(PlayShown());
  EXPECT_TRUE(Shown(Panel().waitingPlayersPanel()));
  Tickets("m1", 2, 0);
  // Tickets for m1 alone don't release play: three seconds later the button is still hidden and
  // the check is still running.
  world.RunFor(3.0);
  EXPECT_FALSE(PlayShown());
  EXPECT_TRUE(world.In(0, [&] { return Panel().isCheckingPlayersInGame(); }));
  tell(social::CentrifugeManager::COMMAND_IN_LOBBY);
  // Play is expected back within 1.2 seconds of the lobby message, not in the same instant.
  world.RunFor(1.2);
  EXPECT_TRUE(PlayShown());
  EXPECT_FALSE(Shown(Panel().waitingPlayersPanel()));
  EXPECT_FALSE(world.In(0, [&] { return Panel().isCheckingPlayersInGame(); }));
}

// On the leader's command a member starts, its panel never opened, with the kind it holds, and
// nothing is spent on the server.
TEST_F(PartyStartPanel, AMemberStartsOnTheLeadersCommandWithTheKindItHolds) {
  struct Row {
    const char* name;
    bool chooseGolden;
    int common;
    int golden;
    bool startsGolden;
  };
  // The chosen kind is kept when the member holds it and swapped for the other when it doesn't.
  // Golden chosen with 2 common and 0 golden starts on a common ticket and leaves energy at 1;
  // with one of each, golden is kept and boughtEnergy drops to 0.
  for (const Row& row : {Row{"golden chosen, none held", true, 2, 0, false},
                         Row{"common chosen, none held", false, 0, 2, true},
                         Row{"golden chosen and held", true, 1, 1, true}}) {
    SCOPED_TRACE(row.name);
    Party({"m1", own});
    started = 0;
    event->isGolenTicketChoose = row.chooseGolden;
    event->energy = row.common;
    event->boughtEnergy = row.golden;
    Script("getEventEnergy", row.common);
    Script("getEventBoughtEnergy", row.golden);
    const int before = Spends();
    // Published without a call to Open, so the start has to work from the event's own data while
    // the panel stays hidden.
    world.In(0, [&] { core::GlobalEventManager::Get().GetEvent<social::OnGameEventGroupStartPlayEvent>().Publish(); });
    ASSERT_TRUE(world.RunUntil([&] { return started == 1; }, 30.0));
    EXPECT_FALSE(world.In(0, [&] { return start->isShown(); }));
    EXPECT_EQ(startedWith, event);
    EXPECT_EQ(event->isGolenTicketChoose, row.startsGolden);
    EXPECT_EQ(row.startsGolden ? event->boughtEnergy : event->energy,
              (row.startsGolden ? row.golden : row.common) - 1);
    // The local count went down by one, yet neither spending method was called.
    EXPECT_EQ(Spends(), before);
  }
}

}  // namespace
