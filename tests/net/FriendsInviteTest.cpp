/*
 * Checks how the desktop store feeds the party code: which lobby the invite dialog opens for, and
 * how a member's presence in the store decides whether he stays. The tests change the store's
 * state or raise its callbacks directly, let the world run, and read the result from the component
 * or from a recorded event. Everything happens in the context of a single client, which a
 * ContextScope keeps current for the whole test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "services/DesktopStore.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/net/party/PlayerPingController.h"
#include "src/net/party/PlayersGroupController.h"
#include "src/net/party/PlayersGroupEvents.h"
#include "src/net/party/SteamFriendsInvite.h"
#include "src/social/FriendListController.h"
#include "tests/support/TestWorld.h"

namespace net_tests {
namespace {

// Bob counts as present while his friend entry carries this id. Both 0 and any other id, such as
// 999, count as a missed check.
constexpr std::uint64_t kApp = 480;

TEST(StoreInvites, TheDialogOpensForTheLastEnteredLobbyAndJoinRequestsOnlyLog) {
  testing_support::TestWorld world(1);
  engine::ContextScope scope(world.client(0));
  services::DesktopStore& store = services::DesktopStore::Get();
  store.SetInitialized(true);
  std::vector<std::string> console;
  net::SteamFriendsInvite& invite = engine::GameObject::Create("Invite").AddComponent<net::SteamFriendsInvite>();
  invite.set_consoleOutput([&](const std::string& line) { console.push_back(line); });
  world.Step();
  // No lobby has been entered yet, so this dialog opens for lobby 0. The second one uses 77,
  // because the join request for 78 is only written to the console and does not replace the stored
  // lobby.
  invite.InviteFriend();
  store.RaiseLobbyEntered(77);
  store.RaiseGameLobbyJoinRequested(78, 9);
  invite.InviteFriend();
  EXPECT_EQ(store.inviteDialogs(), (std::vector<std::uint64_t>{0, 77}));
  EXPECT_EQ(invite.steamLobbyId(), 77u);
  EXPECT_EQ(console, std::vector<std::string>{"333 78 9"});
}

// A leader with one member, Bob, who is a store friend; the watchdog pings him through the store.
class PresenceWatch : public ::testing::Test {
 protected:
  void SetUp() override {
    services::DesktopStore& store = services::DesktopStore::Get();
    store.SetAppId(kApp);
    store.SetFriends({{11, "Bob", kApp}});
    engine::GameObject& go = engine::GameObject::Create("Party");
    group = &go.AddComponent<net::PlayersGroupController>();
    ping = &go.AddComponent<net::PlayerPingController>();
    go.AddComponent<social::FriendListController>().SetFriends({"Bob"});
    // Single mode makes this client the leader of a party of one, and the accept then adds Bob as
    // its member.
    group->SetSingleMode();
    group->OnJoinAccept("Bob");
    core::GlobalEventManager::Get().GetEvent<core::OnKickFromGroup>().Subscribe(
        core::EventHandler<std::string>::Bind(this, [this](const std::string& name) { kicked.push_back(name); }));
  }
  void SetPlaying(std::uint64_t app) { services::DesktopStore::Get().SetFriends({{11, "Bob", app}}); }

  // Declaration order matters: the scope needs the world's client when it is built, and it is
  // destroyed before the world is. While it lives, singleton lookups in SetUp and in the tests
  // resolve to client 0.
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  net::PlayersGroupController* group = nullptr;
  net::PlayerPingController* ping = nullptr;
  std::vector<std::string> kicked;
};

TEST_F(PresenceWatch, SixMissedChecksInARowKickTheMemberAndOneSightingResets) {
  SetPlaying(0);
  ping->StartCoroutine(ping->PingOthers({"Bob"}, 1.0f));
  // The first check runs at once and the next ones follow a second apart, so 2.5 s hold the checks
  // at 0, 1 and 2 s. The sighting at 3 s clears the count, the checks from 4 to 8 s bring it to 5,
  // and the one at 9 s is the sixth miss and kicks.
  world.RunFor(2.5);
  EXPECT_EQ(ping->GetRejectCount("Bob"), 3);
  SetPlaying(kApp);
  world.RunFor(1.0);
  EXPECT_EQ(ping->GetRejectCount("Bob"), 0);
  SetPlaying(999);  // another game
  world.RunFor(5.0);
  EXPECT_EQ(ping->GetRejectCount("Bob"), 5);
  EXPECT_TRUE(kicked.empty());
  world.RunFor(1.0);
  EXPECT_EQ(kicked, std::vector<std::string>{"Bob"});
}

TEST_F(PresenceWatch, AMemberWhoIsNoStoreFriendEndsTheWatchAndLeavesTheFriendsList) {
  social::FriendListController* friends = engine::Singleton<social::FriendListController>::Get();
  friends->SetFriends({"Bob", "Zed"});
  // Zed comes first on purpose of the order: the watch ends at him and never reaches Bob, whose
  // count stays 0 over 3 s although he is not playing.
  ping->StartCoroutine(ping->PingOthers({"Zed", "Bob"}, 1.0f));
  SetPlaying(0);
  world.RunFor(3.0);
  EXPECT_EQ(ping->GetRejectCount("Bob"), 0);
  EXPECT_EQ(friends->friends(), std::vector<std::string>{"Bob"});
}

}  // namespace
}  // namespace net_tests
