/*
 * Drives several clients of one TestWorld through the game's own menus until player 0 leads a
 * party of them all. WaitInTheMenus has to run first: it fills ids_, one account id per client in
 * client order, and the later steps index it by friend. Form then does the whole job, befriending
 * included, while BefriendEveryone stops at the friendships. Game state is read inside world_.In,
 * which picks the client whose singletons and statics the lambda sees, and each wait is a poll
 * that gives up after a time limit.
 */
#include "tests/support/PartyInvite.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/ui/InputField.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/social/GroupController.h"
#include "src/social/friends/FriendsController.h"
#include "src/social/messaging/CentrifugeManager.h"

namespace testing_support {

namespace {

using Ids = std::vector<std::string>;

constexpr const char* kMap = "MainMenu/SafeArea/BottomMenu/ScreensLine/MapScreen";
constexpr const char* kSocial = "MainMenu/SafeArea/SocialPanel/Frame";

std::string Path(const char* root, const std::string& rest) { return std::string(root) + "/" + rest; }

}  // namespace

PartyInvite::PartyInvite(TestWorld& world, const std::vector<std::unique_ptr<PlayerHands>>& hands)
    : world_(world), hands_(hands) {}

// Being in the menu scene is not enough: the messaging channel must be up and no preference write
// may still be pending, or a later step could act on state that has yet to be saved.
bool PartyInvite::Online(int i) {
  return world_.In(i, [] {
    const auto* manager = engine::Singleton<social::CentrifugeManager>::Get();
    return engine::SceneManager::Get().GetActiveScene().name == "MainMenu" && manager && manager->isOnline() &&
           backend::NetworkPrefs::pendingWrites() == 0;
  });
}

bool PartyInvite::ClickWhenShown(int i, const std::string& path) {
  return world_.RunUntilServed([&] { return hands_[static_cast<std::size_t>(i)]->Click(path); }, kLimitSeconds);
}

Ids PartyInvite::Members(int i) {
  return world_.In(i, [] { return social::GroupController::isInGroup() ? social::GroupController::GetPlayers() : Ids{}; });
}

void PartyInvite::WaitInTheMenus() {
  // A second call starts from an empty list, so ids_[i] stays client i's id.
  ids_.clear();
  for (int i = 0; i < static_cast<int>(hands_.size()); ++i) {
    ASSERT_TRUE(world_.RunUntilServed([&] { return Online(i); }, kLimitSeconds)) << "client " << i << " is not online in its menu";
    ids_.push_back(world_.In(i, [] { return backend::NetworkPrefs::accountID(); }));
    ASSERT_TRUE(hands_[static_cast<std::size_t>(i)]->CloseProgressPackPopUp(kLimitSeconds)) << "client " << i << "'s progress pack pops up";
  }
}

// Player 0 types the friend's id into the social screen and asks; the friend opens its own social
// screen and accepts from the requests tab.
void PartyInvite::Befriend(int friendIndex) {
  // The reference stays good through the waits below because only WaitInTheMenus changes ids_.
  const std::string& id = ids_[static_cast<std::size_t>(friendIndex)];
  ASSERT_TRUE(world_.In(0, [&] {
    engine::GameObject* menu = engine::GameObject::Find("MainMenu");
    engine::Transform* input = menu ? menu->transform().Find("SafeArea/SocialPanel/Frame/inputField") : nullptr;
    if (!input) return false;
    input->gameObject().GetComponent<engine::InputField>()->set_text(id);
    return true;
  }));
  ASSERT_TRUE(ClickWhenShown(0, Path(kSocial, "addFriendButton")));
  ASSERT_TRUE(ClickWhenShown(friendIndex, Path(kMap, "LeftMenu/FriendsButton")));
  ASSERT_TRUE(ClickWhenShown(friendIndex, Path(kSocial, "Tabs/FriendsRequests/friendsRequestsButton")));
  ASSERT_TRUE(ClickWhenShown(friendIndex, Path(kSocial, "Tabs/FriendsRequests/content/Scroll/slotsContent/FriendRequestSlot/acceptButton")));
  // The presence poll shows each to the other as online.
  ASSERT_TRUE(world_.RunUntilServed([&] {
    return world_.In(0, [&] {
      const Ids online = social::FriendsController::GetOnlineFriends();
      return std::find(online.begin(), online.end(), id) != online.end();
    });
  }, kLimitSeconds)) << "player " << friendIndex << " never shows online to player 0";
}

void PartyInvite::BefriendEveryone() {
  ASSERT_TRUE(ClickWhenShown(0, Path(kMap, "LeftMenu/FriendsButton")));
  for (int friendIndex = 1; friendIndex < static_cast<int>(hands_.size()); ++friendIndex) {
    Befriend(friendIndex);
    // A failed ASSERT inside Befriend returns from Befriend alone, so the failure is asked for
    // here before the next friend is tried.
    if (::testing::Test::HasFatalFailure()) return;
  }
  ASSERT_TRUE(ClickWhenShown(0, Path(kSocial, "closeButton")));
}

void PartyInvite::Form() {
  const int players = static_cast<int>(hands_.size());
  ASSERT_TRUE(ClickWhenShown(0, Path(kMap, "LeftMenu/FriendsButton")));
  for (int friendIndex = 1; friendIndex < players; ++friendIndex) {
    Befriend(friendIndex);
    if (::testing::Test::HasFatalFailure()) return;
  }
  for (int invited = 1; invited < players; ++invited) {
    // An invited friend's row shows no invite button, so the next click goes to another row. The
    // list is made anew as presence answers come: a click on a row that went away is lost.
    ASSERT_TRUE(world_.RunUntilServed([&] {
      // The click's result is dropped because the waiting count decides. With three players the
      // first round ends at a count of 1 and the second at 2; a count that overshoots does not
      // match and runs into the limit.
      hands_[0]->Click(Path(kSocial, "Tabs/FriendsList/content/Scroll/slotsContent/FriendSlot/inviteButton"));
      return world_.In(0, [] { return social::GroupController::GetWaitingPlayers().size(); }) == static_cast<std::size_t>(invited);
    }, kLimitSeconds)) << "no invitation went out";
  }
  Ids pending = world_.In(0, [] {
    Ids list;
    for (const auto& invite : social::GroupController::GetWaitingPlayers()) list.push_back(invite.id);
    return list;
  });
  Ids friends(ids_.begin() + 1, ids_.end());
  // Both lists are sorted since the invitations need not go out in client order.
  std::sort(pending.begin(), pending.end());
  std::sort(friends.begin(), friends.end());
  EXPECT_EQ(pending, friends) << "each friend is invited once";
  // Befriend does not close the friend's social screen, so the invitation has to show on top of it
  // for Click to land.
  for (int friendIndex = 1; friendIndex < players; ++friendIndex) {
    ASSERT_TRUE(ClickWhenShown(friendIndex, "MainMenu/SafeArea/GroupInvitePanel/content/acceptButton")) << "player " << friendIndex;
  }
  ASSERT_TRUE(world_.RunUntilServed([&] {
    for (int i = 0; i < players; ++i) {
      // Members gives an empty list outside a group, and the size test then fails first, so
      // front() is never called on an empty list. Only the leader's place is checked; the others
      // may stand in any order.
      const Ids members = Members(i);
      if (members.size() != static_cast<std::size_t>(players) || members.front() != ids_[0]) return false;
    }
    return true;
  }, 10.0)) << "not every client shows player 0 leading the party";
  ASSERT_TRUE(world_.In(0, [] { return social::GroupController::GetWaitingPlayers().empty(); }));
  ASSERT_TRUE(ClickWhenShown(0, Path(kSocial, "closeButton")));
}

}  // namespace testing_support
