/*
 * Drives the event requests against a scripted game server and checks what goes out, what the
 * caller's callbacks hear and what is logged. A table pairs a server method with a lambda that
 * starts its request; the fixture's Run starts it on client 0, steps the world until a callback
 * fires and hands back the tally. The scripted reply has to be set before the request starts, and
 * the log record opened before it too. Separate tests cover the choice of finish method, unusable
 * reply values, a call without a reply, a request before login and the parsing of the flat ratings
 * array.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "src/backend/startup/LoginController.h"
#include "src/events/GameEventServerBoughtEnergy.h"
#include "src/events/GameEventServerBuyEnergy.h"
#include "src/events/GameEventServerBuyEnergyAds.h"
#include "src/events/GameEventServerBuyEnergySmall.h"
#include "src/events/GameEventServerEnergy.h"
#include "src/events/GameEventServerEnergyAdsCount.h"
#include "src/events/GameEventServerFinishPlay.h"
#include "src/events/GameEventServerMyRank.h"
#include "src/events/GameEventServerMyRating.h"
#include "src/events/GameEventServerRatings.h"
#include "src/events/GameEventServerRunsCount.h"
#include "src/events/GameEventServerStartPlay.h"
#include "src/events/GameEventServerStartPlayWithBoughtEnergy.h"
#include "src/events/GameEventServerTimeToNextAds.h"
#include "src/events/GameEventServerTimeToNextEnergy.h"
#include "tests/support/BackendScene.h"
#include "tests/support/ScriptedServerLogin.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Json;

// What one request reported.
struct Reports {
  // Counted instead of flagged, so that a callback fired twice shows up as 2 and fails the
  // equality checks.
  int successes = 0;
  int fails = 0;
  std::string value;  // the success value as text
  int total() const { return successes + fails; }
};

// The callback keeps a reference, so the Reports has to outlive the last moment the request can
// still report. Run keeps its Reports on the stack while it steps the world, and the tests that
// step by themselves do the same.
std::function<void()> Success(Reports& r) {
  return [&r] { ++r.successes; };
}
std::function<void(int)> IntSuccess(Reports& r) {
  // The value is turned to text so that integer and ratings requests fit the same Case::value
  // column: 3540 is compared as "3540".
  return [&r](int value) { ++r.successes, r.value = std::to_string(value); };
}
std::function<void()> Fail(Reports& r) {
  return [&r] { ++r.fails; };
}

constexpr const char* kName = "tkHeroicChallenge";
// Passed as an integer but expected on the wire as the string "12", see the expected parameters
// built in the table test.
constexpr int kNumber = 12;

// How the log line of an error reply is built after Case::errorReply. M ends the code with a JSON
// message and a closing color tag, C has the closing tag straight after the code, P has the
// message but no tag, and TextOnly is the bare errorReply without any code.
enum class Shape { M, C, P, TextOnly };

struct Case {
  const char* method;
  // A plain function pointer, so the lambdas in the table can't capture; they reach the outcome
  // through the Reports argument alone.
  void (*start)(Reports&);
  Json extra;         // the parameter after the number, null when none
  Json data;          // of the success reply
  const char* value;  // the success value as text
  // For TextOnly this is the whole line; for the other shapes it is the part up to the code, and
  // MatchesShape appends the rest.
  const char* errorReply;
  Shape shape;
  const char* codeError;  // the line of a reply with "code" 5; null: nothing is logged
  // False when the line for code 5 is logged at a level other than error: it must then appear once
  // in the log and not at all among the errors.
  bool codeErrorIsError = true;
  const char* successLine = nullptr;  // logged once by a success, before it or after
};

// Built once on first use and shared by reference. A new request is covered by adding a row here;
// value must be "" for requests whose success carries no value, because Reports::value then stays
// empty.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases{
      {"getEventEnergy",
       [](Reports& r) { events::GameEventServerEnergy(IntSuccess(r), Fail(r), kName, kNumber).Get(); }, nullptr, 4, "4",
       "GET ENERGY ERROR: Code: ", Shape::P, "Something went wrong in get event energy, code: 5"},
      {"getEventBoughtEnergy",
       [](Reports& r) { events::GameEventServerBoughtEnergy(IntSuccess(r), Fail(r), kName, kNumber).Get(); }, nullptr,
       2, "2", "GET BOUGHT ENERGY ERROR: Code: ", Shape::P, "Something went wrong in get event energy, code: 5"},
      {"getTimeToNextEventEnergy",
       [](Reports& r) { events::GameEventServerTimeToNextEnergy(IntSuccess(r), Fail(r), kName, kNumber).Get(); },
       nullptr, 3540, "3540", "<color=#E72424FF>GET TIME TO NEXT EVENT ENERGY ERROR: Code: ", Shape::M,
       "Something went wrong in GetTimeToNextEventEnergy, code: 5"},
      {"getMoreFreeAdsEnergyCount",
       [](Reports& r) { events::GameEventServerEnergyAdsCount(IntSuccess(r), Fail(r), kName, kNumber).Get(); }, nullptr,
       3, "3", "OnGetAdsCountFail", Shape::TextOnly, "Something went wrong in get ads count, code: 5"},
      {"getTimeToNextFreeAdsEnergy",
       [](Reports& r) { events::GameEventServerTimeToNextAds(IntSuccess(r), Fail(r), kName, kNumber).Get(); }, nullptr,
       600, "600", "<color=#E72424FF>GET TIME TO NEXT FREE ADS ENERGY ERROR: Code: ", Shape::C,
       "Something went wrong in Get time to next free Ads energy, code: 5", false},
      {"buyEnergy", [](Reports& r) { events::GameEventServerBuyEnergy(Success(r), Fail(r), kName, kNumber).Set(); },
       nullptr, nullptr, "", "<color=#E72424FF>BUY ENERGY ERROR: Code: ", Shape::C,
       "Something went wrong in Buy energy, code: 5", true, "Buy energy"},
      {"buyEnergySmall",
       [](Reports& r) { events::GameEventServerBuyEnergySmall(Success(r), Fail(r), kName, kNumber).Set(); }, nullptr,
       nullptr, "", "<color=#E72424FF>BUY ENERGY SMALL ERROR: Code: ", Shape::C,
       "Something went wrong in Buy energy small, code: 5", true, "Buy energy small"},
      {"buyEnergyAds",
       [](Reports& r) { events::GameEventServerBuyEnergyAds(Success(r), Fail(r), kName, kNumber).Set(); }, nullptr,
       nullptr, "", "<color=#E72424FF>BUY ENERGY ADS ERROR: Code: ", Shape::C,
       "Something went wrong in buy energy ads, code: 5"},
      {"startPlayEvent",
       [](Reports& r) { events::GameEventServerStartPlay(Success(r), Fail(r), kName, kNumber).Send(); }, nullptr,
       nullptr, "", "<color=#E72424FF>START PLAY EVENT ERROR: Code: ", Shape::M,
       "Something went wrong in StartPlayEventError, code: 5", true, "<color=#00FF00FF>StartPlayEventSuccess</color>"},
      {"startPlayEventWithBoughtEnergy",
       [](Reports& r) { events::GameEventServerStartPlayWithBoughtEnergy(Success(r), Fail(r), kName, kNumber).Send(); },
       nullptr, nullptr, "", "<color=#E72424FF>START PLAY WITH BOUGHT ENERGY EVENT ERROR: Code: ", Shape::M,
       "Something went wrong in startPlayEventWithBoughtEnergy, code: 5"},
      {"finishPlayEvent",
       [](Reports& r) { events::GameEventServerFinishPlay(Success(r), Fail(r), kName, kNumber, 120).Set(); }, 120,
       nullptr, "", "<color=#E72424FF>FINISH PLAY EVENT ERROR: Code: ", Shape::M,
       "Something went wrong in FinishPlayEvent, code: 5", true, "<color=#00FF00FF>FinishPlayEventSuccess</color>"},
      {"getEventRunsCount",
       [](Reports& r) { events::GameEventServerRunsCount(IntSuccess(r), Fail(r), kName, kNumber).Get(); }, nullptr, 7,
       "7", "<color=#E72424FF>GET MY RUNS COUNT ERROR: Code: ", Shape::M, nullptr},
      {"getMyRatingPosition",
       [](Reports& r) { events::GameEventServerMyRank(IntSuccess(r), Fail(r), kName, kNumber).Get(); }, nullptr, 0, "0",
       "<color=#E72424FF>GET MY RANK ERROR: Code: ", Shape::M,
       "<color=#E72424FF>GET MY RANK ERROR: Wrong Code: 5</color>"},
      {"getMyRating", [](Reports& r) { events::GameEventServerMyRating(IntSuccess(r), Fail(r), kName, kNumber).Get(); },
       nullptr, 940, "940", "<color=#E72424FF>GET MY RATING ERROR: Code: ", Shape::M,
       "Something went wrong in get my rating, code: 5"},
      {"getRatings",
       [](Reports& r) {
         // Flattens the pairs into one string in the order received, so the reply ["a7", 10, "b9",
         // 7] reads "a7:10 b9:7 " with a trailing blank. The final constructor argument, 40, is
         // the one the row expects back as its extra parameter.
         events::GameEventServerRatings(
             [&r](const events::GameEventServerRatings::Ratings& ratings) {
               ++r.successes;
               for (const auto& [id, points] : ratings) r.value += id + ":" + std::to_string(points) + " ";
             },
             Fail(r), kName, kNumber, 40)
             .Get();
       },
       40, Json::array({"a7", 10, "b9", 7}), "a7:10 b9:7 ", "<color=#E72424FF>GET RATINGS ERROR: Code: ", Shape::M,
       "Something went wrong in get ratings, code: 5"},
  };
  return cases;
}

// The table test answers with error code -32000, yet the logged line is expected to show code 0,
// hence the fixed "0" in head. For getEventEnergy a match starts "GET ENERGY ERROR: Code: 0
// Message: {" and ends with "}". The message body between the braces is left unchecked.
bool MatchesShape(const std::string& line, const Case& c) {
  const std::string head = std::string(c.errorReply) + "0";
  switch (c.shape) {
    case Shape::M:
      return line.starts_with(head + " Message: {") && line.ends_with("}</color>");
    case Shape::C:
      return line == head + "</color>";
    case Shape::P:
      return line.starts_with(head + " Message: {") && line.ends_with("}");
    case Shape::TextOnly:
      return line == c.errorReply;
  }
  // Not reached for the four enumerators; it gives the function a return value on the path after
  // the switch.
  return false;
}

class EventServerRequests : public testing_support::ScriptedServerLogin {
 protected:
  // Starts the request and steps until it reported, and a little longer.
  Reports Run(void (*start)(Reports&)) {
    Reports reports;
    world.In(0, [&] { start(reports); });
    // EXPECT and not ASSERT, because gtest's fatal assertions need a function returning void.
    // After a timeout the Reports comes back with both counters at 0 and the caller's own checks
    // fail as well.
    EXPECT_TRUE(world.RunUntil([&] { return reports.total() > 0; }, 30.0));
    // The wait above ends at the first report. The extra half second gives a wrong second report
    // time to arrive and push a counter to 2.
    world.RunFor(0.5);
    return reports;
  }
};

TEST_F(EventServerRequests, EachMethodSendsItsParametersAndReportsSuccessCodeErrorsAndErrorRepliesOnce) {
  // The session is the first parameter of the calls compared below. Were it empty, that comparison
  // could pass without proving that a real session was sent.
  const std::string session = world.In(0, [] { return backend::LoginController::session(); });
  ASSERT_FALSE(session.empty());
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.method);
    scripted.AnswerResult(c.method, {{"code", 0}, {"data", c.data}});
    const std::size_t before = scripted.Calls().size();
    // Opened before the request starts, so that a success line written before the reply arrives is
    // counted too.
    testing_support::LogRecord okLog(world.client(0));
    Reports ok = Run(c.start);
    if (c.successLine != nullptr) EXPECT_EQ(okLog.Count(c.successLine), 1);
    EXPECT_EQ(ok.successes, 1);
    EXPECT_EQ(ok.fails, 0);
    EXPECT_EQ(ok.value, c.value);
    const std::vector<testing_support::ScriptedGameServer::Call> calls = scripted.Calls();
    // Exactly one call per request. This is fatal because calls.back() below would otherwise
    // describe an earlier request or, on an empty list, not exist.
    ASSERT_EQ(calls.size(), before + 1);
    Json expected = Json::array({session, kName, "12"});
    // Two rows have an extra. For finishPlayEvent the expected list becomes [session,
    // "tkHeroicChallenge", "12", 120], for getRatings it ends in 40; the other rows stop at the
    // number.
    if (!c.extra.is_null()) expected.push_back(c.extra);
    EXPECT_EQ(calls.back().method, c.method);
    EXPECT_EQ(calls.back().params, expected);  // the number as a string, the extra one as a number

    testing_support::LogRecord codeLog(world.client(0));
    // The call itself succeeds here, but its result carries a nonzero code, which has to count as
    // a failure even though no transport or protocol error occurred.
    scripted.AnswerResult(c.method, {{"code", 5}, {"data", nullptr}});
    Reports refused = Run(c.start);
    EXPECT_EQ(refused.fails, 1);
    EXPECT_EQ(refused.successes, 0);
    // For getEventRunsCount the refusal still has to reach the fail callback, but no line may
    // mention the code. The search is for a substring, so a differently worded line is caught as
    // well.
    if (c.codeError == nullptr) {
      for (const std::string& line : codeLog.Lines()) EXPECT_EQ(line.find("code: 5"), std::string::npos) << line;
    } else {
      EXPECT_EQ(codeLog.Count(c.codeError), 1);
      const std::vector<std::string> errors = codeLog.Errors();
      // Compares with the errors alone, after the check above has counted lines of any level. For
      // getTimeToNextFreeAdsEnergy the counts are 1 in the whole log and 0 here.
      EXPECT_EQ(std::count(errors.begin(), errors.end(), c.codeError), c.codeErrorIsError ? 1 : 0);
    }

    testing_support::LogRecord errorLog(world.client(0));
    // Now the reply is an error object instead of a result, which takes the other failure path and
    // logs the errorReply line instead of codeError.
    scripted.AnswerError(c.method, -32000, "boom");
    Reports errored = Run(c.start);
    EXPECT_EQ(errored.fails, 1);
    EXPECT_EQ(errored.successes, 0);
    const std::vector<std::string> errors = errorLog.Errors();
    // Counts matches instead of comparing the whole list, so unrelated errors don't disturb the
    // test, while logging the same failure twice does.
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(), [&](const std::string& l) { return MatchesShape(l, c); }), 1)
        << (errors.empty() ? "" : errors.front());
    // Takes the scripted reply back, so it can't answer calls made during the rows that follow.
    scripted.Forget(c.method);
  }
}

// Only the exact win-streak name chooses the win-streak finish.
TEST_F(EventServerRequests, TheWinStreakFinishIsChosenByTheExactEventName) {
  // Both methods are scripted to succeed. A wrong choice then still completes and shows up in the
  // method comparison instead of as a 30 second timeout.
  scripted.AnswerResult("finishPlayEvent", {{"code", 0}});
  scripted.AnswerResult("finishPlayWinStreakEvent", {{"code", 0}});
  // The third name contains the win-streak name in full plus one character, so a prefix or
  // substring match would send it to the wrong method.
  for (const auto& [name, method] :
       {std::pair{"tkLastStandWinStreak", "finishPlayWinStreakEvent"}, std::pair{"tkLastStand", "finishPlayEvent"},
        std::pair{"tkLastStandWinStreak2", "finishPlayEvent"}}) {
    Reports reports;
    world.In(0, [&] { events::GameEventServerFinishPlay(Success(reports), Fail(reports), name, 4, 9).Set(); });
    ASSERT_TRUE(world.RunUntil([&] { return reports.total() > 0; }, 30.0)) << name;
    EXPECT_EQ(reports.successes, 1) << name;
    EXPECT_EQ(scripted.Calls().back().method, method) << name;
    // Index 3 follows the session, the name and the number, so this is the last constructor
    // argument, sent as a number in both variants.
    EXPECT_EQ(scripted.Calls().back().params[3], 9) << name;
  }
}

// A "code" 0 reply whose value is missing or no integer is a failure, never a made-up value.
TEST_F(EventServerRequests, AnAnswerWithoutItsValueFails) {
  // A row pairs one unusable reply with the error it must produce; start has to be a captureless
  // lambda again, as Run takes a function pointer.
  struct Missing {
    void (*start)(Reports&);
    const char* method;
    Json reply;
    const char* line;  // the error logged
  };
  const auto rank = [](Reports& r) { events::GameEventServerMyRank(IntSuccess(r), Fail(r), kName, kNumber).Get(); };
  const auto rating = [](Reports& r) { events::GameEventServerMyRating(IntSuccess(r), Fail(r), kName, kNumber).Get(); };
  const auto runs = [](Reports& r) { events::GameEventServerRunsCount(IntSuccess(r), Fail(r), kName, kNumber).Get(); };
  const auto energy = [](Reports& r) { events::GameEventServerEnergy(IntSuccess(r), Fail(r), kName, kNumber).Get(); };
  const auto ratings = [](Reports& r) {
    // The callback ignores the ratings and only counts, because a success of any content is
    // already wrong for the reply this is used with.
    events::GameEventServerRatings([&r](const auto&) { ++r.successes; }, Fail(r), kName, kNumber, 0).Get();
  };
  // The rows cover an absent "data", an explicit null and values of the wrong type. The string "3"
  // isn't parsed, 2.5 isn't rounded, and an object isn't taken for the ratings array. The energy
  // and runs lines quote the rejected value, so an absent one is printed as null.
  for (const Missing& m : {
           Missing{rank, "getMyRatingPosition", {{"code", 0}}, "<color=#E72424FF>GET MY RANK ERROR: data == null"},
           Missing{rank,
                   "getMyRatingPosition",
                   {{"code", 0}, {"data", nullptr}},
                   "<color=#E72424FF>GET MY RANK ERROR: data == null"},
           Missing{rating, "getMyRating", {{"code", 0}}, "Something went wrong in get my rating, data == null"},
           Missing{
               runs, "getEventRunsCount", {{"code", 0}}, "getEventRunsCount: the reply's \"data\" is no integer: null"},
           Missing{energy,
                   "getEventEnergy",
                   {{"code", 0}, {"data", "3"}},
                   "getEventEnergy: the reply's \"data\" is no integer: \"3\""},
           Missing{energy,
                   "getEventEnergy",
                   {{"code", 0}, {"data", 2.5}},
                   "getEventEnergy: the reply's \"data\" is no integer: 2.5"},
           Missing{ratings,
                   "getRatings",
                   {{"code", 0}, {"data", {{"a", 1}}}},
                   "getRatings: the reply's \"data\" is no array: {\"a\":1}"},
       }) {
    SCOPED_TRACE(m.reply.dump());
    testing_support::LogRecord log(world.client(0));
    scripted.AnswerResult(m.method, m.reply);
    const Reports reports = Run(m.start);
    EXPECT_EQ(reports.successes, 0);
    EXPECT_EQ(reports.fails, 1);
    const std::vector<std::string> errors = log.Errors();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), m.line), 1) << (errors.empty() ? "" : errors.front());
  }
  // An integer past 32 bits keeps its low 32 bits.
  scripted.AnswerResult("getEventEnergy", {{"code", 0}, {"data", (std::int64_t{1} << 32) + 3}});
  // The reply holds 4294967299, which is 2^32 + 3. It is still an integer, so it counts as a
  // success, and dropping the upper 32 bits leaves 3.
  EXPECT_EQ(Run(energy).value, "3");
}

// A call that gets no reply reports neither outcome; a caller that keeps what it sent hears of it.
TEST_F(EventServerRequests, ACallWithoutAReplyReportsOnlyToItsNoReplyHook) {
  // Makes one getEventEnergy call fail at the HTTP level, so neither a result nor an error object
  // comes back to the request.
  local.server().testControls().Fail500(1, "getEventEnergy");
  Reports reports;
  int noReplies = 0;
  world.In(0, [&] {
    events::GameEventServerEnergy request(IntSuccess(reports), Fail(reports), kName, kNumber);
    // The hook has to be set before Get. The request object itself ends with this lambda, while
    // reports and noReplies live in the test body and stay valid for a hook that fires later.
    request.SetOnNoReply([&] { ++noReplies; });
    request.Get();
  });
  ASSERT_TRUE(world.RunUntil([&] { return noReplies > 0; }, 30.0));
  // Further stepping after the hook, to show that it doesn't fire again and that no success or
  // fail trails in late.
  world.RunFor(1.0);
  EXPECT_EQ(noReplies, 1);
  EXPECT_EQ(reports.total(), 0);
}

// Uses a bare TestWorld instead of the login fixture, so there is no session to send.
TEST(EventServerRequestsBeforeLogin, FailAtOnceWithoutSending) {
  testing_support::TestWorld world{1};
  testing_support::LogRecord log(world.client(0));
  Reports reports;
  world.In(0, [&] { events::GameEventServerStartPlay(Success(reports), Fail(reports), kName, kNumber).Send(); });
  // Checked without stepping the world in between: the failure has to be reported from inside
  // Send, not on a later frame.
  EXPECT_EQ(reports.fails, 1);
  EXPECT_EQ(reports.successes, 0);
  EXPECT_EQ(log.Count("startPlayEvent before login; not sent"), 1);
}

// Exercises the static Read directly, without a server or a world.
TEST(EventServerRatings, TheFlatArrayReadsAsAccountsWithPointsInOrder) {
  using Ratings = events::GameEventServerRatings::Ratings;
  struct Row {
    Json data;
    Ratings expected;
  };
  // A string becomes the pending key and the next integer completes it. In ["b", 3, 5, true, "a",
  // 2] the 5 and the true find no pending key and are dropped. In ["a", "b", 4] the second string
  // replaces the first, so "a" yields nothing. A repeated account keeps its earlier points: "a"
  // stays at 1 and the 9 is ignored.
  for (const Row& row : {
           Row{Json::array({"a", 10, "b", 7}), {{"a", 10}, {"b", 7}}},
           Row{Json::array(), {}},
           Row{Json::array({"b", 3, 5, true, "a", 2}), {{"b", 3}, {"a", 2}}},  // other elements skipped
           Row{Json::array({"a", "b", 4}), {{"b", 4}}},                        // a key without points
           Row{Json::array({"a", 1, "b", 2, "a", 9}), {{"a", 1}, {"b", 2}}},   // the first place kept
           Row{Json::array({"a", 1, "b"}), {{"a", 1}}},
       }) {
    const std::optional<Ratings> read = events::GameEventServerRatings::Read(row.data);
    // Fatal, because the next line dereferences the optional.
    ASSERT_TRUE(read.has_value()) << row.data.dump();
    EXPECT_EQ(*read, row.expected) << row.data.dump();
  }
  // A null value is no array and gives no result at all, unlike the empty array above, which is a
  // valid empty list.
  EXPECT_FALSE(events::GameEventServerRatings::Read(Json()).has_value());
}

}  // namespace
