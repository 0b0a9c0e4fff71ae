/*
 * Checks who may trigger a remote method on another client's copy of an object. A fixture puts
 * three clients in a room, gives client 1 a guarded object and waits until the others hold copies;
 * tests then send calls through the normal API or as raw requests and read what each copy
 * recorded. Every copy writes down the method and the sender that its own client reports, so
 * delivery and identity are checked together. Actor numbers are the client index plus one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "realtime/NetworkView.h"
#include "tests/support/RawLink.h"
#include "tests/support/RoomFixture.h"

namespace {

using engine::Sender;
using engine::Value;
using engine::ValueArray;
using realtime::Op;
using realtime::RpcTarget;
using testing_support::RoomFixture;

// One remote call of every sender rule, and a method only this process may call.
class Guarded : public engine::Component {
 public:
  // Rpc binds a method together with the rule for its sender, while Method binds one that a remote
  // call cannot reach. Sender::Actor(0) means that argument 0 names the permitted actor: ByNamed
  // with {3, 1} is accepted from actor 3, and with {1, 1} it is refused from actor 3.
  static void BindMethods(engine::MethodTable& t) {
    t.Rpc("ByOwner", &Guarded::ByOwner, Sender::Owner());
    t.Rpc("ByMaster", &Guarded::ByMaster, Sender::Master());
    t.Rpc("ByEither", &Guarded::ByEither, Sender::OwnerOrMaster());
    t.Rpc("ByNamed", &Guarded::ByNamed, Sender::Actor(0));
    t.Rpc("ByAnyone", &Guarded::ByAnyone, Sender::Anyone());
    t.Method("LocalOnly", &Guarded::LocalOnly);
  }
  std::vector<std::string> calls;

  void ByOwner(std::int32_t) { Note("ByOwner"); }
  void ByMaster(std::int32_t) { Note("ByMaster"); }
  void ByEither(std::int32_t) { Note("ByEither"); }
  void ByNamed(std::int32_t, std::int32_t) { Note("ByNamed"); }
  void ByAnyone(std::int32_t) { Note("ByAnyone"); }
  void LocalOnly(std::int32_t) { Note("LocalOnly"); }

 private:
  // The sender comes from the client of the current context, not from the arguments, so a forged
  // argument cannot change what is recorded. A call from client 1 gives "ByOwner from 2".
  void Note(const std::string& method) {
    calls.push_back(method + " from " + std::to_string(realtime::RealtimeClient::Get().messageInfo().senderActor));
  }
};

// Three clients in one room: client 0 (actor 1) the master, client 1 (actor 2) the owner of one
// guarded object, client 2 (actor 3) neither; client 2 can also write raw requests.
class RemoteSenders : public ::testing::Test {
 protected:
  // The raw link is installed on client 2 before Gather connects the clients. Each context has its
  // own template registry, so the template is registered three times; a client without it could
  // not build its copy. The final wait lets the tests use On(0) and On(2) without null checks.
  void SetUp() override {
    raw = testing_support::RawLink::Install(f.client(2), f.network);
    for (int i = 0; i < 3; ++i) {
      engine::ContextScope scope(f.ctx(i));
      engine::TemplateRegistry::Get().Register("Guarded", [](engine::GameObject& go) { go.AddComponent<Guarded>(); });
    }
    f.Gather("guard");
    engine::ContextScope scope(f.ctx(1));
    view = f.client(1).Instantiate("Guarded", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0))->GetComponent<realtime::NetworkView>();
    ASSERT_TRUE(f.RunUntil([&] { return On(0) && On(2); }));
  }
  // Client i's copy of the shared object, looked up by the view id that is the same on all
  // clients. Null until the creation has reached that client.
  Guarded* On(int i) {
    realtime::NetworkView* v = f.client(i).FindView(view->viewID());
    return v ? v->GetComponent<Guarded>() : nullptr;
  }
  // Client i sends method to everyone else through its own API.
  void Send(int i, const std::string& method, ValueArray args) {
    engine::ContextScope scope(f.ctx(i));
    f.client(i).FindView(view->viewID())->RPC(method, RpcTarget::Others, std::span<const Value>(args));
  }
  // Builds the request by hand: view id, method, arguments, target and a zero, in that order.
  // Values in extra go behind these fields, which lets a test add a sender number of its own
  // choosing.
  void RawRpc(const std::string& method, ValueArray args, ValueArray extra = {}) {
    ValueArray request{view->viewID(), method, std::move(args), static_cast<std::int32_t>(RpcTarget::Others), std::int32_t{0}};
    request.insert(request.end(), extra.begin(), extra.end());
    ASSERT_TRUE(raw->Send(Op::Rpc, std::move(request)));
  }
  void Clear() {
    for (int i = 0; i < 3; ++i) On(i)->calls.clear();
  }

  RoomFixture f;
  std::shared_ptr<testing_support::RawLink> raw;
  realtime::NetworkView* view = nullptr;
};

// Each row is sent to Others, so the sender's own copy is skipped and the two remaining copies
// must agree. For {"ByNamed", 2, {3, 1}} the sender is actor 3 and argument 0 is 3, so clients 0
// and 1 both record "ByNamed from 3"; with {1, 1} both stay empty.
TEST_F(RemoteSenders, EachRuleLetsItsSendersThroughAndNoOneElse) {
  struct Case {
    std::string method;
    int sender;  // client index
    ValueArray args;
    bool delivered;
  };
  const std::vector<Case> cases = {
      {"ByOwner", 1, {1}, true},         {"ByOwner", 0, {1}, false},          {"ByOwner", 2, {1}, false},
      {"ByMaster", 0, {1}, true},        {"ByMaster", 1, {1}, false},         {"ByMaster", 2, {1}, false},
      {"ByEither", 0, {1}, true},        {"ByEither", 1, {1}, true},          {"ByEither", 2, {1}, false},
      {"ByNamed", 2, {3, 1}, true},      {"ByNamed", 2, {1, 1}, false},       {"ByNamed", 0, {2, 1}, false},
      {"ByAnyone", 2, {1}, true},        {"ByAnyone", 0, {1}, true},
  };
  for (const Case& c : cases) {
    Clear();
    Send(c.sender, c.method, c.args);
    f.world.RunFor(0.3);
    const std::string expected = c.method + " from " + std::to_string(c.sender + 1);
    for (int i = 0; i < 3; ++i) {
      if (i == c.sender) continue;
      EXPECT_EQ(On(i)->calls, c.delivered ? std::vector<std::string>{expected} : std::vector<std::string>{})
          << c.method << " sent by client " << c.sender << ", seen on client " << i;
    }
  }
}

TEST_F(RemoteSenders, ARefusedCallIsCountedEachTimeAndLoggedOnceAMinute) {
  std::vector<std::string> lines;
  // The owner's client receives and refuses the same calls, so the context check keeps its lines
  // out and counts just those of client 0.
  const auto listener = engine::Log::AddListener([&](const engine::LogMessage& m) {
    if (m.message.find("refused \"ByOwner\"") != std::string_view::npos && m.context == &f.ctx(0)) lines.emplace_back(m.message);
  });
  for (int n = 0; n < 50; ++n) Send(2, "ByOwner", {n});
  f.world.RunFor(0.5);
  EXPECT_TRUE(On(0)->calls.empty());
  EXPECT_EQ(f.client(0).refusedCalls().from(3), 50);
  EXPECT_EQ(f.client(0).refusedCalls().from(2), 0);
  EXPECT_EQ(lines.size(), 1u);
  // Moves past the log period without resetting the counter: the next refusal makes 50 + 1 = 51
  // and adds a second line.
  f.world.RunFor(realtime::RefusedCalls::kLogPeriod);
  Send(2, "ByOwner", {0});
  f.world.RunFor(0.5);
  EXPECT_EQ(f.client(0).refusedCalls().from(3), 51);
  EXPECT_EQ(lines.size(), 2u) << "a minute later the next refusal is logged again";
  engine::Log::RemoveListener(listener);
}

// Client 2 sends three requests its own API would not form: a method bound for local use, a
// master's call with actor 1 appended as sender, and a named call whose argument 0 is 1. Both
// receivers judge them as coming from actor 3, hence three refusals each.
TEST_F(RemoteSenders, ARawClientReachesNoLocalMethodAndCannotClaimAnotherSender) {
  RawRpc("LocalOnly", {1});
  RawRpc("ByMaster", {1}, {std::int32_t{1}});  // a sender field of the master's number, after the request's own
  RawRpc("ByNamed", {1, 1}, {std::int32_t{1}});
  f.world.RunFor(0.5);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(On(i)->calls.empty()) << "client " << i;
    EXPECT_EQ(f.client(i).refusedCalls().from(3), 3) << "client " << i;
  }
  // The same for raised events: the room puts the real sender on them.
  for (int i = 0; i < 3; ++i) f.client(i).DeclareEvent(60, Sender::Master());
  // The seventh value, 1, poses as the master's actor number behind the six regular fields. Code
  // 61 in the next request is declared by no client.
  ASSERT_TRUE(raw->Send(Op::RaiseEvent, {std::uint8_t{60}, Value(), std::int32_t{0}, std::vector<std::int32_t>{}, std::int32_t{0},
                                         true, std::int32_t{1}}));
  ASSERT_TRUE(raw->Send(Op::RaiseEvent, {std::uint8_t{61}, Value(), std::int32_t{0}, std::vector<std::int32_t>{}, std::int32_t{0}, true}));
  // The real master sends the same code, which shows that event 60 is deliverable and that the
  // silence about actor 3 is due to the sender rule.
  f.client(0).RaiseEvent(60, Value(), true);
  f.world.RunFor(0.5);
  EXPECT_FALSE(f.rec(0).Saw("Event 60 from 3"));
  EXPECT_FALSE(f.rec(1).Saw("Event 60 from 3"));
  EXPECT_FALSE(f.rec(1).Saw("Event 61 from 3")) << "a code nobody declared reaches no handler";
  EXPECT_TRUE(f.rec(1).Saw("Event 60 from 1"));
  // Three refused calls plus the two refused events, 60 and 61; an undeclared code counts as a
  // refusal too.
  EXPECT_EQ(f.client(1).refusedCalls().from(3), 5);
}

TEST_F(RemoteSenders, TheMastersCallsMoveWithTheMastership) {
  {
    engine::ContextScope scope(f.ctx(0));
    ASSERT_TRUE(f.client(0).SetMasterClient(3));
  }
  // All three clients must know the new master before the calls go out, since each receiver checks
  // the rule against the master it knows.
  ASSERT_TRUE(f.RunUntil([&] {
    for (int i = 0; i < 3; ++i) {
      if (f.client(i).masterActorNumber() != 3) return false;
    }
    return true;
  }));
  Clear();
  // The former master sends first, so its call would head the list on client 1 if it were
  // accepted.
  Send(0, "ByMaster", {1});
  Send(2, "ByMaster", {2});
  f.world.RunFor(0.5);
  EXPECT_EQ(On(1)->calls, std::vector<std::string>{"ByMaster from 3"}) << "the old master's call came after the room named the new one";
  EXPECT_EQ(On(0)->calls, std::vector<std::string>{"ByMaster from 3"});
}

// Two sides of the local path. LocalOnly is stopped on the sending client: no copy runs it, its
// own included, and the others have nothing to refuse. ByOwner sent to All by a client that is not
// the owner runs at once on its own copy, but the copies elsewhere apply the rule.
TEST_F(RemoteSenders, AMethodThatIsNoRemoteCallIsNotSentAndACallMadeHereIsNotChecked) {
  {
    engine::ContextScope scope(f.ctx(1));
    view->RPC("LocalOnly", RpcTarget::All, std::int32_t{1});
  }
  f.world.RunFor(0.5);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(On(i)->calls.empty()) << "client " << i;
  EXPECT_EQ(f.client(0).refusedCalls().from(2), 0) << "the owner's client never sent it";
  {
    engine::ContextScope scope(f.ctx(2));
    f.client(2).FindView(view->viewID())->RPC("ByOwner", RpcTarget::All, std::int32_t{4});
  }
  // Checked before the world steps again, because the local run happens inside the RPC call
  // itself.
  EXPECT_EQ(On(2)->calls, std::vector<std::string>{"ByOwner from 3"}) << "its own copy runs unchecked";
  f.world.RunFor(0.5);
  EXPECT_TRUE(On(0)->calls.empty()) << "the room's copies are checked";
}

}  // namespace
