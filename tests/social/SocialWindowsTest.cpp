/*
 * Drives the friends list, party panel, party places and invitation pop-up through their buttons
 * and checks that they follow the party's state. Index 0 is Ann, 1 is Bob and 2 is Cid; the pop-up
 * lives on Cid's client and the other windows on Ann's. Objects of a client are touched inside
 * social.In or a RunUntilIn condition for that client. An action on one client reaches another
 * only after some time, so the tests wait for the expected state before they go on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "services/AppLinks.h"
#include "src/social/DeeplinkManager.h"
#include "src/social/ui/FriendSlot.h"
#include "src/social/ui/FriendsList.h"
#include "src/social/ui/GroupInvitePanel.h"
#include "src/social/ui/GroupPanel.h"
#include "src/social/ui/GroupPanelSlot.h"
#include "src/social/ui/GroupSlot.h"
#include "src/social/ui/GroupSlots.h"
#include "src/social/ui/SocialPanel.h"
#include "src/ui/menu/WarningPanel.h"
#include "tests/social/PartyFixture.h"
#include "tests/support/PanelLayouts.h"

namespace social_windows_tests {

using party_tests::PartyTest;
using social::CentrifugeManager;
using social::FriendSlot;
using social::GroupController;

// Only presses, without advancing the world. It is called inside social.In, and the caller must
// run or wait afterwards before checking a delayed effect.
void Press(engine::Component& panel, const std::string& path) {
  panel.transform().Find(path)->gameObject().GetComponent<engine::Button>()->Press();
}

// Ann's menu windows while Cid is online and Bob is not.
class SocialWindowsTest : public PartyTest {
 protected:
  void SetUp() override {
    PartyTest::SetUp();
    // Ann's next launch loads her friends with their names; Cid is there to say he is online, Bob
    // is not.
    social.Restart(0);
    ASSERT_TRUE(social.RunUntilOnline(0));
    // The windows show nicknames, so the fixture waits until Ann's friend data holds them;
    // otherwise a later text check could meet an empty name.
    ASSERT_TRUE(RunUntilIn(0, [&] {
      return social::FriendsController::GetFriendData(ids[1]).nickName == "Bob" &&
             social::FriendsController::GetFriendData(ids[2]).nickName == "Cid";
    }));
    Subscribe(0);
    social.In(2, [&] { CentrifugeManager::SendCommand(ids[0], CentrifugeManager::COMMAND_SET_ONLINE); });
    // The list must equal Cid alone, which also proves that Bob is not counted as online.
    ASSERT_TRUE(RunUntilIn(0, [&] { return social::FriendsController::GetOnlineFriends() == party_tests::Ids{ids[2]}; }));
    social.In(0, [&] {
      friends = testing_support::InstantiatePanel<social::SocialPanel>("SocialPanel").gameObject().GetComponentInChildren<social::FriendsList>();
      party = &testing_support::InstantiatePanel<social::GroupPanel>("PartyPanel");
      places = &testing_support::InstantiatePanel<social::GroupSlots>("PartyPlaces");
      // Published after the three panels exist, so that they are there to hear it.
      core::GlobalEventManager::Get().GetEvent<social::OnInviteClickEvent>().Publish();
    });
    // The pop-up is created on Cid's client because he is the one who receives invitations in
    // these tests.
    social.In(2, [&] { popup = &testing_support::InstantiatePanel<social::GroupInvitePanel>("GroupInvitePanel"); });
    social.world.RunFor(0.1);
  }

  // Returns copied ids instead of row pointers. The list can be rebuilt between two polls, and a
  // copy can also be compared outside Ann's client.
  std::vector<std::string> RowIds() {
    return social.In(0, [&] {
      std::vector<std::string> order;
      for (const FriendSlot* row : friends->rows()) order.push_back(row->playerID());
      return order;
    });
  }

  // The first three belong to client 0 and popup to client 2; each is to be used only within its
  // own client.
  social::FriendsList* friends = nullptr;
  social::GroupPanel* party = nullptr;
  social::GroupSlots* places = nullptr;
  social::GroupInvitePanel* popup = nullptr;
};

// Follows one party from Ann's side: Cid is invited and accepts, then Bob is invited and stays
// pending. Rows and places are checked after each change.
TEST_F(SocialWindowsTest, OnlineFriendsListAboveOfflineOnesAndTheRowsFollowTheParty) {
  // The list is rebuilt as the friends' states come in from the servers' threads.
  const std::vector<std::string> order{ids[2], ids[1]};
  ASSERT_TRUE(social.RunUntil([&] { return RowIds() == order; })) << "Cid, befriended last, is the one online";
  social.In(0, [&] {
    const std::vector<FriendSlot*> rows = friends->rows();
    EXPECT_EQ(rows[0]->playerName()->text(), "Cid");
    EXPECT_EQ(rows[0]->status(), FriendSlot::FriendStatus::online);
    EXPECT_EQ(rows[1]->status(), FriendSlot::FriendStatus::offline);
    EXPECT_TRUE(rows[1]->inviteButton()->activeSelf()) << "an offline friend is invited by link";
    Press(*rows[0], "inviteButton");
  });
  // The waiting list fills after the press, not within it, so the countdown checks must come after
  // this wait.
  ASSERT_TRUE(RunUntilIn(0, [&] { return !GroupController::GetWaitingPlayers().empty(); }));
  social.In(0, [&] {
    EXPECT_TRUE(friends->rows()[0]->isCounting());
    // The row and the first free place count down together for the same invitee.
    EXPECT_TRUE(places->slot(0)->isCounting());
    EXPECT_EQ(places->slot(0)->playerID(), ids[2]);
  });

  // Cid's pop-up names Ann; its accept joins her party.
  ASSERT_TRUE(RunUntilIn(2, [&] { return popup->isShown(); }));
  social.In(2, [&] {
    EXPECT_NE(popup->description()->text().find("Ann"), std::string::npos);
    EXPECT_EQ(popup->senderID(), ids[0]);
    Press(*popup, "content/acceptButton");
  });
  // Members lists the leader first, so Ann's id precedes Cid's.
  ASSERT_TRUE(social.RunUntil([&] { return Members(0) == party_tests::Ids{ids[0], ids[2]}; }));
  ASSERT_TRUE(RunUntilIn(0, [&] { return friends->rows()[0]->status() == FriendSlot::FriendStatus::inGroup; }));
  // Having joined, Cid can no longer be invited, and his place stops counting because nothing is
  // awaited from him.
  social.In(0, [&] {
    EXPECT_FALSE(friends->rows()[0]->inviteButton()->activeSelf());
    EXPECT_FALSE(places->slot(0)->isCounting());
    Press(*friends->rows()[1], "inviteButton");
  });
  // Place 0 is held by the member Cid, so Bob's countdown runs in place 1.
  ASSERT_TRUE(RunUntilIn(0, [&] { return places->slot(1)->isCounting(); }));

  // The party panel: Ann leads, Cid is a member she can exclude, Bob an invitee she can cancel.
  social.In(0, [&] {
    core::GlobalEventManager::Get().GetEvent<social::OnGroupSlotClickEvent>().Publish();
    ASSERT_TRUE(party->isShown());
    EXPECT_EQ(party->leaderSlot()->playerName()->text(), "Ann");
    EXPECT_TRUE(party->leaderSlot()->leaveButton()->activeSelf());
    // Player slots do not include the leader, so index 0 is Cid, the first member after Ann.
    social::GroupPanelSlot& member = *party->playerSlot(0);
    EXPECT_EQ(member.playerID(), ids[2]);
    EXPECT_TRUE(member.excludeButton()->activeSelf());
    social::GroupPanelSlot& invitee = *party->playerSlot(1);
    EXPECT_EQ(invitee.playerID(), ids[1]);
    EXPECT_TRUE(invitee.gameObject().activeSelf());
    EXPECT_TRUE(invitee.cancelButton()->activeSelf());
    EXPECT_FALSE(invitee.excludeButton()->activeSelf());
    // Both places are taken, one by a member and one by an invitee, so neither offers an
    // invitation.
    EXPECT_FALSE(party->inviteButton(0)->activeSelf());
    EXPECT_FALSE(party->inviteButton(1)->activeSelf());
    EXPECT_TRUE(places->slot(1)->isCounting());
  });
}

TEST_F(SocialWindowsTest, AnUnansweredPopUpRefusesAfterTenSeconds) {
  SendInvite(0, 2);
  ASSERT_TRUE(RunUntilIn(2, [&] { return popup->isShown(); }));
  const float shown = social.In(2, [] { return engine::Time::time(); });
  // Checks just short of the ten seconds: at 9.5 s the pop-up must still be open. The 20.0 only
  // limits how long the wait may take.
  ASSERT_TRUE(RunUntilIn(2, [&] { return engine::Time::time() >= shown + 9.5f; }, 20.0));
  EXPECT_TRUE(social.In(2, [&] { return popup->isShown(); }));
  // The limit of 2.0 s ends about 11.5 s after the pop-up was seen, so an empty waiting list comes
  // from Cid's refusal and not from Ann's own timeout.
  ASSERT_TRUE(RunUntilIn(0, [] { return GroupController::GetWaitingPlayers().empty(); }, 2.0))
      << "Ann hears the refusal before her own 12 s are up";
  EXPECT_FALSE(social.In(2, [&] { return popup->isShown(); }));
  EXPECT_TRUE(Members(0).empty());
}

// Bob, who is no friend of Cid's, invites him while Cid's pop-up counts down Ann's invitation: the
// pop-up keeps showing and answering Ann's, and Bob hears a refusal at once.
TEST_F(SocialWindowsTest, ThePopUpAnswersTheInvitationItShows) {
  SendInvite(0, 2);
  ASSERT_TRUE(RunUntilIn(2, [&] { return popup->isShown(); }));
  // Taken before Bob sends, so that the wait below ends on his invitation and not on Ann's, which
  // came earlier.
  const std::size_t heard = invites[2].size();
  SendInvite(1, 2);
  ASSERT_TRUE(RunUntilIn(2, [&] { return invites[2].size() > heard; }));
  ASSERT_TRUE(RunUntilIn(1, [] { return GroupController::GetWaitingPlayers().empty(); }, 3.0))
      << "Bob's invitation is refused long before a countdown could end";
  social.In(2, [&] {
    EXPECT_TRUE(popup->isShown());
    // The sender must still be Ann, because the accept button answers whoever the pop-up holds.
    // Had Bob replaced her, the press below would join the wrong party.
    EXPECT_EQ(popup->senderID(), ids[0]);
    EXPECT_NE(popup->description()->text().find("Ann"), std::string::npos);
    EXPECT_EQ(popup->description()->text().find("Bob"), std::string::npos);
    Press(*popup, "content/acceptButton");
  });
  ASSERT_TRUE(social.RunUntil([&] { return Members(0) == party_tests::Ids{ids[0], ids[2]}; }));
  EXPECT_TRUE(Members(1).empty());
  EXPECT_TRUE(Pending(0).empty());
}

TEST_F(SocialWindowsTest, AFriendLinkSendsItsRequestOnceAndTheOwnIdOnlyWarns) {
  const std::string stranger = "0123456789abcdef";
  ui::WarningPanel* warning = nullptr;
  social::SocialPanel* panel = nullptr;
  social.In(0, [&] {
    warning = &testing_support::InstantiatePanel<ui::WarningPanel>("WarningPanel");
    // The fixture kept only the FriendsList inside the SocialPanel, so the panel itself is looked
    // up here.
    panel = engine::FindObjectOfType<social::SocialPanel>();
    panel->inputField()->set_text(ids[0]);
    Press(*panel, "Frame/addFriendButton");
  });
  // The press above did not advance the world, so it gets its time here before the warning is
  // checked.
  social.world.RunFor(testing_support::kButtonPress);
  social.In(0, [&] {
    EXPECT_FLOAT_EQ(warning->alpha(), 1.0f);
    EXPECT_TRUE(social::FriendsController::GetMyFriendsRequests().empty());
    // The field is cleared even though the id was refused.
    EXPECT_EQ(panel->inputField()->text(), "");
    services::AppLinks::Get().Activate("velmora://open?data=" + stranger);
    EXPECT_TRUE(party_tests::IsIn(social::FriendsController::GetMyFriendsRequests(), stranger));
    // The id taken from the link is dropped once its request is made, so it is not left over to be
    // sent again.
    EXPECT_TRUE(social::DeeplinkManager::FriendID().empty());
  });
}

}  // namespace social_windows_tests
