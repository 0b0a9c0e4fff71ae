#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/Device.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/social/friends/FriendsController.h"
#include "src/social/friends/FriendsEvents.h"
#include "src/social/messaging/CentrifugeManager.h"
#include "tests/support/BackendScene.h"
#include "tests/support/SocialWorld.h"

namespace {

using social::CentrifugeManager;
using social::FriendsController;
using Ids = std::vector<std::string>;

bool Has(const Ids& ids, const std::string& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

class FriendsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(social.RunUntilOnline(0));
    ASSERT_TRUE(social.RunUntilOnline(1));
    ann = social.accountID(0);
    bob = social.accountID(1);
  }

  template <class F>
  bool RunUntilIn(int i, F&& condition, double limit = 30.0) {
    return social.RunUntil([&] { return social.In(i, condition); }, limit);
  }

  std::string DeviceId(int i) {
    return social.In(i, [] { return engine::Device::Get().uniqueIdentifier(); });
  }

  testing_support::SocialWorld social;
  std::string ann;
  std::string bob;
};

TEST_F(FriendsTest, ARequestAcceptedMakesFriendsOnlineForEachOtherAndOnTheServer) {
  social.In(0, [] {
    backend::NetworkPrefs::SetString("PlayerName", "Ann");
    backend::NetworkPrefs::SetInt("IconID", 2);
  });
  Ids announced;
  social.In(1, [&] {
    core::GlobalEventManager::Get().GetEvent<social::OnFriendRequestAddEvent>().Subscribe(
        social::OnFriendRequestAddEvent::Handler::Bind(&announced, [&announced](const std::string& id) { announced.push_back(id); }));
  });
  social.In(0, [&] { FriendsController::AddMyRequestFriend(bob); });
  ASSERT_TRUE(RunUntilIn(1, [&] { return Has(FriendsController::GetFriendsRequests(), ann); }));
  EXPECT_EQ(announced, Ids{ann});
  social.In(1, [&] {
    const social::FriendData request = FriendsController::GetFriendData(ann);
    EXPECT_EQ(request.nickName, "Ann");
    EXPECT_EQ(request.iconID, 2);
    EXPECT_EQ(request.level, 1);
  });

  social.In(1, [&] { FriendsController::AcceptRequest(ann); });
  ASSERT_TRUE(RunUntilIn(0, [&] { return Has(FriendsController::GetFriends(), bob); }));
  social.In(0, [] { EXPECT_TRUE(FriendsController::GetMyFriendsRequests().empty()); });
  social.In(1, [&] {
    EXPECT_EQ(FriendsController::GetFriends(), Ids{ann});
    EXPECT_TRUE(FriendsController::GetFriendsRequests().empty());
  });
  // The server listed each in the other's friends.
  EXPECT_EQ(testing_support::ServerProps(social.local.server(), DeviceId(0))["FriendsList"], bob);
  EXPECT_EQ(testing_support::ServerProps(social.local.server(), DeviceId(1))["FriendsList"], ann);

  // A new name reaches the friend with the summaries of its next launch.
  social.In(0, [] { backend::NetworkPrefs::SetString("PlayerName", "Annie"); });
  ASSERT_TRUE(RunUntilIn(0, [] { return backend::NetworkPrefs::pendingWrites() == 0; }));
  social.Restart(0);
  social.Restart(1);
  ASSERT_TRUE(social.RunUntilOnline(0));
  ASSERT_TRUE(social.RunUntilOnline(1));
  // The servers answer on their own threads, so wait on the answers rather than on a number of frames.
  EXPECT_TRUE(RunUntilIn(0, [&] { return FriendsController::GetOnlineFriends() == Ids{bob}; }));
  EXPECT_TRUE(RunUntilIn(1, [&] {
    return FriendsController::GetOnlineFriends() == Ids{ann} && FriendsController::GetFriendData(ann).nickName == "Annie";
  }));
  social.In(0, [&] {
    EXPECT_EQ(FriendsController::GetFriends(), Ids{bob});
    EXPECT_EQ(FriendsController::GetOnlineFriends(), Ids{bob});
  });
  social.In(1, [&] {
    EXPECT_EQ(FriendsController::GetFriends(), Ids{ann});
    EXPECT_EQ(FriendsController::GetOnlineFriends(), Ids{ann});
    EXPECT_EQ(FriendsController::GetFriendData(ann).nickName, "Annie");
  });
}

TEST_F(FriendsTest, CommandsFromAStrangerChangeNothingButARequestWithABadFieldIsDefaulted) {
  testing_support::LogRecord log(social.client(1));
  social.In(0, [&] {
    CentrifugeManager::SendCommand(bob, "accept_friend_request");
    CentrifugeManager::SendCommand(bob, "set_online");
    CentrifugeManager::SendCommand(bob, "friend_request", "x+Al");
  });
  ASSERT_TRUE(RunUntilIn(1, [&] { return Has(FriendsController::GetFriendsRequests(), ann); }));
  social.In(1, [&] {
    EXPECT_TRUE(FriendsController::GetFriends().empty());
    EXPECT_TRUE(FriendsController::GetOnlineFriends().empty());
    const social::FriendData request = FriendsController::GetFriendData(ann);
    EXPECT_EQ(request.nickName, "Al");
    EXPECT_EQ(request.iconID, 0);
  });
  EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
