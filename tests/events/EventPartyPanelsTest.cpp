#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/Json.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/events/Subscriptions.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventFriendSlot.h"
#include "src/events/GameEventFriendsPanel.h"
#include "src/events/GameEventGroupLeavePanel.h"
#include "src/events/GameEventGroupPanel.h"
#include "src/events/GameEventGroupPlayerSlot.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsManager.h"
#include "src/social/GroupController.h"
#include "src/social/GroupEvents.h"
#include "src/social/friends/FriendsController.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using events::gameEventGroupPlayerState;
using events::GameEventFriendSlot;
using events::GameEventGroupPlayerSlot;
using social::GroupController;

constexpr const char* kOwn = "me";

// The event window's party panels on one client: the party controller and the friends list are the
// game's own (friends "f1" Bob, "f2" Cid and "f3", whom the server does not know); the party is set
// straight on the controller, invitations go through its bus requests. What the panels ask of the
// party is recorded.
class PartyPanels : public ::testing::Test {
 protected:
  PartyPanels() {
    engine::Localization::SetCurrentLanguage("English");
    testing_support::LoadStore(kOwn, engine::Json{{"FriendsList", "f1, f2, f3"}, {"PlayerName", "Ann"}, {"IconID", 2}});
    engine::GameObject& kept = engine::GameObject::Create("Social");
    party = &kept.AddComponent<GroupController>();
    kept.AddComponent<social::FriendsController>();
    core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
    social::FriendsController::AddTempPlayer("f1", "Bob", "4", "3", "0.5");
    social::FriendsController::AddTempPlayer("f2", "Cid", "6", "4", "0.1");
    social::FriendsController::AddTempPlayer("f3", "", "0", "1", "0");
    auto event = std::make_shared<events::GameEventChallengeData>();
    event->eventType = events::GameEventType::last_stand;
    event->eventNumber = 14;
    events::GameEventsManager::Get().SetCurrentEvent(event);
    strip = &testing_support::InstantiatePanel<events::GameEventGroupPanel>("GameEventGroupPanel");
    friends = &testing_support::InstantiatePanel<events::GameEventFriendsPanel>("GameEventFriendsPanel");
    leave = &testing_support::InstantiatePanel<events::GameEventGroupLeavePanel>("GameEventGroupLeavePanel");
    subs.Add<social::OnExcludeFromGroupClickEvent>(this, &PartyPanels::OnExclude);
    subs.Add<social::OnLeaveFromGroupClickEvent>(this, &PartyPanels::OnLeave);
    subs.Add<social::OnDisbandGroupClickEvent>(this, &PartyPanels::OnDisband);
    subs.Add<social::OnInviteGroupRejectEvent>(this, &PartyPanels::OnReject);
    subs.Add<social::OnCancelPlayerInviteClickEvent>(this, &PartyPanels::OnCancel);
    subs.Add<events::OnGameEventFriendInviteClickEvent>(this, &PartyPanels::OnInvite);
    subs.Add<events::OnGameEventGroupLeaveAcceptEvent>(this, &PartyPanels::OnLeaveAccept);
    world.Step();
  }

  void OnExclude(const std::string& id) { asked.push_back("exclude " + id); }
  void OnLeave(const std::string& id) { asked.push_back("leave " + id); }
  void OnDisband() { asked.push_back("disband"); }
  void OnReject(const std::string& id) { asked.push_back("reject " + id); }
  void OnCancel(const std::string& id) { asked.push_back("cancel " + id); }
  void OnInvite(const events::GameEventFriendInvite& invite) {
    asked.push_back("invite " + invite.friendAccountId + (invite.friendOnline ? " online " : " offline ") +
                    std::to_string(invite.eventNumber));
  }
  void OnLeaveAccept() { asked.push_back("window closes"); }

