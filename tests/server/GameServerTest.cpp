/*
 * Drives a GameServer in process by passing JSON-RPC text to Handle and checking the replies, and
 * tests ServerDatabase directly for damaged files, messaging tokens and kept messages. A server
 * test usually logs in first and hands the session string back in the parameters of its later
 * calls. Refusals come in two shapes: a nonzero "code" inside "result", or an "error" object with
 * a negative code. Result reads the first and Call is needed for the second. Database tests use
 * ":memory:" or a file in a temporary folder, and there the scopes matter: a database must be
 * closed before its file is read or replaced.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Log.h"
#include "server/GameServer.h"
#include "server/GameServerOptions.h"
#include "server/ServerDatabase.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Json;
using server::ServerDatabase;

// GoogleTest builds a new fixture object for each test, so each one talks to a GameServer of its
// own, already started when the test body begins.
class GameServerTest : public ::testing::Test {
 protected:
  void SetUp() override { server.Start(); }

  // The reply object of one call; the HTTP status must be 200.
  Json Call(const std::string& method, Json params) {
    // The id can be the same for all calls because Handle returns the reply directly and nothing
    // has to be matched up later.
    Json request = {{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}, {"id", "t"}};
    const server::GameServer::Reply reply = server.Handle(request.dump());
    // An EXPECT rather than an ASSERT, since the ASSERT macros cannot be used in a function that
    // returns a value. The body is parsed even after a wrong status.
    EXPECT_EQ(reply.status, 200) << reply.body;
    return Json::parse(reply.body);
  }
  // When a reply has no "result" this gives null, and a following ["code"] is null as well. That
  // equals no number, so a check against 0 still fails as it should.
  Json Result(const std::string& method, Json params) { return Call(method, std::move(params))["result"]; }
  std::string Login(const std::string& device) {
    // The get throws if "data" is not a string, so a failed login stops the test here instead of
    // passing a useless session on.
    return Result("authByDeviceID", Json::array({device, Json::object()}))["data"].get<std::string>();
  }

  server::GameServer server;
};

TEST_F(GameServerTest, DeviceLoginKeepsOneAccountWithItsStore) {
  const std::string first = Login("device-1");
  EXPECT_EQ(first.size(), 32u);
  EXPECT_EQ(Result("setProp", Json::array({first, "Gold", 150}))["code"], 0);
  // setProps takes keys and values as two parallel arrays: "PlayerName" gets the name and "Energy"
  // gets 40. The Cyrillic name also checks that non-ASCII text survives the round trip.
  EXPECT_EQ(Result("setProps", Json::array({first, Json::array({"PlayerName", "Energy"}), Json::array({"Игрок", 40})}))["code"], 0);
  // Writing "Gold" again replaces 150 with 175 and must not move the key behind the two written in
  // between.
  EXPECT_EQ(Result("setProp", Json::array({first, "Gold", 175}))["code"], 0);

  // A repeated login of one device gives a different session string for the same account, so the
  // values written through the first session are read through the second.
  const std::string second = Login("device-1");
  EXPECT_NE(first, second);
  const Json props = Result("getProps", Json::array({second}))["data"];
  // The first write of a key fixes its place; "AccountId" comes with the account.
  EXPECT_EQ(props.dump(), Json({{"AccountId", props["AccountId"]}, {"Gold", 175}, {"PlayerName", "Игрок"}, {"Energy", 40}}).dump());

  EXPECT_EQ(Result("removeProp", Json::array({second, "Gold"}))["code"], 0);
  EXPECT_FALSE(Result("getProps", Json::array({second}))["data"].contains("Gold"));
  // Another device gets another account, whose store holds a single entry and nothing of device-1.
  EXPECT_EQ(Result("getProps", Json::array({Login("device-2")}))["data"].size(), 1u);
}

TEST_F(GameServerTest, MethodsWithASessionAnswerCodeOneWithoutAValidOne) {
  const std::string session = Login("device-1");
  // A string that is no session and a parameter that is not even a string both get code 1 in a
  // normal result, not an invalid-parameters error.
  for (const char* method : {"getProps", "heartBeat", "getConfigVersion", "getRanks", "deleteAccount"}) {
    EXPECT_EQ(Result(method, Json::array({"not-a-session"}))["code"], 1) << method;
    EXPECT_EQ(Result(method, Json::array({42}))["code"], 1) << method;
  }
  EXPECT_EQ(Result("heartBeat", Json::array({session}))["code"], 0);
  // Ends the session without waiting out its lifetime. The string that got 0 a moment ago now gets
  // 1, and only a new login helps.
  server.ExpireSessions();
  EXPECT_EQ(Result("heartBeat", Json::array({session}))["code"], 1);
  const std::string fresh = Login("device-1");
  // The logout itself succeeds with 0, and the very next call with the same session is refused.
  EXPECT_EQ(Result("logout", Json::array({fresh}))["code"], 0);
  EXPECT_EQ(Result("getProps", Json::array({fresh}))["code"], 1);
}

TEST_F(GameServerTest, ASmallEnergyPurchaseAddsTwoGoldenTicketsToItsEventOnly) {
  const std::string session = Login("device-1");
  // Reads the ticket count of one event. Events are told apart by name and number together, and
  // the number travels as a string.
  const auto golden = [&](const char* number) {
    return Result("getEventBoughtEnergy", Json::array({session, "tkHeroicChallenge", number}))["data"];
  };
  for (int bought = 1; bought <= 2; ++bought) {
    // The reply carries the running total of the event, not the amount just added: 2 after the
    // first purchase and 4 after the second.
    EXPECT_EQ(Result("buyEnergySmall", Json::array({session, "tkHeroicChallenge", "12"}))["data"], 2 * bought);
  }
  // The same event name with another number starts from nothing, so the total is 2 and not 6.
  EXPECT_EQ(Result("buyEnergySmall", Json::array({session, "tkHeroicChallenge", "13"}))["data"], 2);
  EXPECT_EQ(golden("12"), 4);
  EXPECT_EQ(golden("13"), 2);
  EXPECT_EQ(Result("buyEnergySmall", Json::array({"not-a-session", "tkHeroicChallenge", "12"}))["code"], 1);
  // Each entry spoils one parameter of an otherwise valid purchase: a number with a letter behind
  // it, a number that is not a string, an empty event name. The total of 4 read after the loop
  // shows that the refusals added no tickets.
  for (const Json& bad : {Json::array({session, "tkHeroicChallenge", "12a"}), Json::array({session, "tkHeroicChallenge", 12}),
                          Json::array({session, "", "12"})}) {
    EXPECT_EQ(Call("buyEnergySmall", bad)["error"]["code"], -32602) << bad.dump();
  }
  EXPECT_EQ(golden("12"), 4);
  // The tickets are the server's: the player's store neither shows nor writes them.
  const Json props = Result("getProps", Json::array({session}))["data"];
  EXPECT_EQ(props.size(), 1u) << props;
}

TEST_F(GameServerTest, MalformedRequestsGetErrorRepliesAndHarmNothing) {
  const std::string session = Login("device-1");
  // Well-formed JSON, 100000 arrays deep. Code that recursed once per level could run out of stack
  // on it, so the test wants an ordinary -32600 reply and a server that goes on working.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string bigValue(70000, 'x');
  struct Case {
    std::string body;
    int code;
  };
  // The expected codes separate the stages a request passes: -32700 for text that is not JSON,
  // -32600 for JSON that is not a valid request, -32601 for an unknown method and -32602 for wrong
  // parameters. The setProp and setProps bodies carry a real session, so that it is the keys and
  // values that get them refused and not the login.
  const Case cases[] = {
      {"", -32700},
      {"{\"jsonrpc\":\"2.0\",", -32700},
      {"\"just text\"", -32600},
      {"[1,2]", -32600},
      {deep, -32600},
      {R"({"jsonrpc":"2.0","params":[],"id":1})", -32600},
      {R"({"jsonrpc":"1.0","method":"getServerTime","id":1})", -32600},
      {R"({"jsonrpc":"2.0","method":"getServerTime","id":{"a":1}})", -32600},
      {R"({"jsonrpc":"2.0","method":"getProps","params":{"s":1},"id":1})", -32602},
      {R"({"jsonrpc":"2.0","method":"noSuchMethod","params":[],"id":1})", -32601},
      {R"({"jsonrpc":"2.0","method":"authByDeviceID","params":[],"id":1})", -32602},
      {R"({"jsonrpc":"2.0","method":"authByDeviceID","params":[7,{}],"id":1})", -32602},
      {R"({"jsonrpc":"2.0","method":"setProp","params":[")" + session + R"(", "", 1],"id":1})", -32602},
      {R"({"jsonrpc":"2.0","method":"setProp","params":[")" + session + R"(", "K"],"id":1})", -32602},
      {R"({"jsonrpc":"2.0","method":"setProp","params":[")" + session + R"(", "K", ")" + bigValue + R"("],"id":1})", -32602},
      {R"({"jsonrpc":"2.0","method":"setProps","params":[")" + session + R"(", ["A","B"], [1]],"id":1})", -32602},
      {R"({"jsonrpc":"2.0","method":"setProps","params":[")" + session + R"(", ["A",5], [1,2]],"id":1})", -32602},
  };
  for (const Case& c : cases) {
    const server::GameServer::Reply reply = server.Handle(c.body);
    // With exceptions turned off, a reply that is not JSON parses to a discarded value. That is
    // not an object, so the ASSERT below reports it together with the request.
    const Json parsed = Json::parse(reply.body, nullptr, false);
    // The message shows only the first 80 characters, since some bodies are many thousands of
    // bytes long.
    ASSERT_TRUE(parsed.is_object()) << c.body.substr(0, 80);
    EXPECT_EQ(parsed["error"]["code"], c.code) << c.body.substr(0, 80);
  }
  // The refused batch wrote nothing, and the server still serves.
  const Json props = Result("getProps", Json::array({session}))["data"];
  // "A" would be here if the batch with the keys "A" and 5 had stored its good first pair before
  // it looked at the second. "K" would come from the setProp calls with a missing or an oversized
  // value.
  EXPECT_FALSE(props.contains("A"));
  EXPECT_FALSE(props.contains("K"));
}

TEST_F(GameServerTest, KeysTheServerWritesAreReadOnlyToClients) {
  const std::string session = Login("device-1");
  const Json account = Result("getProps", Json::array({session}))["data"]["AccountId"];
  // The batch puts the writable "Gold" ahead of the refused "AccountId", so a server that wrote
  // pairs one by one while checking them would leave "Gold" behind.
  Json refused[] = {
      Call("setProp", Json::array({session, "AccountId", "someone-else"})),
      Call("setProps", Json::array({session, Json::array({"Gold", "AccountId"}), Json::array({5, "someone-else"})})),
      Call("removeProp", Json::array({session, "AccountId"})),
  };
  for (Json& reply : refused) {
    // The code is not the one for malformed parameters, since these calls are well formed, and the
    // message has to name the key that was refused.
    EXPECT_EQ(reply["error"]["code"], -32001) << reply;
    EXPECT_NE(reply["error"]["message"].get<std::string>().find("AccountId"), std::string::npos) << reply;
  }
  // The refused batch wrote none of its pairs; keys the client owns, "PlatformID" among them, stay writable.
  EXPECT_FALSE(Result("getProps", Json::array({session}))["data"].contains("Gold"));
  EXPECT_EQ(Result("setProps", Json::array({session, Json::array({"Gold", "PlatformID"}), Json::array({5, "gp-1"})}))["code"], 0);
  const Json props = Result("getProps", Json::array({session}))["data"];
  // The id is compared with the one read before the refused calls, so a partial or late write
  // would show.
  EXPECT_EQ(props["AccountId"], account);
  EXPECT_EQ(props["PlatformID"], "gp-1");
}

TEST_F(GameServerTest, ARankNameBelongsToTheAccountThatFirstWroteIt) {
  const std::string mine = Login("device-1");
  const std::string theirs = Login("device-2");
  EXPECT_EQ(Result("setRank", Json::array({mine, "Ann", "120"}))["code"], 0);
  EXPECT_EQ(Result("setRank", Json::array({theirs, "Bob", "90"}))["code"], 0);

  // The session is valid and the score well formed, so only the ownership of "Ann" can be the
  // reason for the refusal.
  Json overwrite = Call("setRank", Json::array({theirs, "Ann", "999999"}));
  EXPECT_EQ(overwrite["error"]["code"], -32001) << overwrite;
  // Another session of the same account may.
  EXPECT_EQ(Result("setRank", Json::array({Login("device-1"), "Ann", "130"}))["code"], 0);
  // A deleted account's names stay on the board and no one takes them over.
  EXPECT_EQ(Result("deleteAccount", Json::array({theirs}))["code"], 0);
  // "Bob" was written by the account just deleted, and its name must not become free. The final
  // board shows neither 999999 nor 1, only the values their owners wrote.
  EXPECT_EQ(Call("setRank", Json::array({mine, "Bob", "1"}))["error"]["code"], -32001);
  EXPECT_EQ(Result("getRanks", Json::array({mine}))["data"], Json::parse(R"([["Ann","130"],["Bob","90"]])"));
}

TEST_F(GameServerTest, LinkRelinkAndPlatformLogin) {
  const std::string deviceA = Login("device-a");
  const std::string deviceB = Login("device-b");
  // Linking names the device by its id and needs no session. The answer is in "data": 0 when the
  // link was made, 1 when the platform id already belongs to another account and nothing changed.
  EXPECT_EQ(Result("linkGooglePlayID", Json::array({"gp-1", "device-a"}))["data"], 0);
  // The platform account belongs to device A's account now.
  EXPECT_EQ(Result("linkGooglePlayID", Json::array({"gp-1", "device-b"}))["data"], 1);
  // The device given along belongs to account B, yet the login must reach account A, because the
  // platform id decides.
  const std::string viaPlatform = Result("authByGooglePlayID", Json::array({"gp-1", "device-b"}))["data"];
  const std::string accountA = Result("getProps", Json::array({deviceA}))["data"]["AccountId"];
  const std::string accountB = Result("getProps", Json::array({deviceB}))["data"]["AccountId"];
  EXPECT_EQ(Result("getProps", Json::array({viaPlatform}))["data"]["AccountId"], accountA);

  // Relinking moves the id where linking refused to. The next login by "gp-1" therefore lands in
  // account B.
  EXPECT_EQ(Result("relinkGooglePlayID", Json::array({"gp-1", "device-b"}))["data"], 0);
  const std::string moved = Result("authByGooglePlayID", Json::array({"gp-1", Json::object()}))["data"];
  EXPECT_EQ(Result("getProps", Json::array({moved}))["data"]["AccountId"], accountB);

  EXPECT_EQ(Result("deleteAccount", Json::array({moved}))["code"], 0);
  EXPECT_EQ(Result("getProps", Json::array({moved}))["code"], 1);
  // The deletion ended the session it was asked through and freed the device as well: logging in
  // with device-b now opens a new account with another id.
  EXPECT_NE(Result("getProps", Json::array({Login("device-b")}))["data"]["AccountId"], accountB);
}

TEST_F(GameServerTest, PresenceRanksTimeDocumentsAndMessagingTokens) {
  const std::string me = Login("device-1");
  const std::string friendSession = Login("device-2");
  const std::string meId = Result("getProps", Json::array({me}))["data"]["AccountId"];
  const std::string friendId = Result("getProps", Json::array({friendSession}))["data"]["AccountId"];
  Result("heartBeat", Json::array({friendSession}));
  // Three ids are asked for: the friend, who has just sent a heartbeat, the caller and an unknown
  // one. Only the friend comes back.
  EXPECT_EQ(Result("getOnline", Json::array({me, Json::array({friendId, meId, "nobody"})}))["data"], Json::array({friendId}));
  Result("logout", Json::array({friendSession}));
  // The logout takes effect at once, without waiting for the last heartbeat to grow old.
  EXPECT_EQ(Result("getOnline", Json::array({me, Json::array({friendId})}))["data"], Json::array());

  Result("setRank", Json::array({me, "Ann", "120"}));
  Result("setRank", Json::array({me, "Bob", "90"}));
  // A second score under the same name replaces the first, so the board has one row for "Ann" with
  // 130 and none with 120.
  Result("setRank", Json::array({me, "Ann", "130"}));
  EXPECT_EQ(Result("getRanks", Json::array({me}))["data"], Json::parse(R"([["Ann","130"],["Bob","90"]])"));

  EXPECT_GT(Result("getServerTime", Json::array())["data"].get<std::int64_t>(), 1600000000);
  EXPECT_EQ(Result("getMainConfig", Json::array({me}))["data"].size(), 2u);
  for (const char* method : {"getBattlePassConfig", "getEventsConfig", "getABTestsConfig", "getProhibitedDevicesConfig",
                             "getOffersConfig", "getExpeditionConfig", "getConfigVersion", "getExpeditionConfigVersion"}) {
    const Json data = Result(method, Json::array({me}))["data"];
    // These configurations arrive as an array of one string. An ASSERT is used because the element
    // is indexed in the same form further down.
    ASSERT_TRUE(data.is_array() && data.size() == 1 && data[0].is_string()) << method;
  }
  // The string is JSON text of its own inside the JSON reply, so it has to be parsed a second
  // time.
  EXPECT_TRUE(Json::parse(Result("getABTestsConfig", Json::array({me}))["data"][0].get<std::string>()).is_object());

  // A session may ask for a messaging token only for its own account. The friend's id gets code 2,
  // and the caller's own id gets a token that leads back to that id.
  EXPECT_EQ(Result("authCent", Json::array({me, friendId}))["code"], 2);
  const std::string token = Result("authCent", Json::array({me, meId}))["data"];
  const server::MessagingAccounts accounts = server.messagingAccounts();
  EXPECT_EQ(accounts.tokenAccount(token), meId);
  EXPECT_FALSE(accounts.tokenAccount("forged"));
}

// A server pinned to another day answers that day's time, and the sessions and messaging tokens
// it gives on its clock hold on the same clock.
TEST(GameServerClockTest, AShiftedClockIsTheOneEveryTimeIsKeptOn) {
  server::GameServerOptions options;
  // Three days back, that is -259200 seconds. It has to be set before the server is constructed
  // from the options.
  options.clockShiftSeconds = -3 * 24 * 3600.0;
  server::GameServer shifted(options);
  shifted.Start();
  // Does the work of the fixture's Result for this separately configured server, without checking
  // the HTTP status.
  const auto result = [&](const std::string& method, Json params) {
    const Json request = {{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}, {"id", "t"}};
    return Json::parse(shifted.Handle(request.dump()).body)["result"];
  };
  const auto wall = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  const std::int64_t time = result("getServerTime", Json::array())["data"].get<std::int64_t>();
  // The wall clock and the server's clock are read at slightly different moments, so 60 seconds of
  // slack are allowed. That is tiny beside a shift of three days, so an ignored shift still fails.
  EXPECT_NEAR(static_cast<double>(time), static_cast<double>(wall) + options.clockShiftSeconds, 60.0);

  const std::string session = result("authByDeviceID", Json::array({"device-1", Json::object()}))["data"].get<std::string>();
  const Json props = result("getProps", Json::array({session}));
  // A session stamped on one clock and checked on the other would be three days out. The ASSERT
  // stops here because the next line needs the props to hold an account id.
  ASSERT_EQ(props["code"], 0) << "a session given on the shifted clock is valid on it";
  const std::string id = props["data"]["AccountId"];
  const std::string token = result("authCent", Json::array({session, id}))["data"];
  EXPECT_EQ(shifted.messagingAccounts().tokenAccount(token), id) << "its token is checked on the same clock";
}

TEST_F(GameServerTest, FriendRequestsNeedTheOwnSessionAndAnAcceptanceListsEachInTheOther) {
  const std::string ann = Login("device-ann");
  const std::string bob = Login("device-bob");
  const std::string annId = Result("getProps", Json::array({ann}))["data"]["AccountId"];
  const std::string bobId = Result("getProps", Json::array({bob}))["data"]["AccountId"];
  // These three values are what getPlayersInfo is expected to show for Bob further down.
  Result("setProps", Json::array({bob, Json::array({"PlayerName", "AccountLevel", "IconID"}), Json::array({"Bob", 4, 3})}));

  // The first call has no valid session and gets 1. The second has Ann's session but gives Bob's
  // id as the caller's, which gets 2, so a session cannot act in another account's name.
  for (const char* method : {"getFriendRequests", "getMyFriendRequests", "sendFriendRequest", "acceptFriendRequest",
                             "declineFriendRequest", "withdrawFriendRequest", "getPlayersInfo"}) {
    EXPECT_EQ(Result(method, Json::array({"not-a-session", annId, bobId}))["code"], 1) << method;
    EXPECT_EQ(Result(method, Json::array({ann, bobId, bobId}))["code"], 2) << method;
  }
  // Code 3 refuses a request that makes no sense although the session is right: to oneself, to an
  // account that does not exist, or, below, an acceptance of something that was never asked.
  EXPECT_EQ(Result("sendFriendRequest", Json::array({ann, annId, annId}))["code"], 3);
  EXPECT_EQ(Result("sendFriendRequest", Json::array({ann, annId, "nobody"}))["code"], 3);
  // Only the asked account accepts, and only what was asked.
  EXPECT_EQ(Result("acceptFriendRequest", Json::array({ann, annId, bobId}))["code"], 3);

  EXPECT_EQ(Result("sendFriendRequest", Json::array({ann, annId, bobId}))["code"], 0);
  EXPECT_EQ(Result("getMyFriendRequests", Json::array({ann, annId}))["data"], Json::array({bobId}));
  EXPECT_EQ(Result("getFriendRequests", Json::array({bob, bobId}))["data"], Json::array({annId}));
  // One string comes back for each id, in the order asked. Bob's holds his level 4, his name and
  // his icon 3. An unknown id gets a fixed placeholder, which differs from the answer for Ann, who
  // exists but has set none of these values.
  EXPECT_EQ(Result("getPlayersInfo", Json::array({ann, annId, Json::array({bobId, "nobody", annId})}))["data"],
            Json::array({"4, Bob, 0.00, 3", "0, d, 0, 0", "0, , 0.00, 0"}));

  EXPECT_EQ(Result("acceptFriendRequest", Json::array({bob, bobId, annId}))["code"], 0);
  // The acceptance used the request up, so a second one finds nothing to accept and the list of
  // open requests is empty.
  EXPECT_EQ(Result("acceptFriendRequest", Json::array({bob, bobId, annId}))["code"], 3);
  EXPECT_EQ(Result("getFriendRequests", Json::array({bob, bobId}))["data"], Json::array());
  // With one friend the list is exactly that friend's id. Both stores are checked because a single
  // call by Bob has to write to both accounts.
  EXPECT_EQ(Result("getProps", Json::array({ann}))["data"]["FriendsList"], bobId);
  EXPECT_EQ(Result("getProps", Json::array({bob}))["data"]["FriendsList"], annId);

  const std::string cid = Login("device-cid");
  const std::string cidId = Result("getProps", Json::array({cid}))["data"]["AccountId"];
  Result("sendFriendRequest", Json::array({cid, cidId, annId}));
  Result("sendFriendRequest", Json::array({cid, cidId, bobId}));
  // The two ways a request ends without a friendship: the asked account declines, or the asking
  // account withdraws. Either must also take it out of the asker's own list.
  EXPECT_EQ(Result("declineFriendRequest", Json::array({ann, annId, cidId}))["code"], 0);
  EXPECT_EQ(Result("withdrawFriendRequest", Json::array({cid, cidId, bobId}))["code"], 0);
  EXPECT_EQ(Result("getMyFriendRequests", Json::array({cid, cidId}))["data"], Json::array());
  EXPECT_EQ(Result("acceptFriendRequest", Json::array({ann, annId, cidId}))["code"], 3);
  EXPECT_EQ(Result("getProps", Json::array({ann}))["data"]["FriendsList"], bobId);
}

TEST_F(GameServerTest, TestControlsShapeTheNextMatchingReplies) {
  // One 500 for getServerTime and code 7 for two replies of whatever method. The 500 does not use
  // up one of the two, so the four calls below give 500, 7, 7 and then a normal 0.
  server.testControls().Fail500(1, "getServerTime");
  server.testControls().AnswerCode(7, 2);
  const Json time = {{"jsonrpc", "2.0"}, {"method", "getServerTime"}, {"id", 1}};
  // Handle is called directly here because Call expects status 200.
  EXPECT_EQ(server.Handle(time.dump()).status, 500);
  EXPECT_EQ(Result("getServerTime", Json::array())["code"], 7);
  EXPECT_EQ(Result("authByDeviceID", Json::array({"d", Json::object()}))["code"], 7);
  EXPECT_EQ(Result("getServerTime", Json::array())["code"], 0);
}

std::string ReadFile(const std::filesystem::path& path) {
  // Binary mode keeps the bytes as they are on disk, which the comparison with the damaged input
  // relies on. A file that cannot be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before a
  // database opens the file. Any earlier content is cut away.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The error lines logged while it lives.
class ErrorLog {
 public:
  ErrorLog() {
    // The listener holds a pointer to this object, so the object has to stay where it is until the
    // listener is removed.
    id_ = engine::Log::AddListener([this](const engine::LogMessage& m) {
      if (m.type == engine::LogType::Error) lines_.emplace_back(m.message);
    });
  }
  // Runs before the members are destroyed, so the listener is unregistered while the vector it
  // fills still exists.
  ~ErrorLog() { engine::Log::RemoveListener(id_); }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
  std::uint64_t id_;
};

TEST(ServerDatabaseFileTest, ADamagedFileIsSetAsideAndAFreshOneTakesItsPlace) {
  testing_support::TempFolder folder;
  const std::filesystem::path file = folder.path() / "local-game-server.db";
  const std::filesystem::path aside = folder.path() / "local-game-server.db.corrupt";
  std::string account;
  {
    // The inner block closes the database before its file is read, so the copy in sound is a
    // complete one.
    ServerDatabase database(file.string());
    account = database.CreateAccount();
    database.SetIdentity(account, ServerDatabase::Identity::Device, "device-1");
    std::vector<std::pair<std::string, Json>> pairs;
    // 300 values of 100 bytes are 30000 bytes before keys and overhead, which spreads the file
    // over several pages. The check below wants more than 32768 bytes.
    for (int i = 0; i < 300; ++i) pairs.emplace_back("Key" + std::to_string(i), std::string(100, 'v'));
    database.SetProps(account, pairs);
  }
  const std::string sound = ReadFile(file);
  ASSERT_GT(sound.size(), 8u * 4096) << "too few pages for a cut to lose any";
  {
    // The undamaged file must open without an error line and still know the device, or the cases
    // below would prove nothing. The log is declared before the database so that it also hears
    // what the constructor reports.
    ErrorLog log;
    ServerDatabase database(file.string());
    EXPECT_EQ(database.FindAccount(ServerDatabase::Identity::Device, "device-1"), account);
    EXPECT_TRUE(log.lines().empty());
  }

  // The cases work in pages of 4096 bytes. The last one overwrites a page near the middle and
  // leaves the size alone: for a file of 40960 bytes, 40960 / 8192 * 4096 is 20480, so the sixth
  // of ten pages is replaced. The file's length and its first page then give no hint of the
  // damage.
  const std::pair<const char*, std::string> cases[] = {
      {"garbage", std::string(3 * 4096, '\x5a')},
      {"cut inside the header", sound.substr(0, 60)},
      {"cut after the first page", sound.substr(0, 4096)},
      {"cut in half", sound.substr(0, sound.size() / 2)},
      {"last page cut off", sound.substr(0, sound.size() - 4096)},
      {"a page overwritten", sound.substr(0, sound.size() / 8192 * 4096) + std::string(4096, '\x5a') +
                                 sound.substr(sound.size() / 8192 * 4096 + 4096)},
  };
  for (const auto& [name, damaged] : cases) {
    SCOPED_TRACE(name);
    WriteFile(file, damaged);
    std::string fresh;
    {
      ErrorLog log;
      ServerDatabase database(file.string());
      // The fresh file knows nothing of the old account. The device is registered again so that
      // the reopening below has something to find.
      EXPECT_FALSE(database.FindAccount(ServerDatabase::Identity::Device, "device-1"));
      fresh = database.CreateAccount();
      database.SetIdentity(fresh, ServerDatabase::Identity::Device, "device-1");
      // Exactly one line, however many checks the damage fails. An ASSERT, because the lines below
      // index the first entry.
      ASSERT_EQ(log.lines().size(), 1u);
      EXPECT_NE(log.lines()[0].find(file.string() + " is damaged"), std::string::npos) << log.lines()[0];
      EXPECT_NE(log.lines()[0].find("moved it to " + aside.string()), std::string::npos) << log.lines()[0];
    }
    // From the second case on, a file set aside by the case before is already there, so this also
    // shows that the newer one replaces it.
    EXPECT_EQ(ReadFile(aside), damaged);
    ErrorLog log;
    // Opening once more proves that the replacement was written to disk as a sound file: the new
    // account is found and nothing is logged.
    ServerDatabase reopened(file.string());
    EXPECT_EQ(reopened.FindAccount(ServerDatabase::Identity::Device, "device-1"), fresh);
    EXPECT_TRUE(log.lines().empty());
  }
}

TEST(ServerDatabaseMessagingTest, TokensExpireAndAnAccountHoldsOnlyItsNewest) {
  ServerDatabase database(":memory:");
  const std::string account = database.CreateAccount();
  const std::string other = database.CreateAccount();
  std::vector<std::string> tokens;
  // Six tokens issued at 1000 to 1005 with at most 4 held, so the tokens at index 0 and 1 are
  // pushed out. The other account's token does not count toward this limit.
  for (int i = 0; i < 6; ++i) tokens.push_back(database.NewMessagingToken(account, 1000 + i, 4));
  const std::string othersToken = database.NewMessagingToken(other, 1000, 4);
  EXPECT_FALSE(database.MessagingTokenAccount(tokens[0], 0));
  EXPECT_FALSE(database.MessagingTokenAccount(tokens[1], 0));
  // A bound of 0 lies before every time of issue here, so age plays no part and only the limit of
  // 4 decides.
  for (int i = 2; i < 6; ++i) EXPECT_EQ(database.MessagingTokenAccount(tokens[i], 0), account) << i;
  EXPECT_EQ(database.MessagingTokenAccount(othersToken, 0), other);

  // Issued before the given time: expired, and gone for later checks too.
  EXPECT_FALSE(database.MessagingTokenAccount(tokens[3], 1004));
  EXPECT_FALSE(database.MessagingTokenAccount(tokens[3], 0));
  EXPECT_EQ(database.MessagingTokenAccount(tokens[4], 1004), account);

  database.EndMessagingTokens(account);
  // Index 5 is the newest token and would have outlived the rest. It ends with its account's
  // others, while the other account keeps its own.
  EXPECT_FALSE(database.MessagingTokenAccount(tokens[5], 0));
  EXPECT_EQ(database.MessagingTokenAccount(othersToken, 0), other);
}

TEST(ServerDatabaseMessagingTest, KeptPublicationsAreAnAccountsNewestAndYoungest) {
  ServerDatabase database(":memory:");
  const std::string account = database.CreateAccount();
  // An account that does not exist gives false and keeps nothing.
  EXPECT_FALSE(database.KeepMessage("no-such-account", "sender", "{}", 0, 100));
  // 105 messages at times 0 to 104 with room for 100: the five oldest go, and 5 to 104 remain,
  // oldest first.
  for (int i = 0; i < 105; ++i) {
    ASSERT_TRUE(database.KeepMessage(account, "sender", Json{{"input", std::to_string(i)}}.dump(), i, 100));
  }
  std::vector<server::KeptMessage> kept = database.KeptMessages(account, 0);
  ASSERT_EQ(kept.size(), 100u);
  EXPECT_EQ(kept.front().data, R"({"input":"5"})");
  EXPECT_EQ(kept.back().data, R"({"input":"104"})");
  EXPECT_EQ(kept.back().sender, "sender");

  // Only messages from time 50 on are given, 50 itself included, which leaves 104 - 50 + 1 = 55.
  kept = database.KeptMessages(account, 50);
  ASSERT_EQ(kept.size(), 55u);
  EXPECT_EQ(kept.front().data, R"({"input":"50"})");
  // Forgetting goes up to and including the given id. kept[9] is the message "59", so the 45 from
  // 60 to 104 are left.
  database.ForgetMessages(account, kept[9].id);
  kept = database.KeptMessages(account, 0);
  ASSERT_EQ(kept.size(), 45u);
  EXPECT_EQ(kept.front().data, R"({"input":"60"})");

  database.DeleteAccount(account);
  EXPECT_TRUE(database.KeptMessages(account, 0).empty());
}

TEST(ServerDatabaseFileTest, MessagingTokensFromBeforeTheyExpiredOpenAsExpired) {
  testing_support::TempFolder folder;
  const std::string file = (folder.path() / "old.db").string();
  sqlite3* old = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &old), SQLITE_OK);
  // Writes the tables by hand in a layout whose messaging_tokens has no column for the time of
  // issue, with one account and one token already in them.
  ASSERT_EQ(sqlite3_exec(old,
                         "CREATE TABLE accounts (id TEXT PRIMARY KEY, device_id TEXT UNIQUE, platform_id TEXT UNIQUE,"
                         " apple_id TEXT UNIQUE, last_seen REAL NOT NULL DEFAULT 0);"
                         "CREATE TABLE messaging_tokens (token TEXT PRIMARY KEY,"
                         " account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE);"
                         "INSERT INTO accounts (id) VALUES ('a1');"
                         "INSERT INTO messaging_tokens VALUES ('old-token', 'a1');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(old);

  ServerDatabase database(file);
  // A token without a known time of issue counts as older than the bound of 1. The account beside
  // it must survive the opening, as the new token issued to "a1" at time 5 shows.
  EXPECT_FALSE(database.MessagingTokenAccount("old-token", 1));
  const std::string token = database.NewMessagingToken("a1", 5, 4);
  EXPECT_EQ(database.MessagingTokenAccount(token, 1), "a1");
}

}  // namespace
