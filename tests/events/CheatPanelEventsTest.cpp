/*
 * Drives the cheat panel on a logged-in client and checks what it sends, what the local server
 * then stores and what text the panel shows. The fixture tests start work inside client 0's
 * context, step the world until the panel goes idle or has text, then read back the calls the
 * scripted server recorded. Scripted replies have to be set before the chain that meets them
 * starts. The two plain tests at the end check the ratings text and the address check without a
 * login.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Singleton.h"
#include "src/backend/rpc/ClientNetworking.h"
#include "src/backend/rpc/GameServerAddress.h"
#include "src/backend/startup/LoginController.h"
#include "src/devtools/cheats/CheatPanelEvents.h"
#include "tests/events/EventsClient.h"
#include "tests/support/BackendScene.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/ScriptedGameServer.h"
#include "tests/support/TestWorld.h"

namespace {

using devtools::CheatPanelEvents;
using engine::Json;
using testing_support::ScriptedGameServer;

constexpr const char* kHeroic = "tkHeroicChallenge";

// A logged-in client whose requests pass a scripted server in front of the local one, with the
// events page open on the heroic challenge 12.
class CheatPanelEventsTest : public ::testing::Test {
 protected:
  CheatPanelEventsTest() : client(Json::array({events_testing::HeroicEntry(12, -1, 5, -2)})), scripted(client.server()) {}

  void SetUp() override {
    // A fatal failure here ends SetUp and skips the test body, so no test runs with panel still
    // null.
    ASSERT_TRUE(client.Boot());
    scripted.Connect(client.client());
    // Watching starts after Boot, so the client's own login is not among the calls the tests
    // count.
    for (const char* method : {"authByDeviceID", "setProps", "finishPlayEvent", "getRatings"}) scripted.Watch(method);
    panel = client.world().In(0, [] {
      backend::LoginController::client()->SetNewUrl(engine::Singleton<backend::GameServerAddress>::Get().url());
      auto& page = testing_support::InstantiatePanel<CheatPanelEvents>("CheatPanelEvents");
      page.SetEvent(kHeroic, "12", "");
      return &page;
    });
  }

  // Keeps the recorded order and returns copies, so a result stays usable while later steps record
  // more calls.
  std::vector<ScriptedGameServer::Call> CallsOf(const std::string& method) const {
    std::vector<ScriptedGameServer::Call> found;
    for (const ScriptedGameServer::Call& call : scripted.Calls())
      if (call.method == method) found.push_back(call);
    return found;
  }

  // Returns false only when 60 s pass with the chain still in progress. A chain that stopped on an
  // error also returns true, so callers tell the outcomes apart by the calls and the result text.
  bool RunChain(int count) {
    client.world().In(0, [&] { panel->AddFakePlayers(count); });
    return client.world().RunUntil([&] { return !client.world().In(0, [&] { return panel->isAddPlayersInProgress(); }); },
                                   60.0);
  }

  // Must stay declared before scripted, whose constructor takes client.server(): members are built
  // in declaration order and destroyed in reverse.
  events_testing::EventsClient client;
  ScriptedGameServer scripted;
  CheatPanelEvents* panel = nullptr;
};

TEST_F(CheatPanelEventsTest, ThreeFakePlayersGetTheirOwnAccountsAndShowInTheRatings) {
  ASSERT_TRUE(RunChain(3));
  const std::vector<ScriptedGameServer::Call> logins = CallsOf("authByDeviceID");
  ASSERT_EQ(logins.size(), 3u);
  std::set<std::string> accounts;
  std::vector<std::string> lines;
  for (const ScriptedGameServer::Call& login : logins) {
    const std::string device = login.params[0].get<std::string>();
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // text begins with the prefix. The other prefix checks work the same way.
    EXPECT_EQ(device.rfind("FakePlayer_", 0), 0u) << device;
    const Json props = testing_support::ServerProps(client.server(), device);
    EXPECT_EQ(props.value("PlayerName", std::string()).rfind("FakePlayer_", 0), 0u) << props.dump();
    accounts.insert(props["AccountId"].get<std::string>());
  }
  // The set drops duplicates, so a size of 3 proves that no two logins ended up on one account.
  EXPECT_EQ(accounts.size(), 3u);
  // The authored profile, with the name and a random picture put in.
  for (const ScriptedGameServer::Call& write : CallsOf("setProps")) {
    // Names and values travel as parallel arrays: params[2][0] is the name and params[2][1] the
    // picture. Asserting the names first keeps the indexes below meaningful.
    ASSERT_EQ(write.params[1], Json::array({"PlayerName", "IconID"})) << write.params.dump();
    EXPECT_EQ(write.params[2][0].get<std::string>().rfind("FakePlayer_", 0), 0u);
    EXPECT_GE(write.params[2][1].get<int>(), 1);
    EXPECT_LE(write.params[2][1].get<int>(), 8);
  }
  const std::vector<ScriptedGameServer::Call> finishes = CallsOf("finishPlayEvent");
  ASSERT_EQ(finishes.size(), 3u);
  for (const ScriptedGameServer::Call& finish : finishes) {
    // The result is the fourth parameter, so the size is asserted before index 3 is read.
    ASSERT_EQ(finish.params.size(), 4u);
    EXPECT_GE(finish.params[3].get<int>(), 1);
    EXPECT_LE(finish.params[3].get<int>(), 3);
  }

  client.world().In(0, [&] { panel->GetRatings(); });
  ASSERT_TRUE(client.world().RunUntil([&] { return !client.world().In(0, [&] { return panel->resultText(); }).empty(); }, 30.0));
  const std::string text = client.world().In(0, [&] { return panel->resultText(); });
  EXPECT_EQ(text.rfind("<color=#12D611FF>Get ratings: \n", 0), 0u) << text;
  for (const std::string& account : accounts) {
    // With account "ab" and text "ab: 2;\n", at is 0, the rating sits at 0 + 2 + 2 = 4 and ";\n"
    // starts at 5. Finding the semicolon there also proves that the rating is a single digit.
    const std::size_t at = text.find(account + ": ");
    ASSERT_NE(at, std::string::npos) << account << " in " << text;
    const char rating = text[at + account.size() + 2];
    EXPECT_TRUE(rating >= '1' && rating <= '3') << text;
    EXPECT_EQ(text.substr(at + account.size() + 3, 2), ";\n") << text;
  }
}

TEST_F(CheatPanelEventsTest, AFailedSecondSetPropsStopsTheChainAfterTheFirstPlayer) {
  // One setProps passes and the next fails. The first player logs in, writes its props and
  // finishes; the second logs in and fails on its props; the third never logs in. That gives 2
  // writes, 2 logins and 1 finish.
  scripted.AnswerErrorAfter("setProps", 1, -32000, "store down");
  ASSERT_TRUE(RunChain(3));
  EXPECT_EQ(CallsOf("setProps").size(), 2u);
  EXPECT_EQ(CallsOf("authByDeviceID").size(), 2u);
  EXPECT_EQ(CallsOf("finishPlayEvent").size(), 1u);
  const std::string text = client.world().In(0, [&] { return panel->resultText(); });
  EXPECT_NE(text.find("<color=#E72424FF>"), std::string::npos) << text;
  EXPECT_NE(text.find("OnSetPropsFailure"), std::string::npos) << text;
}

// A reply that reaches the success callback with a code other than 0 ends the chain too.
TEST_F(CheatPanelEventsTest, AReplyWithAnErrorCodeStopsTheChain) {
  // The first player gets as far as its login, so one login and no finish are expected although
  // two players were asked for.
  scripted.AnswerResult("startPlayEvent", {{"code", 5}, {"data", nullptr}});
  ASSERT_TRUE(RunChain(2));
  EXPECT_EQ(CallsOf("authByDeviceID").size(), 1u);
  EXPECT_TRUE(CallsOf("finishPlayEvent").empty());
  const std::string text = client.world().In(0, [&] { return panel->resultText(); });
  EXPECT_NE(text.find("StartPlayFakeEventError: Code: 5"), std::string::npos) << text;
}

TEST_F(CheatPanelEventsTest, FinishPlayEventSendsTheParsedResultOrNothing) {
  client.world().In(0, [&] { panel->SetEvent(kHeroic, "12", "abc"); panel->FinishPlayEvent(); });
  // There is no event to wait for when nothing should be sent, so a fixed second gives a wrong
  // request time to appear.
  client.world().RunFor(1.0);
  EXPECT_TRUE(CallsOf("finishPlayEvent").empty());
  EXPECT_EQ(client.world().In(0, [&] { return panel->resultText(); }),
            "<color=#E72424FF>Fail parse to int result string: Code: abc</color>");

  client.world().In(0, [&] { panel->SetEvent(kHeroic, "12", "12"); panel->FinishPlayEvent(); });
  ASSERT_TRUE(client.world().RunUntil([&] { return !CallsOf("finishPlayEvent").empty(); }, 30.0));
  // Index 0 is this request because the unparsable text above sent none. The field's text "12"
  // must arrive as the number 12.
  EXPECT_EQ(CallsOf("finishPlayEvent")[0].params[3], Json(12));
}

TEST(CheatPanelEventsText, RatingsPrintOneLinePerPlayerAndSkipOtherElements) {
  // Accounts and ratings alternate in one flat array. The trailing 1.5 and null form no pair of
  // text and integer and add no line; a value that is not an array gives empty text.
  EXPECT_EQ(CheatPanelEvents::RatingsText(Json::array({"a", 10, "b", 7, 1.5, nullptr})), "a: 10;\nb: 7;\n");
  EXPECT_EQ(CheatPanelEvents::RatingsText(Json::object()), "");
}

TEST(CheatPanelEventsText, FakePlayersRunOnlyAgainstALocalOrTestServer) {
  testing_support::TestWorld world(1);
  struct Row {
    const char* url;
    bool allowed;
  };
  // The last row begins with "localhost" yet names another host, so the whole host has to be
  // compared, not its beginning.
  for (const Row& row : {Row{"http://127.0.0.1:4567/v1", true}, Row{"https://localhost:5443/v1", true},
                         Row{"http://[::1]:80", true}, Row{"https://game.example.com:5443/v1", false},
                         Row{"https://localhost.example.com/v1", false}}) {
    EXPECT_EQ(world.In(0, [&] { return CheatPanelEvents::IsLocalOrTestServer(row.url); }), row.allowed) << row.url;
  }
}

}  // namespace