  void Party(const std::vector<std::string>& members) {
    GroupController::SetGroup(!members.empty(), members);
    core::GlobalEventManager::Get().GetEvent<social::OnGroupChangeEvent>().Publish();
  }
  // An invitation the party controller holds, by message (12 s) or by link (120 s).
  void Invite(const std::string& id, bool online) {
    core::GlobalEventManager::Get().GetEvent<social::OnInvitePlayerToGroupClickEvent>().Publish({id, online});
  }
  GameEventGroupPlayerSlot& Slot(int i) const { return *strip->slots()[static_cast<std::size_t>(i)]; }
  GameEventFriendSlot* Friend(const std::string& id) const {
    for (const auto& slot : friends->slots()) {
      if (slot->GetPlayerID() == id) return slot.get();
    }
    return nullptr;
  }
  void OpenFriends() {
    core::GlobalEventManager::Get().GetEvent<events::OnGameEventInviteFriendsButtonClickEvent>().Publish();
    world.RunFor(0.5);
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  GroupController* party = nullptr;
  events::GameEventGroupPanel* strip = nullptr;
  events::GameEventFriendsPanel* friends = nullptr;
  events::GameEventGroupLeavePanel* leave = nullptr;
  std::vector<std::string> asked;
  core::Subscriptions subs;
};

TEST_F(PartyPanels, TheStripLaysOutTheOwnPlaceMembersAndInvitations) {
  ASSERT_EQ(strip->slots().size(), 3u);
  // No party and no invitation: only the invite button.
  EXPECT_TRUE(strip->inviteFriendsButton().activeSelf());
  EXPECT_FALSE(strip->slotsContent().activeSelf());

  // A leader alone with one invitation: self, the invited friend waiting, a free place.
  Invite("f1", false);
  EXPECT_FALSE(strip->inviteFriendsButton().activeSelf());
  EXPECT_TRUE(strip->slotsContent().activeSelf());
  EXPECT_EQ(Slot(0).GetPlayerID(), kOwn);
  EXPECT_EQ(Slot(0).playerNameText().text(), "Ann");
  EXPECT_EQ(Slot(1).GetPlayerID(), "f1");
  EXPECT_EQ(Slot(1).playerNameText().text(), "Bob");
  EXPECT_EQ(Slot(1).playerState(), gameEventGroupPlayerState::waiting);
  EXPECT_TRUE(Slot(1).waitingPanel().activeSelf());
  EXPECT_EQ(Slot(2).playerState(), gameEventGroupPlayerState::empty);
  EXPECT_TRUE(Slot(2).gameObject().activeSelf());
  EXPECT_TRUE(Slot(2).invitePlayerBg().activeSelf());

  // A full party of three: both members with their counts and, for the leader, the remove mark.
  core::GlobalEventManager::Get().GetEvent<social::OnCancelPlayerInviteClickEvent>().Publish("f1");
  Party({kOwn, "f1", "f2"});
  for (int i : {1, 2}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Slot(i).playerState(), gameEventGroupPlayerState::in_group);
    EXPECT_TRUE(Slot(i).removePlayerIcon().activeSelf());
    EXPECT_TRUE(Slot(i).ticketsPanel().activeSelf());
    EXPECT_FALSE(Slot(i).waitingPanel().activeSelf());
  }
  EXPECT_EQ(Slot(1).GetPlayerID(), "f1");
  EXPECT_EQ(Slot(2).GetPlayerID(), "f2");
  GroupController::UpdatePlayerTickets("f2", 0, 2);
  EXPECT_EQ(Slot(2).commonTicketsCount().text(), "<size=16>x</size>0");
  EXPECT_EQ(Slot(2).goldTicketsCount().text(), "<size=16>x</size>2");
  EXPECT_EQ(Slot(1).commonTicketsCount().text(), "");
  // Counts known before a layout show with it.
  Party({kOwn, "f2", "f1"});
  EXPECT_EQ(Slot(1).GetPlayerID(), "f2");
  EXPECT_EQ(Slot(1).goldTicketsCount().text(), "<size=16>x</size>2");

  // A member of a party of two: no remove marks and no free place.
  Party({"f1", kOwn});
  EXPECT_EQ(Slot(1).GetPlayerID(), "f1");
  EXPECT_FALSE(Slot(2).gameObject().activeSelf());
}

