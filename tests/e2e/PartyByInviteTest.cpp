#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "apps/game/SceneRoad.h"
#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/ui/InputField.h"
#include "realtime/LoopbackNetwork.h"
#include "realtime/Properties.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/run/GameManager.h"
#include "src/scenes/LocalServers.h"
#include "src/social/GroupController.h"
#include "src/social/friends/FriendsController.h"
#include "src/social/messaging/CentrifugeManager.h"
#include "tests/support/LaunchedClient.h"
#include "tests/support/PlayerHands.h"
#include "tests/support/TestWorld.h"

namespace {

using Ids = std::vector<std::string>;

constexpr double kLimitSeconds = 60.0;
constexpr const char* kMap = "MainMenu/SafeArea/BottomMenu/ScreensLine/MapScreen";
constexpr const char* kSocial = "MainMenu/SafeArea/SocialPanel/Frame";

std::string Path(const char* root, const std::string& rest) { return std::string(root) + "/" + rest; }

// Three players who meet only in the game: each starts it on its own device, the first befriends
// the other two by their ids in the social screen, invites both from its friends list, they accept
// from the invitation pop-up, and the first presses play. Every click lands on a widget found by its
// path, as the window routes a player's clicks.
class PartyByInvite : public ::testing::Test {
 protected:
  static constexpr int kPlayers = 3;

  PartyByInvite() : world(kPlayers, 1.0f / 30.0f) {}

