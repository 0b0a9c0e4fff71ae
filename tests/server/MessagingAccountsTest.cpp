/*
 * Runs a messaging server on a real game server's accounts and checks that logins, tokens and
 * sockets agree between the two. A player logs in through JSON-RPC calls handed straight to the
 * game, trades the session for a token and presents that token on a WebSocket. Publications then
 * go to channels named after account ids, while logout and deletion on the game's side must take
 * effect on the messaging side.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/Json.h"
#include "server/GameServer.h"
#include "server/MessagingServer.h"
#include "tests/server/HandWrittenSocket.h"

namespace {

using engine::Json;
using server_tests::HandWrittenSocket;

// The messaging server on a game server's accounts, as the game-server program runs them.
class MessagingAccountsTest : public ::testing::Test {
 protected:
  // The session authorises calls to the game; the id names the account's channel, as in priv#
  // followed by the id.
  struct Player {
    std::string session;
    std::string id;
  };

  void SetUp() override {
    game.Start();
    messaging.Start();
  }

  // An error reply has no result member and comes back as null, so a check of its code against 0
  // fails.
  Json Result(const std::string& method, Json params) {
    Json request = {{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}, {"id", "t"}};
    return Json::parse(game.Handle(request.dump()).body)["result"];
  }
  Player Login(const std::string& device) {
    Player player;
    player.session = Result("authByDeviceID", Json::array({device, Json::object()}))["data"];
    player.id = Result("getProps", Json::array({player.session}))["data"]["AccountId"];
    return player;
  }
  std::string Token(const Player& player) { return Result("authCent", Json::array({player.session, player.id}))["data"]; }

  // A missing reply becomes JSON null, so a test's contains check fails instead of the parse
  // throwing.
  static Json Parsed(const std::optional<std::string>& text) { return Json::parse(text.value_or("null")); }
  // The reply to a connect with token on a fresh socket, which stays open in socket.
  Json Connect(std::unique_ptr<HandWrittenSocket>& socket, const std::string& token) {
    socket = std::make_unique<HandWrittenSocket>(messaging.port());
    EXPECT_TRUE(socket->upgraded());
    return Parsed(socket->Ask(Json{{"id", 1}, {"method", "connect"}, {"params", {{"token", token}}}}.dump()));
  }
  static std::string Subscribe(const Player& player) {
    return Json{{"id", 2}, {"method", "subscribe"}, {"params", {{"channel", "priv#" + player.id}}}}.dump();
  }
  static std::string Publish(int id, const std::string& account, const std::string& input) {
    return Json{{"id", id}, {"method", "publish"}, {"params", {{"channel", "priv#" + account}, {"data", {{"input", input}}}}}}
        .dump();
  }

  // Declared before messaging, which is built from its accounts; members are destroyed in reverse,
  // so the messaging server goes first.
  server::GameServer game;
  server::MessagingServer messaging{game.messagingAccounts()};
};

// Bob has an account but no socket yet, so both publications succeed and are kept; an account that
// does not exist gets 102 instead.
TEST_F(MessagingAccountsTest, APublicationForAnAccountNoOneHearsWaitsForItsSubscription) {
  const Player ann = Login("device-ann");
  const Player bob = Login("device-bob");
  std::unique_ptr<HandWrittenSocket> annSocket;
  ASSERT_TRUE(Connect(annSocket, Token(ann)).contains("result"));
  EXPECT_EQ(Parsed(annSocket->Ask(Publish(3, bob.id, "invite|1"))), (Json{{"id", 3}, {"result", Json::object()}}));
  EXPECT_EQ(Parsed(annSocket->Ask(Publish(4, bob.id, "leave"))), (Json{{"id", 4}, {"result", Json::object()}}));
  EXPECT_EQ(Parsed(annSocket->Ask(Publish(5, "no-such-account", "leave")))["error"]["code"], 102);

  std::unique_ptr<HandWrittenSocket> bobSocket;
  ASSERT_TRUE(Connect(bobSocket, Token(bob)).contains("result"));
  EXPECT_EQ(Parsed(bobSocket->Ask(Subscribe(bob))), (Json{{"id", 2}, {"result", Json::object()}}));
  // The kept publications follow the subscription's reply, in the order they were sent and still
  // under Ann's id.
  for (const char* input : {"invite|1", "leave"}) {
    const Json push = Parsed(bobSocket->NextText());
    EXPECT_FALSE(push.contains("id"));
    EXPECT_EQ(push["result"]["channel"], "priv#" + bob.id);
    EXPECT_EQ(push["result"]["data"]["info"]["user"], ann.id);
    EXPECT_EQ(push["result"]["data"]["data"]["input"], input);
  }

  // Delivered once: a later subscription hears nothing before its next reply.
  std::unique_ptr<HandWrittenSocket> again;
  ASSERT_TRUE(Connect(again, Token(bob)).contains("result"));
  EXPECT_EQ(Parsed(again->Ask(Subscribe(bob)))["id"], 2);
  // Ask takes the next text that arrives, so a publication delivered twice would turn up here in
  // place of the ping's reply.
  EXPECT_EQ(Parsed(again->Ask(R"({"id": 6, "method": "ping"})"))["id"], 6);
}

// Neither socket sends anything after its connect: the calls to the game alone must close them.
TEST_F(MessagingAccountsTest, LogoutAndDeletionRevokeTokensAndCloseTheAccountsSockets) {
  const Player ann = Login("device-ann");
  const Player bob = Login("device-bob");
  const std::string annToken = Token(ann);
  std::unique_ptr<HandWrittenSocket> annSocket;
  ASSERT_TRUE(Connect(annSocket, annToken).contains("result"));
  std::unique_ptr<HandWrittenSocket> bobSocket;
  ASSERT_TRUE(Connect(bobSocket, Token(bob)).contains("result"));

  EXPECT_EQ(Result("logout", Json::array({ann.session}))["code"], 0);
  EXPECT_TRUE(annSocket->ClosedWithin(5000));
  std::unique_ptr<HandWrittenSocket> stale;
  // The token was good until the logout, and is now refused with the code a connect gets for a bad
  // token.
  EXPECT_EQ(Connect(stale, annToken)["error"]["code"], 101);

  EXPECT_EQ(Result("deleteAccount", Json::array({bob.session}))["code"], 0);
  EXPECT_TRUE(bobSocket->ClosedWithin(5000));
  // A new login of ann's device is heard again; what it sends the deleted account is refused.
  const Player annAgain = Login("device-ann");
  std::unique_ptr<HandWrittenSocket> annNew;
  ASSERT_TRUE(Connect(annNew, Token(annAgain)).contains("result"));
  // Bob's account is gone, so nothing is kept for it, as with an id that never existed.
  EXPECT_EQ(Parsed(annNew->Ask(Publish(3, bob.id, "leave")))["error"]["code"], 102);
}

}  // namespace