TEST_F(PartyPanels, SlotClicksExcludeLeaveOrDisbandByWhoClicksWhom) {
  // Only the strip answers here: no party controller acts on the requests.
  engine::Destroy(*party);
  world.Step();
  Party({kOwn, "f1", "f2"});
  // The leader's click on a member excludes it and empties the place at once.
  Slot(1).OnPlayerSlotButtonClick();
  EXPECT_EQ(Slot(1).playerState(), gameEventGroupPlayerState::empty);
  EXPECT_EQ(Slot(1).GetPlayerID(), "");
  EXPECT_EQ(Slot(1).commonTicketsCount().text(), "");
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.front(), "exclude f1");

  // A member: another member's place does nothing, the own place leaves.
  Party({"f1", kOwn, "f2"});
  asked.clear();
  ASSERT_EQ(Slot(2).GetPlayerID(), "f2");
  Slot(2).OnPlayerSlotButtonClick();
  EXPECT_TRUE(asked.empty());
  ASSERT_EQ(Slot(0).playerState(), gameEventGroupPlayerState::in_group);
  Slot(0).OnPlayerSlotButtonClick();
  EXPECT_EQ(asked, std::vector<std::string>{"leave "});

  // The leader's own place disbands.
  Party({kOwn, "f1"});
  asked.clear();
  Slot(0).OnPlayerSlotButtonClick();
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.front(), "disband");
}

TEST_F(PartyPanels, AnInvitationRunsOutOnTheStripAndItsPlaceEmpties) {
  // The strip's own countdown reports the lapse (the controller's sweep is held back).
  party->set_enabled(false);
  Invite("f2", false);
  ASSERT_EQ(Slot(1).GetPlayerID(), "f2");
  world.RunFor(119.0);
  EXPECT_TRUE(asked.empty());
  world.RunFor(2.0);
  EXPECT_EQ(asked, std::vector<std::string>{"reject f2"});
  EXPECT_TRUE(GroupController::GetWaitingPlayers().empty());
  EXPECT_EQ(Slot(1).playerState(), gameEventGroupPlayerState::empty);
  EXPECT_FALSE(Slot(1).waitingPanel().activeSelf());
  EXPECT_TRUE(strip->inviteFriendsButton().activeSelf());
}

TEST_F(PartyPanels, TheLeavePanelLeavesOrDisbandsAndClosesTheWindow) {
  struct Row {
    const char* name;
    std::vector<std::string> members;
    const char* asks;
  };
  for (const Row& row : {Row{"member", {"f1", kOwn}, "leave "}, Row{"leader", {kOwn, "f1"}, "disband"}}) {
    SCOPED_TRACE(row.name);
    Party(row.members);
    asked.clear();
    core::GlobalEventManager::Get().GetEvent<events::OnTryCloseGameEventWindowInGroupEvent>().Publish();
    world.RunFor(0.5);
    ASSERT_TRUE(leave->isShown());
    leave->OnLeaveButtonClick();
    world.RunFor(1.0);
    EXPECT_EQ(asked, (std::vector<std::string>{row.asks, "window closes"}));
    EXPECT_FALSE(leave->isShown());
  }
}

TEST_F(PartyPanels, TheFriendsListShowsEachFriendsStateAndSkipsUnknownAccounts) {
  Party({kOwn, "f1"});
  OpenFriends();
  ASSERT_TRUE(friends->isShown());
  EXPECT_EQ(Friend("f3"), nullptr);
  ASSERT_EQ(friends->slots().size(), 2u);
  GameEventFriendSlot* bob = Friend("f1");
  GameEventFriendSlot* cid = Friend("f2");
  ASSERT_TRUE(bob && cid);
  EXPECT_EQ(bob->playerStateText().text(), "In group");
  EXPECT_FALSE(bob->inviteButton().gameObject().activeSelf());
  EXPECT_FALSE(bob->cancelInviteButton().gameObject().activeSelf());
  EXPECT_EQ(cid->playerNameText().text(), "Cid");
  EXPECT_EQ(cid->playerStateText().text(), "Offline");
  EXPECT_TRUE(cid->inviteButton().gameObject().activeSelf());
}

