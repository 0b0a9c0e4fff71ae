/*
 * Exercises the party panel in the hub as Ann, client 0, sees it: slots, context menus, hero
 * icons, invite buttons and the name tooltip. Most tests change the party through her group
 * controller and then read what the panel drew. The party's links to the rest of the interface are
 * plain callbacks, and which of them are set decides which buttons and menu items appear. Calls
 * that change state run inside In, so that they reach client 0's singletons.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/PointerEventData.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/net/party/PlayersGroupController.h"
#include "src/net/party/PlayersGroupEvents.h"
#include "src/net/rooms/CitadelPortals.h"
#include "src/social/ui/GroupPanelController.h"
#include "src/social/ui/GroupPanelElementController.h"
#include "src/social/ui/HubPartyLinks.h"
#include "src/social/ui/PlayerSlotController.h"
#include "src/social/ui/PlayersHeroIconController.h"
#include "src/ui/MainMenuControler.h"
#include "src/ui/widgets/ContextMenu.h"
#include "tests/net/HubFixture.h"
#include "tests/support/PanelLayouts.h"

namespace net_tests {
namespace {

// Ann alone in her hub room, leading, with the panel's slots made, on the desktop build: the online
// players window is there to pick whom to invite.
class HubPartyPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    // A non-empty callback is what tells the panel that players can be picked. This one ignores
    // its arguments and never answers. It is set before single mode, so the invite buttons are
    // worked out with it in place.
    f.In(0, [] { engine::Singleton<social::HubPartyLinks>::Get().askPlayerName = [](auto, int) {}; });
    f.ConnectAll();
    f.In(0, [&] { ann().SetSingleMode(); });
    // The room comes after single mode because Ann can invite only from inside a room.
    f.EnterOwnHubRoom(0);
    f.world.Step();
  }
  net::PlayersGroupController& ann() { return f.group(0); }
  social::GroupPanelController& panel() { return f.panel(0); }
  // Valid indexes are 0 and 1; the panel has two top slots, from left to right.
  social::InviteButtonSlotController& slot(int i) { return *panel().topSlots()[static_cast<std::size_t>(i)].get(); }
  // The menu is built anew on each call, so the texts reflect the party, portal and link state at
  // that moment, in menu order.
  std::vector<std::string> Items(social::GroupPanelElementController& element) {
    std::vector<std::string> texts;
    for (const auto& item : f.In(0, [&] { return element.FillContexMenuItems(); })) texts.push_back(item.itemText);
    return texts;
  }
  // The fixture's panel stands under no canvas: lay it out as the UI pass would.
  void Layout() {
    f.In(0, [&] {
      engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*panel().GetComponent<engine::RectTransform>());
    });
  }
  // Declared as a member, so each test starts with its own three clients, links and party.
  HubFixture f;
};

TEST_F(HubPartyPanel, AChosenNameFillsTheWaitingSlotAndAnUnansweredInvitationIsDroppedAt17s) {
  social::HubPartyLinks::NameCallback answer;
  // The value -2 is neither a slot index nor the -1 that invitations without a chosen slot use, so
  // a request that never came cannot look like a real one.
  int askedSlot = -2;
  int hides = 0;
  f.In(0, [&] {
    auto& links = engine::Singleton<social::HubPartyLinks>::Get();
    links.askPlayerName = [&](social::HubPartyLinks::NameCallback callback, int slotId) {
      // Keeping the callback lets the test answer later, as a player picking a name from the
      // window would, and answer a second time.
      answer = std::move(callback);
      askedSlot = slotId;
    };
    links.hidePlayersWindow = [&] { ++hides; };
    ann().set_waitJoinTime(15);
    panel().InvitePlayerOnSlot(1);
  });
  ASSERT_TRUE(answer);
  EXPECT_EQ(askedSlot, 1);
  // The answer carries the slot index back together with the name, so Bob lands in slot 1 although
  // slot 0 is free.
  f.In(0, [&] { answer(1, "Bob"); });
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(slot(1).GetPlayerName(), "Bob");
  EXPECT_TRUE(slot(1).waitPanel()->IsActive());
  EXPECT_FALSE(slot(0).gameObject().activeSelf()) << "slot 1 was asked for";
  EXPECT_EQ(ann().GetWaitingList(), std::vector<std::string>{"Bob"});

  f.In(0, [&] { answer(1, "Bob"); });
  EXPECT_EQ(ann().GetWaitingList(), std::vector<std::string>{"Bob"}) << "a name with a slot is not invited again";

  // The time runs to 16.8 s, just inside the limit of 15 + 2 = 17 s. The next 0.4 s carry it to
  // 17.2 s, past the limit, and the slot, the waiting list and the panel's own list must all be
  // cleared.
  f.world.RunFor(16.8);
  EXPECT_TRUE(slot(1).waitPanel()->IsActive()) << "15 s of waiting and 2 s more";
  // The timer image fills up as time passes, so shortly before the end it must be almost full.
  EXPECT_GT(slot(1).waitPanel()->timerImage()->fillAmount(), 0.95f);
  f.world.RunFor(0.4);
  EXPECT_FALSE(slot(1).waitPanel()->IsActive());
  EXPECT_FALSE(slot(1).gameObject().activeSelf());
  EXPECT_TRUE(ann().GetWaitingList().empty());
  EXPECT_TRUE(panel().GetInvitedPlayers().empty());
}

TEST_F(HubPartyPanel, AMemberWhoLeavesFreesTheSlotAndTheRowClosesUp) {
  f.In(0, [&] {
    ann().OnJoinAccept("Bob");
    ann().OnJoinAccept("Cid");
  });
  // Positions mean nothing before a layout pass, so one runs before they are read, and another
  // after the removal.
  Layout();
  ASSERT_EQ(slot(0).GetPlayerName(), "Bob");
  ASSERT_EQ(slot(1).GetPlayerName(), "Cid");
  EXPECT_FALSE(panel().inviteButtonShown()) << "two members";
  const float firstX = slot(0).transform().position().x;
  ASSERT_LT(firstX, slot(1).transform().position().x);

  f.In(0, [&] { ann().RemovePlayerFromGroup("Bob"); });
  Layout();
  EXPECT_FALSE(slot(0).gameObject().activeSelf());
  EXPECT_EQ(panel().GetInvitedPlayers(), std::vector<std::string>{"Cid"});
  // Cid keeps slot 1; names are not shifted between slots. The row closes up because the hidden
  // slot 0 no longer takes space in the layout, which is why slot 1 now stands at the old position
  // of slot 0.
  EXPECT_EQ(slot(1).GetPlayerName(), "Cid");
  EXPECT_FLOAT_EQ(slot(1).transform().position().x, firstX) << "Cid moves into the freed place";
  EXPECT_TRUE(panel().inviteButtonShown());
}

// Menus by who looks: kick only for the leader before any hub portal; the own element only leave.
TEST_F(HubPartyPanel, TheContextMenusOfferWhatTheViewerMayDo) {
  f.In(0, [&] { ann().OnJoinAccept("Bob"); });
  social::GroupPanelElementController& bob = *slot(0).GetPlayerPanel();
  const std::string kick = f.In(0, [] { return social::GroupPanelElementController::GetItemLocalization("tkKickPlayer"); });
  const std::string leave = f.In(0, [] { return social::GroupPanelElementController::GetItemLocalization("tkLeaveGroup"); });
  const std::string message = f.In(0, [] { return social::GroupPanelElementController::GetItemLocalization("tkSendMessage"); });
  const std::string addFriend = f.In(0, [] { return social::GroupPanelElementController::GetItemLocalization("tkAddFriend"); });
  // A term without a translation would come back as its own key, and the menu comparisons below
  // would still match. This check rules that out.
  ASSERT_NE(kick, "tkKickPlayer") << "a term in the tables";

  // No callback for friend requests is set yet, so the menu leaves that item out.
  EXPECT_EQ(Items(bob), (std::vector<std::string>{message, kick})) << "no friend request to send";
  std::vector<std::string> kicked;
  std::vector<std::string> befriended;
  auto record = core::EventHandler<std::string>::Bind(&kicked, [&kicked](const std::string& n) { kicked.push_back(n); });
  f.In(0, [&] {
    engine::Singleton<social::HubPartyLinks>::Get().sendAddFriendRequest = [&](const std::string& n) { befriended.push_back(n); };
  });
  EXPECT_EQ(Items(bob), (std::vector<std::string>{message, addFriend, kick})) << "the leader before any portal";
  f.In(0, [&] {
    core::GlobalEventManager::Get().GetEvent<core::OnKickFromGroup>().Subscribe(record);
    // The indexes follow the order checked just above: 0 is the message, 1 the friend request, 2
    // the kick. The handler is subscribed first, so that the kick's event is recorded.
    const auto items = bob.FillContexMenuItems();
    items[1].action();
    items[2].action();
  });
  EXPECT_EQ(befriended, std::vector<std::string>{"Bob"});
  EXPECT_EQ(kicked, std::vector<std::string>{"Bob"});
  f.In(0, [&] { engine::Singleton<social::HubPartyLinks>::Get().isFriendExist = [](const std::string& n) { return n == "Bob"; }; });
  EXPECT_EQ(Items(bob), (std::vector<std::string>{message, kick})) << "a friend already";
  // Completing a single portal, number 0, is enough to take the kick item away, even from the
  // leader.
  f.In(0, [&] { net::CitadelPortals::SetCurrentPortal(0); });
  EXPECT_EQ(Items(bob), std::vector<std::string>{message}) << "a portal was completed";
  // With the portals reset, the kick item would be back for a leader, so its absence in the next
  // check comes from the lost leadership alone.
  f.In(0, [&] { net::CitadelPortals::ResetPortals(); });
  f.In(0, [&] { ann().set_isLeader(false); });
  EXPECT_EQ(Items(bob), std::vector<std::string>{message}) << "a member does not kick";

  EXPECT_EQ(Items(*panel().userElement()), std::vector<std::string>{leave});
  f.In(0, [&] { ann().LeaveGroup(); });
  EXPECT_TRUE(Items(*panel().userElement()).empty()) << "outside a party";
}

TEST_F(HubPartyPanel, OnlyARightPressOpensTheMenu) {
  // The menu object has to exist before a press can open it, and the lookup below finds it by its
  // type's Get.
  f.In(0, [&] { testing_support::InstantiatePanel<ui::ContextMenu>("ContextMenu"); });
  f.In(0, [&] { ann().OnJoinAccept("Bob"); });
  social::GroupPanelElementController& bob = *slot(0).GetPlayerPanel();
  ui::ContextMenu* menu = f.In(0, [] { return ui::ContextMenu::Get(); });
  ASSERT_NE(menu, nullptr);
  // Button 0 goes first, while the menu is still closed. In the other order the menu opened by
  // button 1 would still be showing.
  for (const int button : {0, 1}) {
    f.In(0, [&] {
      engine::PointerEventData press;
      press.button = button;
      bob.OnPointerDown(press);
    });
    EXPECT_EQ(f.In(0, [&] { return menu->isShown(); }), button == 1) << "button " << button;
  }
  // The friend request item is missing because this test sets no callback for it.
  EXPECT_EQ(f.In(0, [&] { return menu->items().size(); }), 2u) << "send message and kick";
}

TEST_F(HubPartyPanel, AMembersHeroIconFollowsTheHeroNameNotification) {
  f.In(0, [&] { ann().OnJoinAccept("Bob"); });
  // Reads the icon through the slot each time, so every comparison sees the current sprite.
  const auto sprite = [&] { return f.In(0, [&] { return slot(0).GetPlayerPanel()->elementImage()->sprite(); }); };
  const std::string before = sprite();
  const std::string ninja = f.In(0, [] { return ui::MainMenuControler::GetHeroIcon("tkNinja"); });
  ASSERT_FALSE(ninja.empty());
  // The icons must differ at the start, or a change could not be told from no change.
  ASSERT_NE(before, ninja);
  // The notification names a player who is not in slot 0, so Bob's icon must not move.
  f.In(0, [&] { ann().HeroNameGet("Cid", "tkNinja"); });
  EXPECT_EQ(sprite(), before) << "another player's hero";
  f.In(0, [&] { ann().HeroNameGet("Bob", "tkNinja"); });
  EXPECT_EQ(sprite(), ninja);

  f.In(0, [&] { ann().RemovePlayerFromGroup("Bob"); });
  EXPECT_FALSE(slot(0).heroIconController()->isActive());
  // The icon is put back by hand, so that a notification still reaching the freed slot would show
  // up as a changed sprite.
  f.In(0, [&] { slot(0).GetPlayerPanel()->SetIcon(before); });
  f.In(0, [&] { ann().HeroNameGet("Bob", "tkMage"); });
  EXPECT_EQ(sprite(), before) << "a freed slot hears no more";
}

// Two slots mirroring each other: every change reaches both and ends.
TEST_F(HubPartyPanel, ASlotMirrorChainWithACycleStopsAtAVisitedSlot) {
  f.In(0, [&] {
    // Neither slot holds a player, so both are hidden and have to be switched on by hand before
    // they are bound to each other.
    slot(0).gameObject().SetActive(true);
    slot(1).gameObject().SetActive(true);
    slot(0).set_bindingSlot(&slot(1));
    slot(1).set_bindingSlot(&slot(0));
    // Slot 0 passes the name to slot 1, whose own mirror is slot 0 again. The chain ends there,
    // since slot 0 was already visited; without that stop the two would call each other without
    // end.
    slot(0).SetSlot("Bob");
    slot(0).EnableWaitPanel();
  });
  EXPECT_EQ(slot(1).GetPlayerName(), "Bob");
  EXPECT_TRUE(slot(1).waitPanel()->IsActive());
  // This starts from the other end of the pair and turns the waiting state into a member's element
  // in both slots.
  f.In(0, [&] { slot(1).UpdateSlot(); });
  EXPECT_FALSE(slot(0).waitPanel()->IsActive());
  EXPECT_FALSE(slot(1).waitPanel()->IsActive());
  EXPECT_TRUE(slot(0).IsPlayerPanelActive());
  EXPECT_TRUE(slot(1).IsPlayerPanelActive());
  f.In(0, [&] { slot(0).DisableSlot(); });
  EXPECT_EQ(slot(1).GetPlayerName(), "");
  EXPECT_FALSE(slot(1).IsPlayerPanelActive());
  // Both slots are empty by now, so the search matches nothing and has to end with null after
  // going round the cycle, not run on.
  EXPECT_EQ(slot(0).TryGetSlot("bob"), nullptr);
}

// The party-invite button: alone and leading, or leading one member; per-slot buttons on free slots
// of a leader only.
TEST_F(HubPartyPanel, TheInviteButtonsShowOnlyToALeaderWithRoom) {
  const auto slotButton = [&](int i) { return f.In(0, [&] { return slot(i).inviteButton()->activeSelf(); }); };
  EXPECT_TRUE(panel().inviteButtonShown()) << "alone and leading";
  EXPECT_TRUE(slotButton(0));
  // The second argument picks slot 1, so slot 0 stays free and keeps its button.
  f.In(0, [&] { ann().InvitePlayer("Bob", 1); });
  EXPECT_TRUE(slotButton(0));
  EXPECT_FALSE(slotButton(1)) << "slot 1 waits for Bob";
  f.In(0, [&] {
    ann().OnJoinAccept("Bob");
    ann().OnJoinAccept("Cid");
  });
  EXPECT_FALSE(panel().inviteButtonShown()) << "two members";
  EXPECT_FALSE(slotButton(0));
  f.In(0, [&] {
    // One member is left, which would bring the button back for a leader. Taking the leadership
    // away at the same time makes that flag the reason the button stays hidden.
    ann().RemovePlayerFromGroup("Cid");
    ann().set_isLeader(false);
    // The button is recalculated explicitly, after both changes, so the check sees the final
    // state.
    panel().UpdateInviteButton();
  });
  EXPECT_FALSE(panel().inviteButtonShown()) << "a member never invites";
  EXPECT_FALSE(slotButton(0));
  EXPECT_FALSE(slotButton(1));
}

// Elsewhere nothing lists whom to invite: a button would do nothing, so none shows.
TEST_F(HubPartyPanel, WithoutTheOnlinePlayersWindowNoInviteButtonShows) {
  f.In(0, [&] {
    // SetUp had this callback set and the button showing. Entering single mode again makes the
    // panel work out its buttons without the callback.
    engine::Singleton<social::HubPartyLinks>::Get().askPlayerName = nullptr;
    ann().SetSingleMode();
  });
  EXPECT_FALSE(panel().inviteButtonShown());
  f.In(0, [&] {
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(slot(i).inviteButton()->activeSelf()) << "slot " << i;
  });
}

TEST_F(HubPartyPanel, HoveringShowsOneNameTooltipAndLeavingClearsIt) {
  f.In(0, [&] {
    ann().OnJoinAccept("Bob");
    ann().OnJoinAccept("Cid");
  });
  social::GroupPanelElementController& bob = *slot(0).GetPlayerPanel();
  social::GroupPanelElementController& cid = *slot(1).GetPlayerPanel();
  social::GroupPanelPlayerTooltip* tooltip = f.In(0, [] { return social::GroupPanelPlayerTooltip::Get(); });
  ASSERT_NE(tooltip, nullptr);
  engine::PointerEventData pointer;
  f.In(0, [&] {
    // Both elements are entered without an exit between them, as can happen when they touch. The
    // tooltip keeps Bob's name until it is hidden.
    bob.OnPointerEnter(pointer);
    cid.OnPointerEnter(pointer);
  });
  EXPECT_TRUE(tooltip->isEnable());
  EXPECT_EQ(tooltip->tooltipText()->text(), "Bob") << "the first stays while shown";
  // The exit comes from Cid's element although the text is Bob's: leaving either one hides the
  // tooltip and empties it.
  f.In(0, [&] { cid.OnPointerExit(pointer); });
  EXPECT_FALSE(tooltip->isEnable());
  EXPECT_EQ(tooltip->tooltipText()->text(), "");
}

}  // namespace
}  // namespace net_tests
