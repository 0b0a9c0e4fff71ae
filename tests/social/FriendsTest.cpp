/*
 * Drives two or three simulated game clients on one local server through friend requests,
 * acceptance, refusals and withdrawals. The tests act as client i through social.In and then run
 * the world until the effect shows on another client, since commands travel through the messaging
 * server. FriendsTest brings two clients online and keeps their account ids; FriendRequestTest
 * adds a third client and a standing request from Ann to Bob. Refused commands are observed
 * through the receiver's log, because a refusal changes no state that could be waited for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/Device.h"
#include "engine/Json.h"
#include "services/WebSocket.h"
#include "src/backend/startup/LoginController.h"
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

// The lines in which a client refused command from sender.
int Refusals(const testing_support::LogRecord& log, const std::string& command, const std::string& sender) {
  // The comma after the sender closes the id, so a line about "101" is not counted for sender
  // "10". The reason that follows it in the log is left out of the match.
  const std::string start = "Messaging: refused \"" + command + "\" from " + sender + ",";
  const std::vector<std::string> lines = log.Lines();
  return static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(start, 0) == 0; }));
}

// Holds a world of clients where index 0 is Ann and index 1 is Bob. The account ids are read only
// once both clients are online.
class FriendsTest : public ::testing::Test {
 protected:
  // Google Test builds the fixture without arguments and so gets two clients; a derived fixture
  // passes a larger number.
  explicit FriendsTest(int clients = 2) : social(clients) {}

  void SetUp() override {
    ASSERT_TRUE(social.RunUntilOnline(0));
    ASSERT_TRUE(social.RunUntilOnline(1));
    ann = social.accountID(0);
    bob = social.accountID(1);
  }

  // Evaluates condition as client i on every check, so the static FriendsController calls inside
  // it answer for that client. The result is false if limit runs out first.
  template <class F>
  bool RunUntilIn(int i, F&& condition, double limit = 30.0) {
    return social.RunUntil([&] { return social.In(i, condition); }, limit);
  }

  // The server's stored properties are looked up by device id, not by the account id kept in ann
  // and bob.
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
  // Collects the ids announced to Bob. Comparing the whole list later also catches a request that
  // is announced twice.
  Ids announced;
  social.In(1, [&] {
    core::GlobalEventManager::Get().GetEvent<social::OnFriendRequestAddEvent>().Subscribe(
        social::OnFriendRequestAddEvent::Handler::Bind(&announced, [&announced](const std::string& id) { announced.push_back(id); }));
  });
  // The same request shows up in two lists: GetMyFriendsRequests on the asking client and
  // GetFriendsRequests on the asked one.
  social.In(0, [&] { FriendsController::AddMyRequestFriend(bob); });
  ASSERT_TRUE(RunUntilIn(1, [&] { return Has(FriendsController::GetFriendsRequests(), ann); }));
  EXPECT_EQ(announced, Ids{ann});
  social.In(1, [&] {
    // Ann's name and icon were set before she asked, so Bob should already have them here, before
    // any friendship exists.
    const social::FriendData request = FriendsController::GetFriendData(ann);
    EXPECT_EQ(request.nickName, "Ann");
    EXPECT_EQ(request.iconID, 2);
    EXPECT_EQ(request.level, 1);
  });

  social.In(1, [&] { FriendsController::AcceptRequest(ann); });
  // Bob accepts, so Ann's list is the one that changes last and the one to wait for. Bob's own
  // lists can then be checked without another wait.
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
  // The restart must not come before the new name has left the client, or the next launch could
  // still show "Ann".
  ASSERT_TRUE(RunUntilIn(0, [] { return backend::NetworkPrefs::pendingWrites() == 0; }));
  social.Restart(0);
  social.Restart(1);
  ASSERT_TRUE(social.RunUntilOnline(0));
  ASSERT_TRUE(social.RunUntilOnline(1));
  // The servers answer on their own threads, so wait on the answers rather than on a number of frames.
  EXPECT_TRUE(RunUntilIn(0, [&] { return FriendsController::GetOnlineFriends() == Ids{bob}; }));
  // Presence and name are waited for together, as one being there does not show that the other has
  // arrived.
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
  // Recording starts before the commands are sent, so that nothing they cause on Bob's client is
  // missed.
  testing_support::LogRecord log(social.client(1));
  social.In(0, [&] {
    CentrifugeManager::SendCommand(bob, "accept_friend_request");
    CentrifugeManager::SendCommand(bob, "set_online");
    // The data holds icon and name joined by a plus sign. "x" is no number, so the icon becomes 0,
    // while "Al" is still taken as the name. Being sent last, this request also marks that the two
    // commands before it have arrived.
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
  // Two refused commands and one bad field leave a single error between them, so a refusal does
  // not by itself mean an error entry.
  EXPECT_EQ(log.Errors().size(), 1u);
  // Met in a party, Ann's presence counts though she is no friend.
  social.In(1, [&] { FriendsController::AddTempPlayer(ann, "Ann", "1", "0", "0"); });
  social.In(0, [&] { CentrifugeManager::SendCommand(bob, "set_online"); });
  EXPECT_TRUE(RunUntilIn(1, [&] { return FriendsController::GetOnlineFriends() == Ids{ann}; }));
}

// Ann (0) has asked Bob (1) to be friends; Cid (2) knows neither.
class FriendRequestTest : public FriendsTest {
 protected:
  // The base SetUp waits only for clients 0 and 1, which is why this fixture's SetUp waits for
  // client 2 itself.
  FriendRequestTest() : FriendsTest(3) {}

  void SetUp() override {
    FriendsTest::SetUp();
    ASSERT_TRUE(social.RunUntilOnline(2));
    // The index is the client number, which lets the test tables name senders and receivers by
    // number.
    ids = {ann, bob, social.accountID(2)};
    // The name has to be set before the request goes out, since ExpectTheRequestStands looks for
    // it in Bob's record of Ann.
    social.In(0, [] { backend::NetworkPrefs::SetString("PlayerName", "Ann"); });
    social.In(0, [&] { FriendsController::AddMyRequestFriend(bob); });
    ASSERT_TRUE(RunUntilIn(1, [&] { return Has(FriendsController::GetFriendsRequests(), ann); }));
    for (int i = 0; i < 2; ++i) {
      // The handlers run long after this loop, so they capture a pointer to their client's list
      // and not a reference to i.
      social.In(i, [&, i] {
        auto& bus = core::GlobalEventManager::Get();
        bus.GetEvent<social::OnDeclineFriendRequestEvent>().Subscribe(social::OnDeclineFriendRequestEvent::Handler::Bind(
            &declined[i], [list = &declined[i]](const std::string& id) { list->push_back(id); }));
        bus.GetEvent<social::OnWithdrawFriendRequestEvent>().Subscribe(social::OnWithdrawFriendRequestEvent::Handler::Bind(
            &withdrawn[i], [list = &withdrawn[i]](const std::string& id) { list->push_back(id); }));
      });
    }
  }

  // The request stands on both sides, with Ann's name on Bob's.
  void ExpectTheRequestStands() {
    social.In(0, [&] { EXPECT_EQ(FriendsController::GetMyFriendsRequests(), Ids{bob}); });
    social.In(1, [&] {
      EXPECT_EQ(FriendsController::GetFriendsRequests(), Ids{ann});
      EXPECT_EQ(FriendsController::GetFriendData(ann).nickName, "Ann");
    });
    // An event published for a refused command would also be wrong, even with both request lists
    // intact.
    for (int i = 0; i < 2; ++i) {
      EXPECT_TRUE(declined[i].empty()) << i;
      EXPECT_TRUE(withdrawn[i].empty()) << i;
    }
  }

  Ids ids;
  // Ids from the decline events, by the client that heard them; withdrawn does the same for
  // withdrawals.
  Ids declined[2];
  Ids withdrawn[2];
};

TEST_F(FriendRequestTest, OnlyTheOtherSideOfARequestDeclinesOrWithdrawsIt) {
  testing_support::LogRecord annLog(social.client(0));
  testing_support::LogRecord bobLog(social.client(1));
  // Indexed by the receiving client. Two logs are enough because the table below sends only to
  // clients 0 and 1.
  const testing_support::LogRecord* logs[2] = {&annLog, &bobLog};
  struct Case {
    int from;
    int to;
    const char* command;
  };
  const Case refused[] = {
      {2, 0, "decline_request"},   // Ann never asked Cid
      {2, 1, "withdraw_request"},  // Cid never asked Bob
      {0, 1, "decline_request"},   // Bob never asked Ann: only he declines her request
      {1, 0, "withdraw_request"},  // Bob never asked Ann: only she withdraws hers
  };
  for (const Case& c : refused) {
    social.In(c.from, [&] { CentrifugeManager::SendCommand(ids[c.to], c.command); });
    // No two rows share receiver, command and sender, so each count starts at zero and one line
    // proves that this row was refused.
    ASSERT_TRUE(social.RunUntil([&] { return Refusals(*logs[c.to], c.command, ids[c.from]) == 1; }))
        << c.from << " " << c.command;
  }
  ExpectTheRequestStands();

  // A refusal is logged once a minute per sender and command; the withdrawal marks that the
  // repeated decline has arrived.
  social.In(2, [&] {
    // Ann has already refused this command from Cid in the table's first row, so the repeat falls
    // within the minute. Her refusal of Cid's withdrawal is new, as the earlier one was sent to
    // Bob, and therefore does get logged.
    CentrifugeManager::SendCommand(ann, "decline_request");
    CentrifugeManager::SendCommand(ann, "withdraw_request");
  });
  ASSERT_TRUE(social.RunUntil([&] { return Refusals(annLog, "withdraw_request", ids[2]) == 1; }));
  EXPECT_EQ(Refusals(annLog, "decline_request", ids[2]), 1);
  // Takes the clock past the minute, after which the same refusal is logged a second time.
  social.world.RunFor(60.0);
  social.In(2, [&] { CentrifugeManager::SendCommand(ann, "decline_request"); });
  EXPECT_TRUE(social.RunUntil([&] { return Refusals(annLog, "decline_request", ids[2]) == 2; }));

  // The rightful side now does what was refused above: Bob declines, and Ann hears of it once.
  social.In(1, [&] { FriendsController::DeclineRequest(ann); });
  ASSERT_TRUE(RunUntilIn(0, [] { return FriendsController::GetMyFriendsRequests().empty(); }));
  EXPECT_EQ(declined[0], Ids{bob});
  // The decline removed the request, so Ann has to ask again before there is anything to withdraw.
  social.In(0, [&] { FriendsController::AddMyRequestFriend(bob); });
  ASSERT_TRUE(RunUntilIn(1, [&] { return Has(FriendsController::GetFriendsRequests(), ann); }));
  social.In(0, [&] { FriendsController::WithdrawInvite(bob); });
  ASSERT_TRUE(RunUntilIn(1, [] { return FriendsController::GetFriendsRequests().empty(); }));
  EXPECT_EQ(withdrawn[1], Ids{ann});
  EXPECT_FALSE(social.In(1, [&] { return FriendsController::GetFriendData(ann).nickName.has_value(); }))
      << "a withdrawal drops the requester's record";
}

// Cid's own connection, past the game's client, publishes a decline that names Bob as its sender.
TEST_F(FriendRequestTest, ASenderNamedInThePublishedDataIsNotBelieved) {
  testing_support::LogRecord annLog(social.client(0));
  // The session and account are Cid's own, so the token that comes back ties the new connection to
  // Cid.
  const engine::Json authCent{
      {"jsonrpc", "2.0"},
      {"id", "t"},
      {"method", "authCent"},
      {"params", engine::Json::array({social.In(2, [] { return backend::LoginController::session(); }), ids[2]})}};
  const engine::Json token = engine::Json::parse(social.local.server().Handle(authCent.dump()).body)["result"]["data"];
  ASSERT_TRUE(token.is_string()) << token.dump();

  bool open = false;
  services::WebSocket::Callbacks callbacks;
  callbacks.onOpen = [&open] { open = true; };
  // Declared after open and so destroyed before it, because the onOpen callback writes to open by
  // reference.
  std::unique_ptr<services::WebSocket> forger;
  social.In(2, [&] {
    forger = std::make_unique<services::WebSocket>(social.local.messaging().url(), std::move(callbacks));
    forger->Open();
  });
  ASSERT_TRUE(social.RunUntil([&] { return open; }));
  const engine::Json data{{"input", "decline_request"}, {"info", {{"user", bob}}}};
  social.In(2, [&] {
    // The connection identifies itself with the token first; only then does it publish into Ann's
    // private channel.
    EXPECT_TRUE(forger->Send(engine::Json{{"id", 1}, {"method", "connect"}, {"params", {{"token", token}}}}.dump()));
    EXPECT_TRUE(forger->Send(
        engine::Json{{"id", 2}, {"method", "publish"}, {"params", {{"channel", "priv#" + ann}, {"data", data}}}}.dump()));
  });
  // Bob is the one player whose decline Ann would accept. A refusal that names Cid shows that the
  // sender was taken from the connection and not from the "user" field.
  ASSERT_TRUE(social.RunUntil([&] { return Refusals(annLog, "decline_request", ids[2]) == 1; }));
  ExpectTheRequestStands();
}

}  // namespace