// Inviting closes the list and counts 12 s for a friend shown online, 120 s otherwise; withdrawing
// restores the state at once.
TEST_F(PartyPanels, InvitingCountsDownByPresenceAndWithdrawingRestores) {
  struct Row {
    const char* name;
    bool online;
    float seconds;
  };
  for (const Row& row : {Row{"online", true, 12.0f}, Row{"offline", false, 120.0f}}) {
    SCOPED_TRACE(row.name);
    OpenFriends();
    GameEventFriendSlot* cid = Friend("f2");
    ASSERT_TRUE(cid);
    if (row.online) cid->SetOnline();
    asked.clear();
    cid->OnInviteClick();
    world.RunFor(0.5);
    EXPECT_FALSE(friends->isShown());
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), std::string("invite f2 ") + row.name + " 14");
    EXPECT_EQ(cid->playerStateText().text(), "Inviting");
    EXPECT_TRUE(cid->cancelInviteButton().gameObject().activeSelf());
    EXPECT_FALSE(cid->inviteButton().gameObject().activeSelf());
    world.RunFor(row.seconds - 1.5);
    EXPECT_TRUE(cid->isWaiting());
    EXPECT_NEAR(cid->waitingImage().fillAmount(), 1.0f / row.seconds, 0.01f);
    world.RunFor(1.5);
    EXPECT_FALSE(cid->isWaiting());
    EXPECT_EQ(asked.back(), "cancel f2");
    EXPECT_EQ(cid->playerStateText().text(), row.online ? "Online" : "Offline");
    EXPECT_TRUE(cid->inviteButton().gameObject().activeSelf());

    // Withdrawn before its end.
    cid->OnInviteClick();
    world.RunFor(1.0);
    cid->OnCancelInviteClick();
    EXPECT_FALSE(cid->isWaiting());
    EXPECT_FALSE(cid->waitingImage().gameObject().activeSelf());
    EXPECT_EQ(asked.back(), "cancel f2");
    EXPECT_EQ(cid->playerStateText().text(), row.online ? "Online" : "Offline");
    EXPECT_TRUE(cid->inviteButton().gameObject().activeSelf());
  }
}

// Reopened 5 s into a 12 s invitation, the ring starts at 7/12 and ends 7 s later.
TEST_F(PartyPanels, AReopenedListResumesARunningInvitation) {
  Invite("f2", true);
  world.RunFor(5.0);
  OpenFriends();
  GameEventFriendSlot* cid = Friend("f2");
  ASSERT_TRUE(cid);
  ASSERT_TRUE(cid->isWaiting());
  EXPECT_NEAR(cid->waitingImage().fillAmount(), 6.5f / 12.0f, 0.02f);
  world.RunFor(6.3);
  EXPECT_TRUE(cid->isWaiting());
  world.RunFor(0.5);
  EXPECT_FALSE(cid->isWaiting());
  EXPECT_TRUE(std::find(asked.begin(), asked.end(), "cancel f2") != asked.end());
}

// A friend who joins before the end is marked in the party; no lapse is reported for it.
TEST_F(PartyPanels, AJoinStopsTheInvitationsCountdown) {
  OpenFriends();
  GameEventFriendSlot* bob = Friend("f1");
  ASSERT_TRUE(bob);
  bob->SetOnline();
  bob->OnInviteClick();
  world.RunFor(2.0);
  ASSERT_TRUE(bob->isWaiting());
  Party({kOwn, "f1"});
  EXPECT_FALSE(bob->isWaiting());
  EXPECT_EQ(bob->playerStateText().text(), "In group");
  EXPECT_FALSE(bob->inviteButton().gameObject().activeSelf());
  world.RunFor(12.0);
  EXPECT_TRUE(std::find(asked.begin(), asked.end(), "cancel f1") == asked.end());
}

}  // namespace
