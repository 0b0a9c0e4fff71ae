/*
 * Checks what the room server itself permits, with no client in between. Encoded requests are
 * handed to the server as if they came from numbered peers, and its replies, drops and log lines
 * are collected for comparison. Time moves when a test calls Step, so waits such as the master's
 * beat or the idle limit can be placed exactly. Most tests start from three peers in room "r" with
 * peer 1 as master, clear the collected messages, send one request and look at the last message
 * each peer got. LastOp gives Op::Count for a peer that heard nothing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "realtime/PlayerSecret.h"
#include "realtime/Properties.h"
#include "realtime/RoomServer.h"
#include "realtime/WireMessage.h"

using engine::Value;
using engine::ValueArray;
using engine::ValueDict;
using realtime::Op;
using realtime::RoomOptions;
using realtime::RoomServer;

namespace {

// A room server fed by hand: what it sent to each peer, whom it dropped, what it logged.
class AuthorityServer {
 public:
  // Both callbacks and the log listener capture this object. Bytes that do not decode are left out
  // of sent.
  AuthorityServer()
      : server(RoomServer::SendEach([this](std::uint32_t peer, std::span<const std::uint8_t> bytes, bool) {
          if (auto m = realtime::WireMessage::Decode(bytes)) sent.emplace_back(peer, *m);
        }),
               [this](std::uint32_t peer) { dropped.insert(peer); }) {
    listener = engine::Log::AddListener([this](const engine::LogMessage& m) { logged.emplace_back(m.message); });
  }
  // The listener writes into logged, so it has to be removed before that member is destroyed.
  ~AuthorityServer() { engine::Log::RemoveListener(listener); }

  void Send(std::uint32_t peer, Op op, ValueArray args) { server.Receive(peer, realtime::WireMessage{op, std::move(args)}.Encode()); }
  // Greets a new peer; the secret its Welcome carried.
  std::string Greet(std::uint32_t peer, const std::string& user, ValueArray extra = {}) {
    server.Connect(peer);
    ValueArray hello{"v", user, "N" + user};
    for (Value& v : extra) hello.push_back(std::move(v));
    Send(peer, Op::Hello, std::move(hello));
    const auto* secret = Last(peer) && Last(peer)->op == Op::Welcome ? Last(peer)->Get<std::string>(0) : nullptr;
    return secret ? *secret : "";
  }
  // Searches from the newest message back. The pointer refers into sent, so it must not be kept
  // across a clear or another request, which may move the elements.
  const realtime::WireMessage* Last(std::uint32_t peer) const {
    for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
      if (it->first == peer) return &it->second;
    }
    return nullptr;
  }
  Op LastOp(std::uint32_t peer) const { return Last(peer) ? Last(peer)->op : Op::Count; }
  void Beat(std::uint32_t peer) {
    Send(peer, Op::RaiseEvent, {realtime::kMasterBeatEvent, Value(), 0, std::vector<std::int32_t>{}, 0, false});
  }
  bool Logged(const std::string& part) const {
    for (const auto& line : logged) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }
  // Peers 1, 2, 3 as actors 1, 2, 3 of room "r", which keeps a lost player's slot.
  void ThreeInARoom() {
    RoomOptions o;
    // In milliseconds. With a time-to-live of a minute, a player who drops stays in the room as an
    // inactive actor instead of leaving it at once.
    o.playerTtl = 60000;
    for (std::uint32_t peer = 1; peer <= 3; ++peer) secrets[peer] = Greet(peer, "user" + std::to_string(peer));
    Send(1, Op::CreateRoom, {"r", o.ToValue()});
    Send(2, Op::JoinRoom, {"r", false});
    Send(3, Op::JoinRoom, {"r", false});
  }

  std::vector<std::pair<std::uint32_t, realtime::WireMessage>> sent;
  std::set<std::uint32_t> dropped;
  std::vector<std::string> logged;
  std::map<std::uint32_t, std::string> secrets;
  // Declared after the containers its callbacks write to, so it is destroyed before them.
  RoomServer server;
  std::uint64_t listener = 0;
};

}  // namespace

// Each case builds a fresh room and has peer 9 greet with user 2's id. The three newcomers without
// the right secret must be refused and leave peer 2 connected; the one that presents the secret
// from peer 2's Welcome gets the slot, and peer 2 is dropped in its place.
TEST(RoomAuthority, ARejoinTakesAPlayersSlotOnlyWithTheSecretItsConnectionWasGiven) {
  struct Case {
    const char* name;
    std::function<ValueArray(const std::string& own)> extra;  // what the newcomer's hello adds
    bool takesTheSlot;
  };
  const Case cases[] = {
      {"no secret", [](const std::string&) { return ValueArray{}; }, false},
      {"a malformed one", [](const std::string&) { return ValueArray{"x"}; }, false},
      {"a well-formed other one", [](const std::string&) { return ValueArray{realtime::NewPlayerSecret()}; }, false},
      {"the player's own", [](const std::string& own) { return ValueArray{own}; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AuthorityServer f;
    f.ThreeInARoom();
    ASSERT_TRUE(realtime::IsPlayerSecret(f.secrets[2]));
    EXPECT_NE(f.secrets[1], f.secrets[2]);
    // A new connection names actor 2's user id and asks for its slot; actor 2 is master by then.
    f.Send(1, Op::SetMasterClient, {2});
    f.Greet(9, "user2", c.extra(f.secrets[2]));
    // Clears the replies to the greeting, so the last message to peer 9 is the answer to its
    // rejoin.
    f.sent.clear();
    f.Send(9, Op::JoinRoom, {"r", true});
    if (c.takesTheSlot) {
      EXPECT_EQ(f.LastOp(9), Op::JoinedRoom);
      EXPECT_TRUE(f.dropped.count(2)) << "the stale connection goes";
      continue;
    }
    EXPECT_EQ(f.LastOp(9), Op::Failed);
    EXPECT_TRUE(f.Logged("peer 9 may not rejoin as actor 2"));
    EXPECT_FALSE(f.dropped.count(2)) << "the player's own connection stays";
    // The room still plays the real player's messages as actor 2, its master.
    f.sent.clear();
    // Changing the flags takes the master's role, so the notice at peer 3 proves that peer 2 still
    // holds both its slot and the mastership.
    f.Send(2, Op::SetRoomFlags, {false, true});
    EXPECT_EQ(f.LastOp(3), Op::RoomFlagsChanged);
    // Peer 9 is in no room, so its event must go nowhere: the last message at peer 3 has to remain
    // the flags notice.
    f.Send(9, Op::RaiseEvent, {std::uint8_t{40}, Value(1), 0, std::vector<std::int32_t>{}, 0, true});
    EXPECT_EQ(f.LastOp(3), Op::RoomFlagsChanged) << "nothing from the newcomer reaches the room";
  }
}

// After any hand-over the room names a master that has not beaten yet; only once it stays silent
// for the beat's wait may another member take over.
TEST(RoomAuthority, NoMemberClaimsTheMastershipRightAfterAHandOver) {
  struct Case {
    const char* name;
    std::function<void(AuthorityServer&)> handOver;
  };
  const Case cases[] = {
      {"the master leaves", [](AuthorityServer& f) { f.Send(1, Op::LeaveRoom, {false}); }},
      {"the master's connection drops", [](AuthorityServer& f) { f.server.Disconnect(1); }},
      {"the master hands over", [](AuthorityServer& f) { f.Send(1, Op::SetMasterClient, {2}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AuthorityServer f;
    f.ThreeInARoom();
    // The first master beats through second 5, so the hand-over happens in a room with a live beat
    // and not after a silence that would permit a takeover anyway.
    for (double t = 1; t <= 5; ++t) {
      f.server.Step(t);
      f.Beat(1);
    }
    c.handOver(f);
    f.server.Step(5.5);
    // The second number names the master the sender wants to replace. Actor 2 has not beaten yet
    // at 5.5, but its silence counts from the hand-over, half a second ago, so the claim fails.
    // LoadScene with the same number is refused on the same ground.
    f.Send(3, Op::SetMasterClient, {3, 2});
    EXPECT_EQ(f.LastOp(3), Op::Failed) << "actor 3 took the mastership from the room's choice";
    f.Send(3, Op::LoadScene, {"Elsewhere", 2});
    EXPECT_EQ(f.LastOp(3), Op::Failed);
    // The new master's beat holds it; its silence lets the others take over as before.
    f.Beat(2);
    // Actor 2's beat came at 5.5. At 7.0 it is 1.5 seconds old and still protects the role; at 7.6
    // it is 2.1 seconds old and actor 3 may take over.
    f.server.Step(7.0);
    f.Send(3, Op::SetMasterClient, {3, 2});
    EXPECT_EQ(f.LastOp(3), Op::Failed);
    f.server.Step(7.6);
    f.Send(3, Op::SetMasterClient, {3, 2});
    EXPECT_EQ(f.LastOp(3), Op::MasterSwitched);
  }
}

// Each request is sent first by peer 2 and then by the master. For a refused one, peer 2 gets
// Failed, the others hear nothing and the counter goes up by one. A write is taken or refused as a
// whole: levelIndex beside bot_id changes neither key.
TEST(RoomAuthority, OnlyTheMasterChangesTheRoomsFlagsAndAllButTheListedProperties) {
  struct Case {
    const char* name;
    Op op;
    ValueArray args;
    bool byOthers;
  };
  const Case cases[] = {
      {"the level choice", Op::SetRoomProperties,
       {ValueDict{{"levelMap", 2}, {"levelProgressKey", "Branch_2_open_level_index"}, {"levelIndex", 3}}, ValueDict{}}, true},
      {"the party's mob coefficients", Op::SetRoomProperties, {ValueDict{{"mobHPCoef", 1.5f}, {"mobDamageCoef", 1.2f}}, ValueDict{}}, true},
      {"the elites", Op::SetRoomProperties, {ValueDict{{"isElite", true}}, ValueDict{}}, false},
      {"a listed key beside another", Op::SetRoomProperties, {ValueDict{{"levelIndex", 4}, {"bot_id", 7}}, ValueDict{}}, false},
      {"a removal", Op::SetRoomProperties, {ValueDict{{"levelName", Value()}}, ValueDict{}}, false},
      {"a key that is no text", Op::SetRoomProperties, {ValueDict{{Value(5), 1}}, ValueDict{}}, false},
      {"closing the room", Op::SetRoomFlags, {false, true}, false},
      {"hiding the room", Op::SetRoomFlags, {true, false}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AuthorityServer f;
    f.ThreeInARoom();
    // A known starting value, so that the later check can tell an untouched room from one that was
    // partly written.
    f.Send(1, Op::SetRoomProperties, {ValueDict{{"levelName", "level_1"}}, ValueDict{}});
    f.sent.clear();
    f.Send(2, c.op, c.args);
    const Op echo = c.op == Op::SetRoomFlags ? Op::RoomFlagsChanged : Op::RoomPropertiesChanged;
    EXPECT_EQ(f.LastOp(3), c.byOthers ? echo : Op::Count) << "what the others heard";
    EXPECT_EQ(f.LastOp(2), c.byOthers ? echo : Op::Failed);
    EXPECT_EQ(f.server.refusedFrom("r", 2), c.byOthers ? 0 : 1);
    if (!c.byOthers) {
      // The room is as it was: a newcomer finds it open and the master's property in place.
      f.Greet(4, "user4");
      f.Send(4, Op::JoinRoom, {"r", false});
      ASSERT_EQ(f.LastOp(4), Op::JoinedRoom);
      const auto* state = f.Last(4)->Get<ValueDict>(0);
      const auto* options = realtime::Properties::Find(*state, "options");
      EXPECT_TRUE(RoomOptions::FromValue(*options).isVisible);
      EXPECT_EQ(RoomOptions::FromValue(*options).customRoomProperties, (ValueDict{{"levelName", "level_1"}}));
    }
    // The master does it all.
    f.sent.clear();
    // The same arguments succeed from the master, so the refusal above was about the sender and
    // not about the form of the request.
    f.Send(1, c.op, c.args);
    EXPECT_EQ(f.LastOp(3), echo);
    EXPECT_EQ(f.server.refusedFrom("r", 1), 0);
  }
}

// The counter covers both request types, 50 + 50 = 100, while the log is limited by request name:
// one line for the flags at time 0 and one for the properties at 30. At 61 the minute of the flags
// has passed, so one more refusal brings their lines to 2.
TEST(RoomAuthority, RefusedWritesAreCountedEachAndLoggedOnceAMinute) {
  AuthorityServer f;
  f.ThreeInARoom();
  for (int i = 0; i < 50; ++i) f.Send(3, Op::SetRoomFlags, {false, false});
  f.server.Step(30);
  for (int i = 0; i < 50; ++i) f.Send(3, Op::SetRoomProperties, {ValueDict{{"isElite", true}}, ValueDict{}});
  EXPECT_EQ(f.server.refusedFrom("r", 3), 100);
  EXPECT_EQ(f.server.refusedFrom("r", 2), 0);
  int lines = 0;
  for (const auto& line : f.logged) lines += line.find("refused Set") != std::string::npos;
  EXPECT_EQ(lines, 2) << "one for each request's name";
  f.server.Step(61);
  f.Send(3, Op::SetRoomFlags, {false, false});
  lines = 0;
  for (const auto& line : f.logged) lines += line.find("refused SetRoomFlags") != std::string::npos;
  EXPECT_EQ(lines, 2) << "again after a minute";
}

// With a limit of 10 seconds, peers 1 and 4 last spoke at time 0 and go at 10; joining the lobby
// does not exempt peer 4. Peer 2 stays through its pings and peer 3 because it is in a room. Peer
// 5 leaves its room at 9, and since that request was its last message it goes at 9 + 10 = 19.
TEST(RoomAuthority, AGreetedPeerThatSendsNothingOutsideARoomIsDropped) {
  AuthorityServer f;
  f.server.set_idleSeconds(10);
  f.Greet(1, "silent");
  f.Greet(2, "pinging");
  f.Greet(3, "playing");
  f.Send(3, Op::CreateRoom, {"r", RoomOptions{}.ToValue()});
  f.Greet(4, "browsing");
  f.Send(4, Op::JoinLobby, {});
  f.Greet(5, "left");
  f.Send(5, Op::JoinRoom, {"r", false});
  for (double t = 1; t <= 19; ++t) {
    f.server.Step(t);
    f.Send(2, Op::Ping, {t});
    // Comparing doubles for equality is exact here, as t takes whole values.
    if (t == 9) {
      EXPECT_TRUE(f.dropped.empty());
      f.Send(5, Op::LeaveRoom, {false});  // its time counts from its last message
    }
    if (t == 10) {
      EXPECT_EQ(f.dropped, (std::set<std::uint32_t>{1, 4}));
    }
  }
  EXPECT_EQ(f.dropped, (std::set<std::uint32_t>{1, 4, 5}));
  EXPECT_TRUE(f.Logged("dropping peer 1: idle outside a room"));
}