  void SetUp() override {
    // The game and messaging servers answer on their own threads in real time.
    world.AddStepper([](float) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
    world.AddStepper([this](float dt) { network.Advance(dt); });
    for (int i = 0; i < kPlayers; ++i) {
      engine::Context& c = testing_support::LaunchedClient(world, i).Launch(servers, [this] {
        realtime::RealtimeClient::Get().SetTransportFactory([this](const realtime::ConnectSettings&) { return network.Connect(); });
      });
      roads.push_back(std::make_unique<SceneRoad>(c, "MainMenu"));
      hands.push_back(std::make_unique<testing_support::PlayerHands>(world, i));
    }
    for (int i = 0; i < kPlayers; ++i) {
      ASSERT_TRUE(world.RunUntil([&] { return roads[i]->arrived() && Online(i); }, kLimitSeconds))
          << "client " << i << " is stuck in " << Scene(i) << (roads[i]->error().empty() ? "" : ": " + roads[i]->error());
      ids.push_back(world.In(i, [] { return backend::NetworkPrefs::accountID(); }));
      ASSERT_TRUE(hands[i]->CloseProgressPackPopUp(kLimitSeconds)) << "client " << i << "'s progress pack pops up";
    }
  }

  std::string Scene(int i) {
    return world.In(i, [] { return engine::SceneManager::Get().GetActiveScene().name; });
  }
  bool Online(int i) {
    return world.In(i, [] {
      const auto* manager = engine::Singleton<social::CentrifugeManager>::Get();
      return manager && manager->isOnline() && backend::NetworkPrefs::pendingWrites() == 0;
    });
  }
  // Presses the widget on client i once it shows.
  bool ClickWhenShown(int i, const std::string& path) {
    return world.RunUntil([&] { return hands[static_cast<std::size_t>(i)]->Click(path); }, kLimitSeconds);
  }
  template <class F>
  bool RunUntilIn(int i, F&& condition, double limit = kLimitSeconds) {
    return world.RunUntil([&] { return world.In(i, condition); }, limit);
  }
  Ids Members(int i) {
    return world.In(i, [] { return social::GroupController::isInGroup() ? social::GroupController::GetPlayers() : Ids{}; });
  }

  // Player 0 types the friend's id into the social screen and asks; the friend opens its own
  // social screen and accepts from the requests tab.
  void Befriend(int friendIndex) {
    ASSERT_TRUE(world.In(0, [&] {
      engine::GameObject* field = engine::GameObject::Find("MainMenu");
      engine::Transform* input = field ? field->transform().Find("SafeArea/SocialPanel/Frame/inputField") : nullptr;
      if (!input) return false;
      input->gameObject().GetComponent<engine::InputField>()->set_text(ids[static_cast<std::size_t>(friendIndex)]);
      return true;
    }));
    ASSERT_TRUE(ClickWhenShown(0, Path(kSocial, "addFriendButton")));
    ASSERT_TRUE(ClickWhenShown(friendIndex, Path(kMap, "LeftMenu/FriendsButton")));
    ASSERT_TRUE(ClickWhenShown(friendIndex, Path(kSocial, "Tabs/FriendsRequests/friendsRequestsButton")));
    ASSERT_TRUE(ClickWhenShown(friendIndex, Path(kSocial, "Tabs/FriendsRequests/content/Scroll/slotsContent/FriendRequestSlot/acceptButton")));
    // The presence poll shows each to the other as online.
    ASSERT_TRUE(RunUntilIn(0, [&] {
      const Ids online = social::FriendsController::GetOnlineFriends();
      return std::find(online.begin(), online.end(), ids[static_cast<std::size_t>(friendIndex)]) != online.end();
    })) << "player " << friendIndex << " never shows online to player 0";
  }

  scenes::LocalServers servers;
  realtime::LoopbackNetwork network;
  testing_support::TestWorld world;
  std::vector<std::unique_ptr<SceneRoad>> roads;
  std::vector<std::unique_ptr<testing_support::PlayerHands>> hands;
  Ids ids;
};

// The two friends join the first player's party through the pop-up, each client shows the first
// leading it, and its play button brings all three into the party's room, in one run.
TEST_F(PartyByInvite, TwoFriendsAcceptTheInvitePopUpAndTheLeadersPlayBringsThemIntoItsRun) {
  ASSERT_TRUE(ClickWhenShown(0, Path(kMap, "LeftMenu/FriendsButton")));
  for (int friendIndex : {1, 2}) {
    Befriend(friendIndex);
    if (HasFatalFailure()) return;
  }
  for (int friendIndex : {1, 2}) {
    // An invited friend's row shows no invite button, so the next click goes to the other row.
    // The list is made anew as presence answers come: a click on a row that went away is lost.
    ASSERT_TRUE(world.RunUntil([&] {
      hands[0]->Click(Path(kSocial, "Tabs/FriendsList/content/Scroll/slotsContent/FriendSlot/inviteButton"));
      return world.In(0, [] { return social::GroupController::GetWaitingPlayers().size(); }) == static_cast<std::size_t>(friendIndex);
    }, kLimitSeconds)) << "no invitation went out";
  }
  Ids pending = world.In(0, [] {
    Ids list;
    for (const auto& invite : social::GroupController::GetWaitingPlayers()) list.push_back(invite.id);
    return list;
  });
  std::sort(pending.begin(), pending.end());
  Ids friends{ids[1], ids[2]};
  std::sort(friends.begin(), friends.end());
  EXPECT_EQ(pending, friends) << "each friend is invited once";
  for (int friendIndex : {1, 2}) {
    ASSERT_TRUE(ClickWhenShown(friendIndex, "MainMenu/SafeArea/GroupInvitePanel/content/acceptButton")) << "player " << friendIndex;
  }
  ASSERT_TRUE(world.RunUntil([&] {
    for (int i = 0; i < kPlayers; ++i) {
      const Ids members = Members(i);
      if (members.size() != 3 || members.front() != ids[0]) return false;
    }
    return true;
  }, 10.0)) << "not every client shows player 0 leading the three";
  ASSERT_TRUE(world.In(0, [] { return social::GroupController::GetWaitingPlayers().empty(); }));

  ASSERT_TRUE(ClickWhenShown(0, Path(kSocial, "closeButton")));
  ASSERT_TRUE(ClickWhenShown(0, Path(kMap, "MainScreen/PlayControls/playButtonCanvas/PlayButton")));
  ASSERT_TRUE(world.RunUntil([&] {
    for (int i = 0; i < kPlayers; ++i) {
      if (Scene(i) != "Generated" || world.In(i, [] { return run::GameManager::Get().GetPlayersCount(); }) < kPlayers) return false;
    }
    return true;
  }, kLimitSeconds)) << "the party did not meet in one run";
  // The party's room, not a shared level room that strangers join.
  for (int i = 0; i < kPlayers; ++i) {
    EXPECT_EQ(world.In(i, [] {
      const engine::Value* level = realtime::Properties::Find(realtime::RealtimeClient::Get().roomProperties(), std::string("levelName"));
      const std::string* name = level ? level->as<std::string>() : nullptr;
      return name ? *name : std::string();
    }), "room_" + ids[0]) << "client " << i;
  }
}

}  // namespace
