/*
 * Tests the JSON-RPC client at two levels: against a local game server over HTTP, and with
 * completions handed to it directly. The fixture connects the world's client to the server,
 * subscribes a BusRecord to the transport's events and builds the networking object last. A
 * request's outcome shows in three places, its callbacks, the bus events and the static error
 * flag, and the tests compare them. World steps drive the real requests, so a reply arrives while
 * the world runs.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/Singleton.h"
#include "services/HttpClient.h"
#include "services/HttpResult.h"
#include "src/backend/rpc/ClientNetworking.h"
#include "src/backend/rpc/GameServerAddress.h"
#include "src/backend/rpc/ServerRequestEvents.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/run/OnRequestFinishedEvent.h"
#include "tests/support/LocalGameServer.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Json;

// What the transport told the bus, in order.
struct BusRecord {
  std::vector<std::string> events;
  void Error(int payload) { events.push_back("error " + std::to_string(payload)); }
  void Complete() { events.push_back("complete"); }
  void Fixed() { events.push_back("fixed"); }
  // Kept apart from events, so the order checked there holds errors, completions and fixes without
  // these entries.
  void Finished(core::OnRequestFinishedEventArgs* args) { finished.push_back(args->isRequestError); }
  std::vector<bool> finished;  // the error flag of each finished request
};

class ClientNetworkingTest : public ::testing::Test {
 protected:
  ClientNetworkingTest() : scope(world.client(0)) {
    // The server is connected first because the networking object below takes its URL when it is
    // constructed.
    local.Connect(world.client(0));
    auto& bus = core::GlobalEventManager::Get();
    bus.GetEvent<backend::OnServerRequestErrorEvent>().Subscribe(&record, &BusRecord::Error);
    bus.GetEvent<backend::OnServerRequestCompleteEvent>().Subscribe(&record, &BusRecord::Complete);
    bus.GetEvent<backend::OnServerConnectionFixed>().Subscribe(&record, &BusRecord::Fixed);
    bus.GetEvent<core::OnRequestFinishedEvent>().Subscribe(&record, &BusRecord::Finished);
    client = std::make_unique<backend::ClientNetworking>(engine::Singleton<backend::GameServerAddress>::Get().url());
  }

  // Sends and steps until the reply; the result object, or the error reply under "error".
  Json Call(const std::string& method, std::vector<Json> params) {
    Json reply;
    bool done = false;
    // The callbacks write to locals of this function, so it must wait for one of them before
    // returning.
    client->sendRequest(
        method, params, [&](const Json& result) { reply = result, done = true; },
        [&](int code, const Json& error) {
          // An error the server did answer has code 0. A missing reply has its own code, kNoReply,
          // and so fails the test here.
          EXPECT_EQ(code, 0);
          reply = {{"error", error}};
          done = true;
        });
    // A timeout is a non-fatal failure: the caller then gets a null Json, and the method name
    // shows which call stalled.
    EXPECT_TRUE(world.RunUntil([&] { return done; }, 120.0)) << method;
    return reply;
  }
  std::string Login() { return Call("authByDeviceID", {"device-1", Json::object()})["data"]; }
  // Counts HTTP requests in flight, which is not the networking object's own pendingCount().
  bool Idle() { return services::HttpClient::Get().inFlight() == 0; }

  testing_support::LocalGameServer local;
  testing_support::TestWorld world{1};
  engine::ContextScope scope;
  BusRecord record;
  std::unique_ptr<backend::ClientNetworking> client;
};

TEST_F(ClientNetworkingTest, LoginStoreWritesAndAnInvalidSession) {
  const Json login = Call("authByDeviceID", {"device-1", Json::object()});
  EXPECT_EQ(login["code"], 0);
  const std::string session = login["data"];
  // The success result carries the request id as well.
  EXPECT_EQ(login["id"].get<std::string>().size(), 36u);

  EXPECT_EQ(Call("setProp", {session, "PlayerName", "Игрок"})["code"], 0);
  EXPECT_EQ(Call("setProps", {session, Json::array({"Gold", "Energy"}), Json::array({100, 40})})["code"], 0);
  const Json props = Call("getProps", {session})["data"];
  EXPECT_EQ(props["PlayerName"], "Игрок");
  EXPECT_EQ(props["Gold"].get<std::int64_t>(), 100);
  EXPECT_EQ(props["Energy"], 40);

  // A stale session is refused by a code inside an ordinary result. The success callback therefore
  // runs, and the read that follows shows that Gold kept its value of 100.
  EXPECT_EQ(Call("setProp", {"stale-session", "Gold", 1})["code"], 1);
  EXPECT_EQ(Call("getProps", {session})["data"]["Gold"], 100);
  EXPECT_EQ(client->pendingCount(), 0);
  // One for each call above: the login, two setProp, one setProps and two getProps. The refused
  // write counts as complete because it was answered.
  EXPECT_EQ(record.events, std::vector<std::string>(6, "complete"));
}

TEST_F(ClientNetworkingTest, RepliesInReverseOrderReachTheirOwnCallbacks) {
  const std::string session = Login();
  // Slows one getProps, so the getServerTime sent after it overtakes it. Replies must then be
  // matched by id and not by the order of sending.
  local.server().testControls().MakeSlow(300, 1, "getProps");
  std::vector<std::string> order;
  std::string propsId, timeId;
  const std::string first = client->sendRequest(
      "getProps", {session}, [&](const Json& r) { order.push_back("props"), propsId = r["id"]; }, nullptr);
  const std::string second = client->sendRequest(
      "getServerTime", {}, [&](const Json& r) { order.push_back("time"), timeId = r["id"]; }, nullptr);
  EXPECT_NE(first, second);
  ASSERT_TRUE(world.RunUntil([&] { return order.size() == 2; }, 300.0));
  EXPECT_EQ(order, (std::vector<std::string>{"time", "props"}));
  EXPECT_EQ(propsId, first);
  EXPECT_EQ(timeId, second);
}

// A stepped client whose frames hold for the answers gets a slow answer in the frame after its
// request, however long the server takes within the hold; an answer slower than the hold lets the
// frames go on and comes later.
TEST_F(ClientNetworkingTest, FramesHeldForAnswersGetASlowAnswerInTheNextFrame) {
  const std::string session = Login();
  bool answered = false;
  const auto ask = [&] {
    // Cleared before each request, so an earlier answer cannot pass for the new one.
    answered = false;
    client->sendRequest("getProps", {session}, [&](const Json&) { answered = true; }, nullptr);
  };
  // The wait of 10000 is far above the delay of 300, so a single step has to bring the answer.
  services::HttpClient::Get().SetAnswerWait(10000);
  local.server().testControls().MakeSlow(300, 1, "getProps");
  ask();
  world.Step();
  EXPECT_TRUE(answered) << "the frame did not hold for the answer";

  // Now the delay of 2000 exceeds the wait of 50: the step returns without the answer, and later
  // frames deliver it.
  services::HttpClient::Get().SetAnswerWait(50);
  local.server().testControls().MakeSlow(2000, 1, "getProps");
  ask();
  world.Step();
  EXPECT_FALSE(answered) << "the frame held past its bound";
  EXPECT_TRUE(world.RunUntil([&] { return answered; }, 120.0));
}

TEST_F(ClientNetworkingTest, UnreachableServerThenRecovery) {
  client->SetNewUrl("http://127.0.0.1:1/v1");  // nothing listens there: refused at once
  int answered = 0;
  std::vector<int> failed;
  for (int i = 0; i < 3; ++i) {
    client->sendRequest("getServerTime", {}, [&](const Json&) { ++answered; },
                        [&](int code, const Json&) { failed.push_back(code); });
  }
  ASSERT_TRUE(world.RunUntil([&] { return Idle(); }, 60.0));
  EXPECT_EQ(answered, 0);
  // The caller gets kNoReply while the bus event carries 0; the two values are separate and both
  // are checked.
  EXPECT_EQ(failed, std::vector<int>(3, backend::kNoReply));
  EXPECT_TRUE(backend::ClientNetworking::IsRequestError());
  EXPECT_EQ(record.events, std::vector<std::string>(3, "error 0"));
  EXPECT_EQ(record.finished, std::vector<bool>(3, true));
  EXPECT_EQ(client->pendingCount(), 0);

  // Drops the failures, so that the lists below describe the recovery alone.
  record.events.clear();
  record.finished.clear();
  client->SetNewUrl(local.server().url());
  Call("getServerTime", {});
  Call("getServerTime", {});
  EXPECT_FALSE(backend::ClientNetworking::IsRequestError());
  // The connection is reported fixed once, after the first completed reply. The second call finds
  // no error to clear and adds only its completion.
  EXPECT_EQ(record.events, (std::vector<std::string>{"complete", "fixed", "complete"}));
  EXPECT_EQ(record.finished, (std::vector<bool>{false, false}));
}

TEST_F(ClientNetworkingTest, ErrorRepliesCallTheErrorCallbackWithCodeZero) {
  const Json reply = Call("noSuchMethod", {});
  ASSERT_TRUE(reply.contains("error"));
  // The outer "error" is the wrapper Call() adds, the inner one the JSON-RPC member. -32601 is
  // JSON-RPC's code for an unknown method.
  EXPECT_EQ(reply["error"]["error"]["code"], -32601);
  EXPECT_FALSE(reply["error"]["error"]["message"].get<std::string>().empty());
  // A nonzero code within a result is the caller's business: it arrives through the success
  // callback, so Call() returns it without a wrapper.
  local.server().testControls().AnswerCode(3, 1, "getServerTime");
  EXPECT_EQ(Call("getServerTime", {})["code"], 3);
}

// Sends nothing: each test hands the request its HTTP completion.
class UnsentNetworking final : public backend::ClientNetworking {
 public:
  using ClientNetworking::ClientNetworking;
  // With nothing sent, a request stays pending until the test passes its id to OnRequestFinished.
  void sendToServer(std::string) override {}
};

// One way for an HTTP request to end. The result is made by a function because some bodies must
// repeat the request id, which exists only after sendRequest returns. A plain function pointer
// suffices, as the lambdas below capture nothing.
struct Completion {
  const char* name;
  services::HttpResult (*make)(const std::string& id);
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
// bytes.
void PrintTo(const Completion& c, std::ostream* os) { *os << c.name; }

class NoReplyTest : public ClientNetworkingTest, public ::testing::WithParamInterface<Completion> {};

// A response that did arrive, whatever its status; the NoResponse case builds its result by hand
// with false instead.
services::HttpResult Http(long status, std::string body) { return {true, status, std::move(body), {}}; }
// A well-formed success reply for the given id. Cases that use it fail for another reason, such as
// the status or a foreign id.
std::string ResultFor(const std::string& id) {
  return Json{{"jsonrpc", "2.0"}, {"id", id}, {"result", {{"code", 0}, {"data", 1}}}}.dump();
}

// Whatever did not bring a reply to the request fails it for its caller, once, and for the bus.
TEST_P(NoReplyTest, FailsTheCallerLikeAMissingResponse) {
  UnsentNetworking unsent("http://unused");
  int answered = 0;
  std::vector<int> failed;
  Json failure;
  const std::string id = unsent.sendRequest("getProps", {"s"}, [&](const Json&) { ++answered; },
                                            [&](int code, const Json& reply) { failed.push_back(code), failure = reply; });
  // Completes the request by hand. The callbacks run within this call, so the checks need no
  // stepping.
  unsent.OnRequestFinished(id, GetParam().make(id));
  EXPECT_EQ(answered, 0);
  EXPECT_EQ(failed, std::vector<int>{backend::kNoReply});
  // The transport makes up an error reply for the caller, with the request's own id and a message,
  // even when the server sent no usable body.
  EXPECT_EQ(failure["id"], id);
  EXPECT_FALSE(failure["error"]["message"].get<std::string>().empty());
  EXPECT_EQ(unsent.pendingCount(), 0);
  EXPECT_TRUE(backend::ClientNetworking::IsRequestError());
  EXPECT_EQ(record.events, std::vector<std::string>{"error 0"});

  // The connection is back with the next handled reply only.
  const std::string next = unsent.sendRequest("getProps", {"s"}, [&](const Json&) { ++answered; }, nullptr);
  // A proper reply clears the error state: the caller is answered and "fixed" follows "complete".
  unsent.OnRequestFinished(next, Http(200, ResultFor(next)));
  EXPECT_EQ(answered, 1);
  EXPECT_EQ(record.events, (std::vector<std::string>{"error 0", "complete", "fixed"}));
}

// The cases cover each stage a reply must pass: a response arrived, the status is good, the body
// is JSON, the id matches, and there is an object as result or an error. The 500 case has a valid
// body, so its status alone must fail it.
INSTANTIATE_TEST_SUITE_P(
    Completions, NoReplyTest,
    ::testing::Values(
        Completion{"NoResponse", [](const std::string&) { return services::HttpResult{false, 0, {}, "timed out"}; }},
        Completion{"Http500WithAReplyBody", [](const std::string& id) { return Http(500, ResultFor(id)); }},
        Completion{"Http503Empty", [](const std::string&) { return Http(503, ""); }},
        Completion{"NotJson", [](const std::string&) { return Http(200, "<html>busy</html>"); }},
        Completion{"ReplyToAnotherRequest", [](const std::string&) { return Http(200, ResultFor("other")); }},
        Completion{"ResultNotAnObject",
                   [](const std::string& id) {
                     // The id is right and a result is present, but it is a number where the
                     // callbacks expect an object.
                     return Http(200, Json{{"jsonrpc", "2.0"}, {"id", id}, {"result", 5}}.dump());
                   }},
        Completion{"NeitherResultNorError",
                   [](const std::string& id) { return Http(200, Json{{"jsonrpc", "2.0"}, {"id", id}}.dump()); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClientNetworkingTest, ServerFaultsFailTheirRequests) {
  // A dropped request gets no answer, so it ends by this timeout. It is short to keep the test
  // quick.
  services::HttpClient::Get().SetRequestTimeout(200);
  local.server().testControls().Drop(1, "getServerTime");
  local.server().testControls().Fail500(1, "getConfigVersion");
  int answered = 0;
  std::vector<int> failed;
  client->sendRequest("getServerTime", {}, [&](const Json&) { ++answered; },
                      [&](int code, const Json&) { failed.push_back(code); });
  client->sendRequest("getConfigVersion", {"s"}, [&](const Json&) { ++answered; },
                      [&](int code, const Json&) { failed.push_back(code); });
  ASSERT_TRUE(world.RunUntil([&] { return Idle(); }, 600.0));
  EXPECT_EQ(answered, 0);
  // Both faults give the same code, so the check does not depend on which request fails first.
  EXPECT_EQ(failed, std::vector<int>(2, backend::kNoReply));
  EXPECT_EQ(client->pendingCount(), 0);
  EXPECT_EQ(record.events, (std::vector<std::string>{"error 0", "error 0"}));
}

}  // namespace
