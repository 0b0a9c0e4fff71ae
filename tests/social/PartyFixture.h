/*
 * Sets up the party tests' world: three online clients with known names, where Ann is a friend of
 * both others. SetUp goes from names to friendships to event subscriptions, because friends ask
 * the server for the names. Invitations and their failures are then collected per client, while
 * Members and Pending read a client's party state. FormParty builds on these to make a party of
 * Ann and Bob.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/social/GroupController.h"
#include "src/social/GroupEvents.h"
#include "src/social/friends/FriendsController.h"
#include "src/social/messaging/CentrifugeManager.h"
#include "tests/support/SocialWorld.h"

namespace party_tests {

using social::CentrifugeManager;
using social::GroupController;
using Ids = std::vector<std::string>;
using Answer = std::pair<std::string, std::string>;

inline bool IsIn(const Ids& ids, const std::string& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Publishes an event that carries no data. Call it inside social.In, so that it goes out on that
// client's event manager.
template <class E>
void PublishIn() {
  core::GlobalEventManager::Get().GetEvent<E>().Publish();
}

// Three players on one game and messaging server: Ann (client 0) is friends with Bob (1) and Cid
// (2), and each sees the other online.
class PartyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(social.RunUntilOnline(i));
      ids[i] = social.accountID(i);
      social.In(i, [i] { backend::NetworkPrefs::SetString("PlayerName", kNames[i]); });
    }
    // The names reach the server before any friend asks for them.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(RunUntilIn(i, [] { return backend::NetworkPrefs::pendingWrites() == 0; }));
    // Bob and Cid are not made friends with each other; Ann is the only link between them.
    MakeFriends(0, 1);
    MakeFriends(0, 2);
    for (int i = 0; i < 3; ++i) Subscribe(i);
  }

  // Records the invitations and the failed invitations client i hears.
  void Subscribe(int i) {
    social.In(i, [this, i] {
      auto& bus = core::GlobalEventManager::Get();
      bus.GetEvent<social::OnInviteCommandGetEvent>().Subscribe(social::OnInviteCommandGetEvent::Handler::Bind(
          &invites[i], [list = &invites[i]](const Answer& invite) { list->push_back(invite); }));
      bus.GetEvent<social::OnPlayerInviteFailEvent>().Subscribe(social::OnPlayerInviteFailEvent::Handler::Bind(
          &fails[i], [list = &fails[i]](const Answer& fail) { list->push_back(fail); }));
    });
  }

  template <class F>
  bool RunUntilIn(int i, F&& condition, double limit = 30.0) {
    // Each wait here ends on a real server's answer, which comes in real time.
    return social.world.RunUntilServed([&] { return social.In(i, condition); }, limit);
  }

  void MakeFriends(int i, int j) {
    social.In(i, [&] { social::FriendsController::AddMyRequestFriend(ids[j]); });
    ASSERT_TRUE(RunUntilIn(j, [&] { return IsIn(social::FriendsController::GetFriendsRequests(), ids[i]); }));
    social.In(j, [&] { social::FriendsController::AcceptRequest(ids[i]); });
    ASSERT_TRUE(RunUntilIn(i, [&] { return IsIn(social::FriendsController::GetFriends(), ids[j]); }));
    // What each sends a second after its channel connects.
    social.In(j, [&] { CentrifugeManager::SendCommand(ids[i], CentrifugeManager::COMMAND_SET_ONLINE); });
    social.In(i, [&] { CentrifugeManager::SendCommand(ids[j], CentrifugeManager::COMMAND_SET_ONLINE); });
    ASSERT_TRUE(RunUntilIn(i, [&] { return IsIn(social::FriendsController::GetOnlineFriends(), ids[j]); }));
    ASSERT_TRUE(RunUntilIn(j, [&] { return IsIn(social::FriendsController::GetOnlineFriends(), ids[i]); }));
  }

  // Publishes the event of a click on the invite button. With online false, the invitation goes
  // out as a shared link.
  void SendInvite(int from, int to, bool online = true) {
    social.In(from, [&] {
      core::GlobalEventManager::Get().GetEvent<social::OnInvitePlayerToGroupClickEvent>().Publish(
          std::make_pair(ids[to], online));
    });
  }

  // Empty when the client is in no party. A leader left without members can give an empty list
  // too, so tests check isInGroup where that matters.
  Ids Members(int i) {
    return social.In(i, [] { return GroupController::isInGroup() ? GroupController::GetPlayers() : Ids{}; });
  }
  Ids Pending(int i) {
    return social.In(i, [] {
      Ids pending;
      for (const auto& invite : GroupController::GetWaitingPlayers()) pending.push_back(invite.id);
      return pending;
    });
  }

  // Ann invites Bob, who accepts.
  void FormParty() {
    // Bob must not have an invitation recorded yet, or the wait below would end before this one
    // arrives.
    SendInvite(0, 1);
    ASSERT_TRUE(RunUntilIn(1, [&] { return !invites[1].empty(); }));
    social.In(1, [&] { GroupController::AcceptInvite(ids[0]); });
    ASSERT_TRUE(social.RunUntil([&] { return Members(0) == Ids{ids[0], ids[1]} && Members(1) == Ids{ids[0], ids[1]}; }));
  }

  static constexpr const char* kNames[3] = {"Ann", "Bob", "Cid"};
  testing_support::SocialWorld social{3};
  // Account ids by client number, filled by SetUp.
  std::string ids[3];
  // By receiving client: the inviter's account id, then the inviter's name.
  std::vector<Answer> invites[3];
  // By the client whose invitation failed: the kind of failure, then a player's name, which is
  // empty when the client's own version is the older one.
  std::vector<Answer> fails[3];
};

}  // namespace party_tests
