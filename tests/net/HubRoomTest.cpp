/*
 * Plays the hub's room and party rules through on three clients: room naming, joining a leader,
 * leaving, kicking, and inviting once a run has begun. Party messages are not sent between clients
 * here; a test calls the group controllers or publishes the events on each side by hand, while
 * rooms go through the loopback network. Room names end in a number that rises with each new room
 * of the same player, so "room of Bob2" proves that Bob made a second room and did not return to
 * his first.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Installed.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/net/party/PlayersGroupController.h"
#include "src/net/party/PlayersGroupEvents.h"
#include "src/net/rooms/CitadelManager.h"
#include "src/net/rooms/CitadelPortals.h"
#include "src/net/rooms/HubDirector.h"
#include "src/social/ui/GroupPanelController.h"
#include "src/social/ui/GroupPanelElementController.h"
#include "src/social/ui/HubPartyLinks.h"
#include "src/social/ui/PlayerSlotController.h"
#include "tests/support/PanelLayouts.h"
#include "tests/net/HubFixture.h"

namespace net_tests {
namespace {

// Compares the full name against the list this client has received so far. An empty list gives
// false, so callers poll it until the network has delivered an update.
bool Listed(realtime::RealtimeClient& client, const std::string& name) {
  for (const realtime::RoomInfo& room : client.roomList()) {
    if (room.name == name) return true;
  }
  return false;
}

TEST(HubRoom, NextNumberSkipsAListedName) {
  HubFixture f;
  // Both clients take the same name, so their room names would collide if the second did not skip
  // the number in use.
  f.SetName(0, "Guest");
  f.SetName(1, "Guest");
  f.ConnectAll();
  f.EnterOwnHubRoom(0);
  EXPECT_EQ(f.client(0).roomName(), "room of Guest1");
  EXPECT_EQ(f.client(0).roomMaxPlayers(), 3);
  // Client 1 can skip the name only once its own list shows it, so the test waits for the listing
  // before creating the second room.
  ASSERT_TRUE(f.RunUntil([&] { return Listed(f.client(1), "room of Guest1"); }));
  f.EnterOwnHubRoom(1);
  EXPECT_EQ(f.client(1).roomName(), "room of Guest2");
}

// Ann leads; Bob and Cid accept her invitations and follow her into her hub room.
void GatherParty(HubFixture& f) {
  f.ConnectAll();
  // All three first open a room of their own, which uses up number 1 for each of them. That is why
  // the rooms they go home to later end in 2.
  for (int i = 0; i < 3; ++i) {
    f.In(i, [&] {
      f.group(i).OnLoginEvent();
      f.group(i).SetSingleMode();
    });
    f.EnterOwnHubRoom(i);
  }
  f.In(0, [&] {
    // The -1 leaves the choice of slot to the panel. The accepts follow directly on Ann's
    // controller, without Bob's or Cid's client taking part.
    f.group(0).InvitePlayer("Bob", -1);
    f.group(0).InvitePlayer("Cid", -1);
    f.group(0).OnJoinAccept("Bob");
    f.group(0).OnJoinAccept("Cid");
  });
  // The members' half, done by hand: they learn their leader and the full list, and then the join
  // event, which carries Ann's room name, moves them out of their own rooms.
  for (int i = 1; i < 3; ++i) {
    f.In(i, [&] {
      f.group(i).SetLeader("Ann");
      f.group(i).UpdateGroup({"Ann", "Bob", "Cid"});
      core::GlobalEventManager::Get().GetEvent<core::OnJoinGroupEvent>().Publish(f.client(0).roomName());
    });
  }
  // Three players are Ann and both members. The outcome is not returned, so the tests check the
  // room names afterwards.
  f.RunUntil([&] { return f.client(0).playerCount() == 3; });
}

// The party panel draws its slots from the party: an invitation's wait panel, a member's element,
// and the own element's menu, whose leave item takes the player out.
TEST(PartyGrouping, ThePanelDrawsTheSlotsAndItsOwnMenuLeavesTheParty) {
  HubFixture f;
  f.ConnectAll();
  net::PlayersGroupController& ann = f.group(0);
  f.In(0, [&] { ann.SetSingleMode(); });
  f.EnterOwnHubRoom(0);
  f.world.Step();
  social::GroupPanelController& panel = f.panel(0);
  ASSERT_EQ(panel.topSlots().size(), 2u);
  const auto slot = [&](std::size_t i) { return panel.topSlots()[i].get(); };
  EXPECT_FALSE(slot(0)->gameObject().activeSelf()) << "a free slot is hidden";

  // With no slot chosen, the invitation takes the first free one.
  f.In(0, [&] { ann.InvitePlayer("Bob", -1); });
  EXPECT_EQ(slot(0)->GetPlayerName(), "Bob");
  EXPECT_TRUE(slot(0)->waitPanel()->IsActive());
  EXPECT_FALSE(slot(0)->IsPlayerPanelActive()) << "an invitation is no member yet";

  // Cid was never invited here, yet the accept makes him a member. Bob's open invitation still
  // holds slot 0, so Cid gets slot 1.
  f.In(0, [&] { ann.OnJoinAccept("Cid"); });
  EXPECT_EQ(slot(1)->GetPlayerName(), "Cid");
  EXPECT_FALSE(slot(1)->waitPanel()->IsActive());
  ASSERT_TRUE(slot(1)->IsPlayerPanelActive());

  const auto items = f.In(0, [&] { return panel.userElement()->FillContexMenuItems(); });
  ASSERT_EQ(items.size(), 1u);
  // The one item in the own menu is leaving. It must empty Cid's slot too, since Ann no longer has
  // a party.
  f.In(0, [&] { items[0].action(); });
  EXPECT_FALSE(ann.isPlayerInGroup());
  EXPECT_FALSE(slot(1)->gameObject().activeSelf());
}

TEST(PartyGrouping, LeaderAndMembersMoveThroughTheStates) {
  HubFixture f;
  // The desktop build, whose online players window picks whom to invite.
  f.In(0, [] { engine::Singleton<social::HubPartyLinks>::Get().askPlayerName = [](auto, int) {}; });
  f.ConnectAll();
  net::PlayersGroupController& ann = f.group(0);
  EXPECT_TRUE(ann.isLeader()) << "alone from the start, the leader of a party of one";
  EXPECT_FALSE(ann.isPlayerInGroup());
  f.In(0, [&] { ann.InvitePlayer("Bob", -1); });
  EXPECT_FALSE(ann.IsWaitingForPlayer()) << "no invitation outside a room";

  f.In(0, [&] { ann.SetSingleMode(); });
  f.EnterOwnHubRoom(0);
  EXPECT_EQ(ann.GetAllPlayerCount(), 1);
  EXPECT_EQ(ann.playersCount(), 0);
  f.In(1, [&] {
    // Naming Ann as leader makes Bob a member, which is enough to have his invitation refused.
    f.group(1).SetLeader("Ann");
    f.group(1).InvitePlayer("Cid", -1);
  });
  EXPECT_FALSE(f.group(1).IsWaitingForPlayer()) << "a member does not invite";

  f.In(0, [&] {
    ann.InvitePlayer("Bob", -1);
    ann.InvitePlayer("Bob", -1);  // the name holds a panel slot already
  });
  EXPECT_EQ(ann.GetWaitingList(), std::vector<std::string>{"Bob"});
  EXPECT_TRUE(f.panel(0).IsSlotExists("Bob"));

  f.In(0, [&] { ann.OnJoinAccept("Bob"); });
  EXPECT_TRUE(ann.isLeader());
  EXPECT_TRUE(ann.isPlayerInGroup());
  EXPECT_EQ(ann.GetAllPlayerCount(), 2);
  EXPECT_EQ(ann.playersCount(), 1);
  EXPECT_EQ(ann.LeaderName(), "Ann");
  EXPECT_EQ(ann.ChatCanal(), "group of Ann");
  EXPECT_FALSE(ann.IsWaitingForPlayer());

  f.In(0, [&] {
    // Bob is in the party already. The empty name and the second Bob are ignored, Cid and Dan
    // bring the list to three, and Eve finds it full. The limit is three names besides the
    // player's own.
    for (const char* name : {"", "Bob", "Cid", "Dan", "Eve"}) ann.OnJoinAccept(name);
    // Fay is invited while the party is full. Her accept adds nobody and leaves the invitation
    // open; the reject below is what clears it.
    ann.InvitePlayer("Fay", 0);
    ann.OnJoinAccept("Fay");
  });
  EXPECT_EQ(ann.GetPlayers(), (std::vector<std::string>{"Bob", "Cid", "Dan"}));
  EXPECT_TRUE(ann.IsWaitingForPlayer()) << "a fourth name stays invited";
  f.In(0, [&] { ann.OnJoinReject("Fay"); });
  EXPECT_FALSE(ann.IsWaitingForPlayer());

  std::vector<std::string> kicked;
  auto record = core::EventHandler<std::string>::Bind(&kicked, [&kicked](const std::string& n) { kicked.push_back(n); });
  f.In(1, [&] {
    core::GlobalEventManager::Get().GetEvent<core::OnKickFromGroup>().Subscribe(record);
    f.group(1).KickAllPlayers();
  });
  EXPECT_TRUE(kicked.empty()) << "a member kicks nobody";
  f.In(0, [&] {
    // The same handler is now subscribed on both clients. Each name appearing once shows that an
    // event published on Ann's side does not reach Bob's.
    core::GlobalEventManager::Get().GetEvent<core::OnKickFromGroup>().Subscribe(record);
    ann.KickAllPlayers();
  });
  EXPECT_EQ(kicked, (std::vector<std::string>{"Bob", "Cid", "Dan"}));
  // A kick only publishes the event for each name. The names leave the list through
  // RemovePlayerFromGroup, which the next block calls.
  EXPECT_EQ(ann.playersCount(), 3) << "kicking changes no list";

  f.In(0, [&] {
    for (const char* name : {"Bob", "Cid", "Dan"}) ann.RemovePlayerFromGroup(name);
  });
  EXPECT_TRUE(ann.isLeader());
  EXPECT_FALSE(ann.isPlayerInGroup());
  EXPECT_TRUE(f.panel(0).inviteButtonShown());

  // a member rebuilds its list without itself; a new leader announces itself
  net::PlayersGroupController& bob = f.group(1);
  f.In(1, [&] {
    bob.OnLoginEvent();
    // From these four names Bob's own is dropped and the second Ann is ignored, which leaves Ann
    // and Cid.
    bob.UpdateGroup({"Ann", "Bob", "Cid", "Ann"});
  });
  EXPECT_EQ(bob.GetPlayers(), (std::vector<std::string>{"Ann", "Cid"}));
  EXPECT_FALSE(bob.isLeader());
  EXPECT_TRUE(bob.isPlayerInGroup());
  std::string announced;
  f.In(1, [&] {
    core::GlobalEventManager::Get().GetEvent<core::SetNewLeaderEvent>().Subscribe(
        core::EventHandler<core::SetNewLeaderEventArgs*>::Bind(&announced, [&announced](core::SetNewLeaderEventArgs* const& a) {
          // The argument is a pointer, so the handler copies what it needs into a string during
          // the call. The plus sign stands for the flag that the new leader is this client's
          // player.
          announced = a->leaderName + (a->isCurPlayerLeader ? "+" : "-");
        }));
    bob.SetNewLeader();
  });
  EXPECT_EQ(announced, "Bob+");
  EXPECT_TRUE(bob.isLeader());
  f.In(1, [&] { bob.LeaveGroup(); });
  EXPECT_FALSE(bob.isPlayerInGroup());
  EXPECT_TRUE(bob.GetPlayers().empty());
}

// Stands in for the run flow's director: records the hub's calls to it.
struct RecordingDirector final : net::HubDirector {
  void SendLeaveGameToOthers() override { ++leaveGameSent; }
  void IgnorePlayerDisconnect(const std::string& playerName) override { ignored.push_back(playerName); }
  int leaveGameSent = 0;
  std::vector<std::string> ignored;
};

// One row of the leave test: how many portals are marked as taken before Bob leaves, and whether
// Ann and Cid then end up in new rooms of their own or stay together.
struct LeaveCase {
  int portalsTaken;
  bool othersGoToOwnRooms;
};
// Test listings show the case, not its bytes.
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.portalsTaken << " portals taken"; }

class PartyMemberLeaves : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(PartyMemberLeaves, BeforeAPortalEverybodyGoesHome) {
  // Declared before the fixture, so it is destroyed after it and stays valid for as long as the
  // clients that have it installed.
  RecordingDirector director;
  HubFixture f;
  GatherParty(f);
  ASSERT_EQ(f.client(1).roomName(), "room of Ann1");
  ASSERT_EQ(f.client(2).roomName(), "room of Ann1");
  f.In(1, [&] {
    // Installed on client 1 alone, because the call it records is made on the side of the player
    // who leaves.
    engine::Installed<net::HubDirector>::Install(director);
    // With 0 the loop marks nothing; with 1 it marks portal 0 only.
    for (int p = 0; p < GetParam().portalsTaken; ++p) net::CitadelPortals::SetCurrentPortal(p);
    f.group(1).LeaveGroup();
  });
  ASSERT_TRUE(f.RunUntil([&] { return f.client(1).inRoom() && f.client(1).roomName() == "room of Bob2"; }));
  // Bob is home already. The extra time lets the others move if they are going to, so that the
  // case where they stay is a real result.
  f.world.RunFor(3.0);
  // The others are told that he left the game only when a portal was taken; before that, the party
  // breaks up without this call.
  EXPECT_EQ(director.leaveGameSent, GetParam().othersGoToOwnRooms ? 0 : 1);
  if (GetParam().othersGoToOwnRooms) {
    EXPECT_EQ(f.client(0).roomName(), "room of Ann2");
    EXPECT_EQ(f.client(2).roomName(), "room of Cid2");
  } else {
    EXPECT_EQ(f.client(0).roomName(), "room of Ann1");
    EXPECT_EQ(f.client(2).roomName(), "room of Ann1");
    // Ann and Cid remain of the three.
    EXPECT_EQ(f.client(0).playerCount(), 2);
  }
}

// The lambda turns the count into the test's name, such as AfterPortals0, so the counts must
// differ between rows.
INSTANTIATE_TEST_SUITE_P(Portals, PartyMemberLeaves, ::testing::Values(LeaveCase{0, true}, LeaveCase{1, false}),
                         [](const auto& info) { return "AfterPortals" + std::to_string(info.param.portalsTaken); });

TEST(HubRoom, AKickedPlayerLeavesAfterTheDelayAndOkTakesItHome) {
  RecordingDirector director;
  HubFixture f;
  GatherParty(f);
  engine::CanvasGroup* kickPanel = nullptr;
  f.In(1, [&] {
    kickPanel = &engine::GameObject::Create("KickPanel").AddComponent<engine::CanvasGroup>();
    // It starts invisible, so an alpha of 1 later can only come from the hub manager showing it.
    kickPanel->set_alpha(0);
    f.hub(1).SetKickPanelCnvsGr(kickPanel);
  });
  f.In(0, [&] {
    engine::Installed<net::HubDirector>::Install(director);
    // The leader's side of the kick: her hub manager tells the director to ignore Bob's coming
    // disconnect. The director therefore has to be installed before the event is published.
    core::GlobalEventManager::Get().GetEvent<core::OnKickFromGroup>().Publish(std::string("Bob"));
  });
  EXPECT_EQ(director.ignored, std::vector<std::string>{"Bob"});
  // The kicked player's side, published separately because the event stays within one client.
  f.In(1, [&] { core::GlobalEventManager::Get().GetEvent<core::OnKickFromGroup>().Publish(std::string("Bob")); });
  // At 1.2 s Bob is still in the room and the panel is hidden; by 2.2 s he is out and it shows.
  // The delay ends between these two points.
  f.world.RunFor(1.2);
  EXPECT_TRUE(f.client(1).inRoom());
  EXPECT_EQ(kickPanel->alpha(), 0.0f);
  f.world.RunFor(1.0);
  EXPECT_NE(f.client(1).roomName(), "room of Ann1");
  EXPECT_EQ(kickPanel->alpha(), 1.0f);
  // Confirming the panel hides it and makes Bob's second room. Until then he is merely out of
  // Ann's.
  f.In(1, [&] { f.hub(1).OnKicked(); });
  ASSERT_TRUE(f.RunUntil([&] { return f.client(1).inRoom(); }));
  EXPECT_EQ(f.client(1).roomName(), "room of Bob2");
  EXPECT_EQ(kickPanel->alpha(), 0.0f);
}

TEST(HubRoom, InvitingAfterARunBeganSendsTheInvitationFromAFreshOwnRoom) {
  HubFixture f;
  f.ConnectAll();
  f.In(0, [&] { f.group(0).SetSingleMode(); });
  f.EnterOwnHubRoom(0);
  f.In(0, [&] {
    // With the run marked as begun, the invitation is not entered in the waiting list. Ann is
    // moved to a new room first, and the name is kept for later.
    net::CitadelManager::SetRunBegin(true);
    f.group(0).InvitePlayer("Bob", -1);
  });
  EXPECT_FALSE(f.group(0).IsWaitingForPlayer());
  ASSERT_TRUE(f.RunUntil([&] { return f.client(0).roomName() == "room of Ann2"; }));
  // the hub scene loads anew in the new room; its manager sends the invitation
  f.In(0, [&] { engine::Destroy(f.hub(0).gameObject()); });
  // The step lets the old manager be removed before its successor is created, so the two never
  // exist side by side.
  f.world.Step();
  f.In(0, [&] { engine::GameObject::Create("Hub").AddComponent<net::CitadelManager>(); });
  f.world.Step();
  // The name outlived the destroyed manager, and the new one has sent the invitation without a
  // second call to InvitePlayer.
  EXPECT_EQ(f.group(0).GetWaitingList(), std::vector<std::string>{"Bob"});
}

}  // namespace
}  // namespace net_tests
