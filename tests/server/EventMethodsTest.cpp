/*
 * Drives a whole GameServer in process through its JSON-RPC entry point and checks the ticket, run
 * and rating methods of timed events. The fixture writes its own events document, starts the
 * server on a clock that moves only when Step is called, and wraps requests in helpers that add
 * session, event name and event number. Tests log in by device, change state with start, buy or
 * finish calls, and read it back through the getters, so order inside a test matters. The last
 * test builds its own server on the default documents and checks how event dates and the document
 * version follow the server's day.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/Json.h"
#include "server/GameServer.h"
#include "server/GameServerOptions.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Json;

constexpr double kNoon = 1798804800;  // 01.01.2027 12:00 UTC
constexpr const char* kHeroic = "tkHeroicChallenge";

// A game server on a stepped clock serving a small events document: a heroic challenge (12, five
// common tickets), a win-streak last stand (7), a quests event (9) and a heroic entry without a
// ticket cap (14).
class EventMethodsTest : public ::testing::Test {
 protected:
  EventMethodsTest() {
    // The copy has to come before the write below: opening the stream truncates the copied
    // eventsConfig.json, while copying onto a file already there would throw. The stream is a
    // temporary, so the file is flushed and closed at the end of that statement, before the server
    // starts.
    std::filesystem::copy(engine::DataAssets::Root() / "server", documents.path(), std::filesystem::copy_options::recursive);
    std::ofstream(documents.path() / "eventsConfig.json") << R"([
      {"eventType": "heroic_challenge", "eventNumber": 12, "maxEnergy": 5},
      {"eventType": "last_stand_win_streak", "eventNumber": 7, "maxEnergy": 3},
      {"eventType": "quests_event", "eventNumber": 9},
      {"eventType": "heroic_challenge", "eventNumber": 14}])";
    server::GameServerOptions options;
    options.documentsFolder = documents.path();
    options.wallClock = [this] { return now.load(); };
    options.sessionIdleSeconds = 30 * 24 * 3600.0;  // the steps pass hours
    server = std::make_unique<server::GameServer>(options);
    server->Start();
  }

  // Returns the whole reply, so a caller can look at either "result" (the method answered, perhaps
  // with a nonzero code) or "error" (the request itself was rejected). Handle is called directly,
  // with no network in between.
  Json Call(const std::string& method, Json params) {
    const Json request = {{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}, {"id", "t"}};
    return Json::parse(server->Handle(request.dump()).body);
  }
  // Logging in again with the same device id gives a new session on the same account, which the
  // session test relies on when it reads tickets back after an expiry.
  std::string Login(const std::string& device) {
    return Call("authByDeviceID", Json::array({device, Json::object()}))["result"]["data"].get<std::string>();
  }
  std::string AccountId(const std::string& session) {
    return Call("getProps", Json::array({session}))["result"]["data"]["AccountId"].get<std::string>();
  }
  // The reply of method for [session, name, number] and the extra parameters.
  Json Event(const std::string& method, const std::string& session, const std::string& name, const std::string& number,
             const Json& extra = Json::array()) {
    Json params = Json::array({session, name, number});
    for (const Json& param : extra) params.push_back(param);
    return Call(method, std::move(params));
  }
  // Works on event 12 and keeps just the "result" part. A request rejected with a JSON-RPC error
  // therefore comes back as null here; tests of such errors go through Call.
  Json Heroic(const std::string& method, const std::string& session, const Json& extra = Json::array()) {
    return Event(method, session, kHeroic, "12", extra)["result"];
  }
  // A separate load and store, which is enough because the test body is the sole writer of the
  // clock.
  void Step(double seconds) { now = now.load() + seconds; }

  testing_support::TempFolder documents;
  std::atomic<double> now{kNoon};
  // Declared last so that it is destroyed first: the server's clock callback reads now through
  // this fixture and its documents lie in the temporary folder, so both must outlive it.
  std::unique_ptr<server::GameServer> server;
};

TEST_F(EventMethodsTest, EachMethodAnswersItsValueAndSpendsOrAddsOnlyItsOwnTickets) {
  const std::string session = Login("device-1");
  const std::string me = AccountId(session);
  struct Step {
    const char* method;
    Json extra;
    int code;
    Json data;  // null: not checked
  };
  // The rows run in order on one account, each building on the state the earlier ones left. Common
  // tickets go 5, 4 after a start, and back to 5 with the ad ticket; bought ones go 0, 10, 12,
  // then 11 after a start that spends one. The two finishes add up, 120 + 30 = 150 points and 2
  // runs.
  const Step steps[] = {
      {"getEventEnergy", Json::array(), 0, 5},
      {"getEventBoughtEnergy", Json::array(), 0, 0},
      {"getTimeToNextEventEnergy", Json::array(), 0, 0},
      {"getMoreFreeAdsEnergyCount", Json::array(), 0, 3},
      {"getTimeToNextFreeAdsEnergy", Json::array(), 0, 0},
      {"getEventRunsCount", Json::array(), 0, 0},
      {"getMyRating", Json::array(), 0, 0},
      {"getMyRatingPosition", Json::array(), 3, nullptr},  // no run yet: not on the board
      {"getRatings", Json::array({0}), 0, Json::array()},
      {"startPlayEvent", Json::array(), 0, 4},
      {"getEventEnergy", Json::array(), 0, 4},
      {"getTimeToNextEventEnergy", Json::array(), 0, 3600},
      {"buyEnergy", Json::array(), 0, 10},
      {"buyEnergySmall", Json::array(), 0, 12},
      {"startPlayEventWithBoughtEnergy", Json::array(), 0, 11},
      {"getEventBoughtEnergy", Json::array(), 0, 11},
      {"getEventEnergy", Json::array(), 0, 4},
      {"buyEnergyAds", Json::array(), 0, 5},
      {"getMoreFreeAdsEnergyCount", Json::array(), 0, 2},
      {"getTimeToNextEventEnergy", Json::array(), 0, 0},
      {"finishPlayEvent", Json::array({120}), 0, nullptr},
      {"finishPlayEvent", Json::array({30}), 0, nullptr},
      {"getEventRunsCount", Json::array(), 0, 2},
      {"getMyRating", Json::array(), 0, 150},
      {"getMyRatingPosition", Json::array(), 0, 0},
      {"getRatings", Json::array({0}), 0, Json::array({me, 150})},
  };
  for (const Step& step : steps) {
    const Json result = Heroic(step.method, session, step.extra);
    SCOPED_TRACE(std::string(step.method) + " " + step.extra.dump());
    // Stops before indexing a missing result, which is what a JSON-RPC error reply would leave.
    ASSERT_TRUE(result.is_object());
    EXPECT_EQ(result["code"], step.code);
    if (!step.data.is_null()) {
      EXPECT_EQ(result["data"], step.data);
    }
    // Equality compares numeric values, so 5.0 could pass for 5; the type is checked separately.
    if (step.data.is_number()) {
      EXPECT_TRUE(result["data"].is_number_integer());
    }
  }
  // Another account's tickets and rating stand apart.
  const std::string other = Login("device-2");
  EXPECT_EQ(Heroic("getEventEnergy", other)["data"], 5);
  EXPECT_EQ(Heroic("getEventBoughtEnergy", other)["data"], 0);
  EXPECT_EQ(Heroic("getMyRating", other)["data"], 0);
}

TEST_F(EventMethodsTest, CommonTicketsComeBackOnePerPeriodFromWhenTheCountFellBelowTheCap) {
  const std::string session = Login("device-1");
  const auto energy = [&] { return Heroic("getEventEnergy", session)["data"]; };
  const auto untilNext = [&] { return Heroic("getTimeToNextEventEnergy", session)["data"]; };
  ASSERT_EQ(Heroic("startPlayEvent", session)["code"], 0);
  Step(1800);
  ASSERT_EQ(Heroic("startPlayEvent", session)["code"], 0);  // a spend below the cap keeps the period running
  EXPECT_EQ(energy(), 3);
  EXPECT_EQ(untilNext(), 1800);
  // The clock now stands 3599.5 s after the first spend. Half a second remains, which is reported
  // as 1, and the ticket has not been added yet.
  Step(1799.5);
  EXPECT_EQ(energy(), 3);
  EXPECT_EQ(untilNext(), 1) << "whole seconds, rounded up";
  Step(0.5);
  EXPECT_EQ(energy(), 4);
  EXPECT_EQ(untilNext(), 3600);
  // Five periods pass with one ticket missing, so the count goes from 4 to 5 and stops, and with a
  // full stock there is no next ticket to wait for.
  Step(3600 * 5);
  EXPECT_EQ(energy(), 5) << "never past the cap";
  EXPECT_EQ(untilNext(), 0);

  // A spend at the cap starts the period then, not at the last refill.
  Step(100);
  for (int left = 4; left >= 0; --left) EXPECT_EQ(Heroic("startPlayEvent", session)["data"], left);
  EXPECT_EQ(Heroic("startPlayEvent", session)["code"], 3);
  EXPECT_EQ(Heroic("startPlayEventWithBoughtEnergy", session)["code"], 3);
  EXPECT_EQ(energy(), 0);
  // 7210 s is two full periods and 10 s of a third: two tickets come back and 3600 - 10 = 3590 s
  // remain. The leftover seconds are kept, not dropped at a refill.
  Step(3600 * 2 + 10);
  EXPECT_EQ(energy(), 2);
  EXPECT_EQ(untilNext(), 3590);
}

TEST_F(EventMethodsTest, AdTicketsStopAtTheDaysAllowanceAndComeBackTheNextServerDay) {
  const std::string session = Login("device-1");
  // Four spends leave one common ticket, making room for four more. The fourth ad ticket below is
  // thus refused with code 4 for the used-up allowance of three, at a stock of 4, and not for a
  // full stock, which is code 3.
  for (int i = 0; i < 4; ++i) ASSERT_EQ(Heroic("startPlayEvent", session)["code"], 0);
  for (int energy = 2; energy <= 4; ++energy) EXPECT_EQ(Heroic("buyEnergyAds", session)["data"], energy);
  EXPECT_EQ(Heroic("buyEnergyAds", session)["code"], 4);
  EXPECT_EQ(Heroic("getEventEnergy", session)["data"], 4);
  EXPECT_EQ(Heroic("getMoreFreeAdsEnergyCount", session)["data"], 0);
  EXPECT_EQ(Heroic("getTimeToNextFreeAdsEnergy", session)["data"], 12 * 3600) << "until the server's midnight";

  Step(12 * 3600);
  EXPECT_EQ(Heroic("getMoreFreeAdsEnergyCount", session)["data"], 3);
  EXPECT_EQ(Heroic("getTimeToNextFreeAdsEnergy", session)["data"], 0);
  EXPECT_EQ(Heroic("getEventEnergy", session)["data"], 5) << "refilled meanwhile";
  // This refusal must not use up the allowance: after one spend and one accepted ad ticket the
  // count left is 3 - 1 = 2.
  EXPECT_EQ(Heroic("buyEnergyAds", session)["code"], 3) << "a full stock takes no ad ticket";
  EXPECT_EQ(Heroic("startPlayEvent", session)["data"], 4);
  EXPECT_EQ(Heroic("buyEnergyAds", session)["data"], 5);
  EXPECT_EQ(Heroic("getMoreFreeAdsEnergyCount", session)["data"], 2);
}

TEST_F(EventMethodsTest, UnknownEventsAndBadParametersAreRefusedAndChangeNothing) {
  const std::string session = Login("device-1");
  struct Unknown {
    const char* name;
    const char* number;
  };
  // Each pair fails for another reason: no such number, a name that does not match event 12, a
  // number with a leading zero, a number belonging to the quests event, and a heroic event without
  // a ticket cap. The number must match as written, so "012" does not find 12.
  const Unknown unknown[] = {
      {kHeroic, "99"}, {"tkLastStand", "12"}, {kHeroic, "012"}, {"tkLastStandWinStreak", "9"}, {kHeroic, "14"}};
  for (const Unknown& event : unknown) {
    // The extra 0 is the offset getRatings needs; the other methods still answer code 2 with it
    // present.
    for (const char* method : {"startPlayEvent", "startPlayEventWithBoughtEnergy", "buyEnergy", "buyEnergySmall",
                               "buyEnergyAds", "getEventEnergy", "getRatings"}) {
      EXPECT_EQ(Event(method, session, event.name, event.number, Json::array({0}))["result"]["code"], 2)
          << method << " " << event.name << " " << event.number;
    }
    EXPECT_EQ(Event("finishPlayEvent", session, event.name, event.number, Json::array({50}))["result"]["code"], 2);
  }
  EXPECT_EQ(Heroic("finishPlayWinStreakEvent", session, Json::array({50}))["code"], 2) << "a heroic run has no streak";

  // Malformed parameters give the JSON-RPC invalid-params error -32602, unlike a well-formed but
  // unknown event, which gives a result with code 2. The rows cover a numeric event number, a
  // non-integer one, fractional, string, negative and missing points, and an empty name.
  const Json badParams[] = {
      Json::array({session, kHeroic, 12, 50}),     Json::array({session, kHeroic, "12.0", 50}),
      Json::array({session, kHeroic, "12", 50.5}), Json::array({session, kHeroic, "12", "50"}),
      Json::array({session, kHeroic, "12", -1}),   Json::array({session, kHeroic, "12"}),
      Json::array({session, "", "12", 50}),
  };
  for (const Json& params : badParams) EXPECT_EQ(Call("finishPlayEvent", params)["error"]["code"], -32602) << params;
  for (const Json& offset : {Json(-1), Json(1.5), Json("0")}) {
    EXPECT_EQ(Call("getRatings", Json::array({session, kHeroic, "12", offset}))["error"]["code"], -32602) << offset;
  }

  // All four values are still those of a fresh account, so none of the refused calls above spent,
  // bought or scored anything.
  EXPECT_EQ(Heroic("getEventEnergy", session)["data"], 5);
  EXPECT_EQ(Heroic("getEventBoughtEnergy", session)["data"], 0);
  EXPECT_EQ(Heroic("getEventRunsCount", session)["data"], 0);
  EXPECT_EQ(Heroic("getMyRating", session)["data"], 0);
  // The win-streak event takes its own finish.
  EXPECT_EQ(Event("finishPlayWinStreakEvent", session, "tkLastStandWinStreak", "7", Json::array({50}))["result"]["code"], 0);
  EXPECT_EQ(Event("getEventRunsCount", session, "tkLastStandWinStreak", "7")["result"]["data"], 1);
}

TEST_F(EventMethodsTest, EveryEventMethodNeedsAValidSession) {
  const std::string session = Login("device-1");
  server->ExpireSessions();
  // The extra 10 serves as points for the finish methods and as offset for getRatings, so the
  // session is the one thing wrong with the request. An expired session and a made-up one get the
  // same code 1.
  for (const char* method : {"getEventEnergy", "getEventBoughtEnergy", "getTimeToNextEventEnergy",
                             "getMoreFreeAdsEnergyCount", "getTimeToNextFreeAdsEnergy", "buyEnergy", "buyEnergySmall",
                             "buyEnergyAds", "startPlayEvent", "startPlayEventWithBoughtEnergy", "finishPlayEvent",
                             "finishPlayWinStreakEvent", "getEventRunsCount", "getMyRatingPosition", "getMyRating",
                             "getRatings"}) {
    for (const std::string& bad : {session, std::string("not-a-session")}) {
      EXPECT_EQ(Event(method, bad, kHeroic, "12", Json::array({10}))["result"]["code"], 1) << method;
    }
  }
  const std::string fresh = Login("device-1");
  EXPECT_EQ(Heroic("getEventEnergy", fresh)["data"], 5) << "the refused spends spent nothing";
  EXPECT_EQ(Heroic("getEventRunsCount", fresh)["data"], 0);
}

// Places go by points, then by who reached them first; a page holds the server's page size.
TEST_F(EventMethodsTest, RatingsComeInPlaceOrderInPagesAndNameTheirPlayers) {
  std::vector<std::string> sessions, ids;
  for (int i = 0; i < 23; ++i) {
    sessions.push_back(Login("device-" + std::to_string(i)));
    ids.push_back(AccountId(sessions.back()));
    // A finish needs no start before it. Player i gets 10 * i points one second after the player
    // before, so the reach times differ; device-0 finishes with 0 points and still gets a place.
    ASSERT_EQ(Heroic("finishPlayEvent", sessions.back(), Json::array({10 * i}))["code"], 0);
    Step(1);
  }
  const std::string late = Login("device-late");
  Heroic("finishPlayEvent", late, Json::array({100}));  // as many as device-10, later
  Step(1);
  Heroic("finishPlayEvent", sessions[10], Json::array({0}));  // a run of nothing keeps its first reach
  Heroic("buyEnergySmall", Login("device-buyer"));           // tickets alone rank no one
  Call("setProp", Json::array({sessions[22], "PlayerName", "Ann"}));

  // The flat layout of the reply: id, points, id, points, from the highest score down. The late
  // player follows device-10, having the same 100 points but reached later.
  std::vector<Json> expected;
  for (int i = 22; i >= 0; --i) {
    expected.push_back(ids[i]);
    expected.push_back(10 * i);
    if (i == 10) {
      expected.push_back(AccountId(late));
      expected.push_back(100);
    }
  }
  // The offset counts players, not array elements. With 24 ranked players the first page holds 20
  // of them in 40 elements, the page at 20 holds the last 4 in 8, and the page at 24 is empty. A
  // ranked buyer would make it 25.
  const Json first = Heroic("getRatings", sessions[0], Json::array({0}))["data"];
  const Json second = Heroic("getRatings", sessions[0], Json::array({20}))["data"];
  ASSERT_EQ(first.size(), 40u);
  ASSERT_EQ(second.size(), 8u);
  for (std::size_t i = 0; i < 40; ++i) EXPECT_EQ(first[i], expected[i]) << i;
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(second[i], expected[40 + i]) << i;
  EXPECT_EQ(Heroic("getRatings", sessions[0], Json::array({24}))["data"], Json::array());

  // Places count from 0. Device-10 has the 12 players 11 to 22 ahead of it, the late one comes
  // next at 13, and device-0 is last at 23.
  EXPECT_EQ(Heroic("getMyRatingPosition", sessions[22])["data"], 0);
  EXPECT_EQ(Heroic("getMyRatingPosition", sessions[10])["data"], 12);
  EXPECT_EQ(Heroic("getMyRatingPosition", late)["data"], 13);
  EXPECT_EQ(Heroic("getMyRatingPosition", sessions[0])["data"], 23);
  EXPECT_EQ(Heroic("getEventRunsCount", sessions[10])["data"], 2);

  // The leaderboard names a page's players from their ids.
  const Json names = Call("getPlayersInfo", Json::array({sessions[0], ids[0], Json::array({first[0], first[2], "nobody"})}));
  ASSERT_EQ(names["result"]["code"], 0);
  EXPECT_EQ(names["result"]["data"], Json::array({"0, Ann, 0.00, 0", "0, , 0.00, 0", "0, d, 0, 0"}));
}

// The shipped document runs on whatever day the server's clock shows, the shift of the game's
// --date counted in; each day's document comes with a version of its own, so a game that keeps
// the documents of a version downloads the new day's.
TEST(ServedEventsTest, TheShippedEventsAreDatedFromTheServersDayWithTheirSpacingKept) {
  std::atomic<double> wall{1798632000.0};  // 30.12.2026 12:00 UTC
  server::GameServerOptions options;
  options.wallClock = [&wall] { return wall.load(); };
  options.sessionIdleSeconds = 30 * 24 * 3600.0;
  options.clockShiftSeconds = 24 * 3600;
  server::GameServer server(options);
  server.Start();
  const auto call = [&](const std::string& method, Json params) {
    const Json request = {{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}, {"id", "t"}};
    return Json::parse(server.Handle(request.dump()).body)["result"];
  };
  const std::string session = call("authByDeviceID", Json::array({"device-1", Json::object()}))["data"];
  // The document arrives as a string inside the reply, so it is parsed a second time.
  const Json events = Json::parse(call("getEventsConfig", Json::array({session}))["data"][0].get<std::string>());
  ASSERT_TRUE(events.is_array());
  struct Dates {
    int number;
    const char* announced;
    const char* start;
    const char* end;
  };
  // The distances are what must survive the dating: event 12 is announced 2 days before its start
  // and ends 5 days after it, and event 13 starts 4 days after event 12.
  for (const Dates& dates : {Dates{12, "28.12.2026", "30.12.2026", "04.01.2027"},
                             Dates{13, "30.12.2026", "03.01.2027", "10.01.2027"}}) {
    // Without this flag a document lacking the event would pass, as the loop would compare
    // nothing.
    bool found = false;
    for (const Json& entry : events) {
      if (entry.value("eventNumber", 0) != dates.number) continue;
      found = true;
      EXPECT_EQ(entry["announcementDate"], dates.announced) << dates.number;
      EXPECT_EQ(entry["statDate"], dates.start) << dates.number;
      EXPECT_EQ(entry["endDate"], dates.end) << dates.number;
    }
    EXPECT_TRUE(found) << dates.number;
  }
  const Json start = call("startPlayEvent", Json::array({session, kHeroic, "12"}));
  EXPECT_EQ(start["code"], 0);
  EXPECT_EQ(start["data"], 4);

  const Json version = call("getConfigVersion", Json::array({session}))["data"][0];
  // Six hours on it is 18:00 of the same day and the version must hold. Twelve more reach 06:00 on
  // 31.12.2026, where the version changes and the first event's start falls on the new day.
  wall = wall.load() + 6 * 3600;
  EXPECT_EQ(call("getConfigVersion", Json::array({session}))["data"][0], version) << "the same day";
  wall = wall.load() + 12 * 3600;
  EXPECT_NE(call("getConfigVersion", Json::array({session}))["data"][0], version);
  const Json nextDay = Json::parse(call("getEventsConfig", Json::array({session}))["data"][0].get<std::string>());
  EXPECT_EQ(nextDay[0]["statDate"], "31.12.2026");
}

}  // namespace
