/*
 * Exercises rooms as the game's clients see them: matchmaking, properties, events, remote calls,
 * networked objects, mastership, rejoining, scenes and offline play. Most tests build a
 * RoomFixture, gather clients in a room, act through one of them and step a simulated world until
 * the effect shows on the others. Client i is normally actor i + 1, and client 0, who creates the
 * room, is its first master. Calls that touch engine objects run inside a ContextScope, because
 * the engine's singletons belong to the client whose context is current. Two tests talk to a
 * RoomServer directly, to send what a client would not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "realtime/NetworkView.h"
#include "realtime/Properties.h"
#include "realtime/RoomServer.h"
#include "realtime/WireMessage.h"
#include "tests/support/RoomFixture.h"

using engine::Value;
using engine::ValueArray;
using engine::ValueDict;
using realtime::ErrorCode;
using realtime::RoomOptions;
using realtime::RpcTarget;
using testing_support::RoomFixture;

namespace {

// Puts skill in C0 beside fixed values for C1 and C2. The key "hidden" is a room property but is
// not listed for the lobby, so the lobby is shown three of the four.
RoomOptions SearchRoom(int skill) {
  RoomOptions o;
  o.maxPlayers = 3;
  o.customRoomProperties = {{"C0", std::int32_t{skill}}, {"C1", std::int32_t{2}}, {"C2", std::int32_t{3}}, {"hidden", 1}};
  o.customRoomPropertiesForLobby = {"C0", "C1", "C2"};
  return o;
}

// The recorder writes failures with the numeric code, so an expected text is built as a name, a
// space and this number.
std::string Code(ErrorCode c) { return std::to_string(static_cast<int>(c)); }

// Every client stands in scene "First", follows the master's scene and can load "Generated", whose
// builder runs the given steps.
void TwoScenesFollowed(RoomFixture& f, const std::function<void(engine::Scene&)>& generated = [](engine::Scene&) {}) {
  for (int i = 0; i < 3; ++i) {
    engine::ContextScope scope(f.ctx(i));
    // Get returns the manager of the context in scope, so each pass sets up a different client.
    // Requires a fixture with at least three clients.
    auto& scenes = engine::SceneManager::Get();
    scenes.AddToBuild("First", [](engine::Scene&) {});
    scenes.AddToBuild("Generated", generated);
    scenes.LoadScene("First");
    f.client(i).automaticallySyncScene = true;
  }
}

}  // namespace

TEST(Rooms, LobbyListsVisibleRoomsAndFiltersRandomJoins) {
  RoomFixture f;
  f.ConnectAll();
  f.client(0).CreateRoom("low", SearchRoom(2));
  f.client(1).CreateRoom("mid", SearchRoom(5));
  ASSERT_TRUE(f.RunUntil([&] { return f.client(2).roomList().size() == 2; }));
  for (const auto& info : f.client(2).roomList()) {
    EXPECT_EQ(info.playerCount, 1);
    EXPECT_EQ(info.maxPlayers, 3);
    EXPECT_TRUE(info.isOpen);
    EXPECT_EQ(info.customProperties.size(), 3u) << "only lobby-visible keys";
  }
  // "low" has C0 = 2 and fails C0 >= 3. "mid" has C0 = 5, C1 = 2 and C2 = 3, which meets all four
  // conditions, so the random join has a single possible result.
  f.client(2).JoinRandomRoom({}, 3, "C0 >= 3 AND C0 <= 6 AND C2 = 3 AND C1 >= 1");
  ASSERT_TRUE(f.RunUntil([&] { return f.client(2).inRoom(); }));
  EXPECT_EQ(f.client(2).roomName(), "mid");
  f.client(2).LeaveRoom();
  ASSERT_TRUE(f.RunUntil([&] { return f.client(2).insideLobby(); }));
  // Neither 2 nor 5 reaches 8. The client had to be back in the lobby first, since it was still in
  // a room.
  f.client(2).JoinRandomRoom({}, 3, "C0 >= 8");
  ASSERT_TRUE(f.RunUntil([&] { return f.rec(2).Saw("RandomFailed " + Code(ErrorCode::NoMatch)); }));
  // Hiding takes a room off the list while its player stays inside, so just "low" remains.
  f.client(1).SetRoomVisible(false);
  ASSERT_TRUE(f.RunUntil([&] { return f.client(2).roomList().size() == 1; }));
  EXPECT_EQ(f.client(2).roomList()[0].name, "low");
}

// Two clients ask in the same step. With CreateRoom the later request gets RoomExists; with
// JoinOrCreateRoom it joins the room made by the earlier one.
TEST(Rooms, CreateAndJoinRacesHaveOneWinner) {
  RoomFixture f;
  f.ConnectAll();
  f.client(0).CreateRoom("same");
  f.client(1).CreateRoom("same");
  ASSERT_TRUE(f.RunUntil([&] { return f.client(0).inRoom() && f.rec(1).Saw("CreateFailed " + Code(ErrorCode::RoomExists)); }));
  EXPECT_TRUE(f.rec(0).Saw("CreatedRoom"));
  EXPECT_FALSE(f.client(1).inRoom());

  f.client(1).JoinOrCreateRoom("either");
  f.client(2).JoinOrCreateRoom("either");
  ASSERT_TRUE(f.RunUntil([&] { return f.client(1).inRoom() && f.client(2).inRoom(); }));
  // Which of the two wins is left open: the sum must be 1, with a separate actor number for each.
  // Client 1's failed attempt above recorded no CreatedRoom.
  EXPECT_EQ(f.rec(1).Count("CreatedRoom") + f.rec(2).Count("CreatedRoom"), 1);
  EXPECT_NE(f.client(1).localActorNumber(), f.client(2).localActorNumber());

  f.client(0).LeaveRoom();
  ASSERT_TRUE(f.RunUntil([&] { return f.client(0).insideLobby(); }));
  f.client(0).JoinRoom("nowhere");
  ASSERT_TRUE(f.RunUntil([&] { return f.rec(0).Saw("JoinFailed " + Code(ErrorCode::RoomNotFound)); }));
}

TEST(Rooms, FullAndClosedRoomsRefuseJoins) {
  RoomFixture f;
  RoomOptions o;
  o.maxPlayers = 2;
  f.Gather("r", o, 2);
  f.client(2).JoinRoom("r");
  ASSERT_TRUE(f.RunUntil([&] { return f.rec(2).Saw("JoinFailed " + Code(ErrorCode::RoomFull)); }));
  // Frees a place first, so that the next refusal can be put down to the closed door and not to a
  // full room.
  f.client(1).LeaveRoom();
  f.client(0).SetRoomOpen(false);
  f.RunUntil([&] { return f.client(0).playerCount() == 1; });
  f.client(2).JoinRoom("r");
  ASSERT_TRUE(f.RunUntil([&] { return f.rec(2).Saw("JoinFailed " + Code(ErrorCode::RoomClosed)); }));
}

TEST(Rooms, PropertiesMergeAndHonourExpectedValues) {
  RoomFixture f;
  f.Gather("props");
  f.client(0).SetRoomProperties({{"levelIndex", 1}, {"levelMap", "a"}});
  // Waits until client 2 holds both values, so the conditional writes below start from an agreed
  // state.
  ASSERT_TRUE(f.RunUntil([&] { return f.client(2).roomProperties().size() == 2; }));
  // the second writer expected the old value and loses
  f.client(1).SetRoomProperties({{"levelIndex", 2}}, {{"levelIndex", 1}});
  // Client 1's write has already changed levelIndex from 1 to 2, so the expected value 1 no longer
  // matches and the 3 is discarded.
  f.client(2).SetRoomProperties({{"levelIndex", 3}}, {{"levelIndex", 1}});
  f.world.RunFor(0.5);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(*realtime::Properties::Find(f.client(i).roomProperties(), "levelIndex"), Value(2));

  f.client(1).SetLocalPlayerProperties({{"p3", "Name"}, {"p9", std::vector<std::uint8_t>{1, 2}}});
  f.client(1).SetLocalPlayerProperties({{"p4", 7}, {"p10", std::vector<float>{0.5f}}});
  // Two writes of two different keys add up to four: a write merges into what is there. Each write
  // also produces a notice of its own.
  ASSERT_TRUE(f.RunUntil([&] { return f.client(0).FindPlayer(2)->customProperties.size() == 4; }));
  EXPECT_EQ(f.rec(0).Count("PlayerProps 2"), 2);
  // in order from one sender: the last write wins everywhere
  for (int n = 0; n < 5; ++n) f.client(0).SetRoomProperties({{"isElite", n}});
  f.world.RunFor(0.5);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(*realtime::Properties::Find(f.client(i).roomProperties(), "isElite"), Value(4));
}

// Peer 2 is actor 2 and tries to act for others: writing actor 1's properties, creating an object
// under actor 1's view id, and naming itself master. Each time the first message sent must be a
// refusal.
TEST(Rooms, ServerTakesTheSenderFromTheConnectionNotTheMessage) {
  std::vector<std::pair<std::uint32_t, realtime::WireMessage>> sent;
  realtime::RoomServer server(realtime::RoomServer::SendEach([&](std::uint32_t peer, std::span<const std::uint8_t> bytes, bool) {
    sent.emplace_back(peer, *realtime::WireMessage::Decode(bytes));
  }));
  using realtime::Op;
  auto send = [&](std::uint32_t peer, Op op, ValueArray args) { server.Receive(peer, realtime::WireMessage{op, std::move(args)}.Encode()); };
  server.Connect(1);
  server.Connect(2);
  send(1, Op::Hello, {"v", "a", "A"});
  send(2, Op::Hello, {"v", "b", "B"});
  send(1, Op::CreateRoom, {"r", RoomOptions{}.ToValue()});
  send(2, Op::JoinRoom, {"r", false});
  sent.clear();
  send(2, Op::SetPlayerProperties, {1, ValueDict{{"p3", "forged"}}, ValueDict{}});
  // Exactly one message, the refusal: actor 1 is not told of a change.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].second.op, Op::Failed);
  sent.clear();
  // View ids carry their owner in the thousands: 1001 is actor 1's first, while actor 2's begin at
  // 2001.
  send(2, Op::Instantiate, {1001, "Box", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0), ValueArray{}, false});
  EXPECT_EQ(sent.at(0).second.op, Op::Failed) << "view ids of actor 1 are not actor 2's";
  sent.clear();
  send(2, Op::SetMasterClient, {2});
  EXPECT_EQ(sent.at(0).second.op, Op::Failed);
  sent.clear();
  // Starts with a valid operation byte, but the rest does not decode. Unlike the refusals above,
  // it gets no reply at all.
  server.Receive(2, std::vector<std::uint8_t>{static_cast<std::uint8_t>(Op::RaiseEvent), 16, 1, 0xEE});
  EXPECT_TRUE(sent.empty()) << "garbage is dropped";
}

TEST(Rooms, ANonMasterTakesOverOnlyFromASilentMaster) {
  std::vector<std::pair<std::uint32_t, realtime::WireMessage>> sent;
  realtime::RoomServer server(realtime::RoomServer::SendEach([&](std::uint32_t peer, std::span<const std::uint8_t> bytes, bool) {
    sent.emplace_back(peer, *realtime::WireMessage::Decode(bytes));
  }));
  using realtime::Op;
  auto send = [&](std::uint32_t peer, Op op, ValueArray args) { server.Receive(peer, realtime::WireMessage{op, std::move(args)}.Encode()); };
  // Ping stands for "nothing sent", so an unanswered request cannot pass for Failed or
  // MasterSwitched.
  auto lastOp = [&] { return sent.empty() ? Op::Ping : sent.back().second.op; };
  server.Connect(1);
  server.Connect(2);
  send(1, Op::Hello, {"v", "a", "A"});
  send(2, Op::Hello, {"v", "b", "B"});
  send(1, Op::CreateRoom, {"r", RoomOptions{}.ToValue()});
  send(2, Op::JoinRoom, {"r", false});
  // The master beats right after each step, so every claim made here meets a fresh beat. The
  // second number in the claims is the master to be replaced.
  for (double t = 0.5; t <= 5.0; t += 0.5) {
    server.Step(t);
    send(1, Op::RaiseEvent, {realtime::kMasterBeatEvent, Value(), 0, std::vector<std::int32_t>{}, 0, false});
    sent.clear();
    send(2, Op::SetMasterClient, {2, 1});
    EXPECT_EQ(lastOp(), Op::Failed) << "the master is heard at " << t;
    sent.clear();
    send(2, Op::LoadScene, {"Elsewhere", 1});
    EXPECT_EQ(lastOp(), Op::Failed) << "the master is heard at " << t;
  }
  // Pings, state and other events do not keep a master whose beat has stopped.
  for (double t = 5.5; t <= 7.0; t += 0.5) {
    server.Step(t);
    send(1, Op::Ping, {t});
    send(1, Op::Serialize, {1001, ValueArray{}});
    send(1, Op::RaiseEvent, {std::uint8_t{40}, Value(), 0, std::vector<std::int32_t>{}, 0, false});
  }
  sent.clear();
  // The last beat was at 5.0, so two seconds have passed without one, despite the other traffic,
  // and the claim goes through.
  send(2, Op::SetMasterClient, {2, 1});
  EXPECT_EQ(lastOp(), Op::MasterSwitched);
}

// Each code stands for one kind of delivery, sent with two clients in the room. Event 11 skips its
// sender, 12 includes it, 13 goes to the master and 14 to the listed actor 2. Event 0 is cached,
// so client 2 gets it on joining later, while the uncached 11 is not replayed.
TEST(Messages, RaisedEventsReachEveryReceiverGroupAndTheCache) {
  RoomFixture f;
  f.DeclareEvents({0, 11, 12, 13, 14});
  f.Gather("ev", {}, 2);
  using realtime::ReceiverGroup;
  f.client(1).RaiseEvent(11, ValueArray{}, true, ReceiverGroup::Others);
  f.client(1).RaiseEvent(12, 3.5, true, ReceiverGroup::All);
  f.client(1).RaiseEvent(13, 2, true, ReceiverGroup::MasterClient);
  f.client(0).RaiseEvent(14, "x", true, ReceiverGroup::Others, {2});
  f.client(0).RaiseEvent(0, "cached", true, ReceiverGroup::Others, {}, realtime::EventCaching::AddToRoomCache);
  f.world.RunFor(0.5);
  EXPECT_TRUE(f.rec(0).Saw("Event 11 from 2"));
  EXPECT_FALSE(f.rec(1).Saw("Event 11 from 2"));
  EXPECT_TRUE(f.rec(0).Saw("Event 12 from 2"));
  EXPECT_TRUE(f.rec(1).Saw("Event 12 from 2"));
  EXPECT_TRUE(f.rec(0).Saw("Event 13 from 2"));
  EXPECT_FALSE(f.rec(1).Saw("Event 13 from 2"));
  EXPECT_TRUE(f.rec(1).Saw("Event 14 from 1"));
  f.client(2).JoinRoom("ev");
  ASSERT_TRUE(f.RunUntil([&] { return f.rec(2).Saw("Event 0 from 1"); }));
  EXPECT_FALSE(f.rec(2).Saw("Event 11 from 2"));
}

// Checks order, target and overload in one sequence. "Hit" exists for an integer and for a text,
// and the kind of the argument selects which one runs.
TEST(Messages, RemoteCallsReachTheirTargetsInOrderAndTellOverloadsApart) {
  RoomFixture f;
  f.Gather("rpc", {}, 2);
  engine::GameObject* go;
  {
    engine::ContextScope scope(f.ctx(1));
    go = f.client(1).Instantiate("Box", engine::Vector3(1, 0, 2), engine::Quaternion(1, 0, 0, 0));
  }
  ASSERT_NE(go, nullptr);
  auto* view = go->GetComponent<realtime::NetworkView>();
  const auto id = view->viewID();
  // Actor 2's ids begin at 2 * 1000 + 1.
  EXPECT_EQ(id, 2001);
  ASSERT_TRUE(f.RunUntil([&] { return f.BoxOn(0, id); }));
  {
    engine::ContextScope scope(f.ctx(1));
    view->RPC("Hit", RpcTarget::All, std::int32_t{5});
    // Nothing has been stepped since the call, so the local copy must have run inside RPC itself.
    EXPECT_EQ(f.BoxOn(1, id)->calls.size(), 1u) << "All runs on the sender at once";
    view->RPC("Hit", RpcTarget::Others, std::string("five"));
    view->RPC("Hit", RpcTarget::MasterClient, std::int32_t{6});
    view->RpcToPlayer("Hit", 1, std::vector<Value>{Value(std::int32_t{7})});
    for (int n = 0; n < 20; ++n) view->RPC("Step", RpcTarget::Others, std::int32_t{n});
    view->RPC("Hit", RpcTarget::OthersBuffered, std::string("buffered"));
  }
  f.world.RunFor(0.5);
  const auto& master = f.BoxOn(0, id)->calls;
  // Four "Hit" calls and twenty "Step" calls make 24; the steps occupy indices 4 to 23 and the
  // buffered text follows them.
  ASSERT_GE(master.size(), 24u);
  EXPECT_EQ(master[0], "int 5 from 2");
  EXPECT_EQ(master[1], "text five from 2");
  EXPECT_EQ(master[2], "int 6 from 2");
  EXPECT_EQ(master[3], "int 7 from 2");
  for (int n = 0; n < 20; ++n) EXPECT_EQ(master[4 + static_cast<std::size_t>(n)], "step " + std::to_string(n));
  // Of all the targets used, All is the one that includes the sender, so its own copy holds a
  // single entry.
  EXPECT_EQ(f.BoxOn(1, id)->calls, std::vector<std::string>{"int 5 from 2"});

  f.client(2).JoinRoom("rpc");
  ASSERT_TRUE(f.RunUntil([&] { return f.BoxOn(2, id) && !f.BoxOn(2, id)->calls.empty(); }));
  // Calls made before client 2 joined are lost to it, apart from the buffered one, which the room
  // replays after the object.
  EXPECT_EQ(f.BoxOn(2, id)->calls, std::vector<std::string>{"text buffered from 2"});
}

TEST(Objects, NetworkCreationCarriesDataAndRoomObjectsFollowTheMaster) {
  RoomFixture f;
  f.Gather("obj");
  engine::GameObject* mine;
  engine::GameObject* door;
  {
    engine::ContextScope scope(f.ctx(1));
    mine = f.client(1).Instantiate("Box", engine::Vector3(3, 0, 0), engine::Quaternion(1, 0, 0, 0),
                                   ValueArray{engine::Vector3(2, 2, 2), "name", 1.5f});
    // Client 1 is not the master, so it may not create an object that belongs to the room, and
    // gets null.
    EXPECT_EQ(f.client(1).InstantiateSceneObject("Box", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0)), nullptr);
  }
  {
    engine::ContextScope scope(f.ctx(0));
    door = f.client(0).InstantiateSceneObject("Box", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0));
  }
  // Ids are taken now because the objects are destroyed later, after which the pointers must not
  // be used.
  const auto mineId = mine->GetComponent<realtime::NetworkView>()->viewID();
  const auto doorId = door->GetComponent<realtime::NetworkView>()->viewID();
  // Room objects have no actor's thousand in their id: actor 1's own range begins above 1000.
  EXPECT_LT(doorId, 1000);
  ASSERT_TRUE(f.RunUntil([&] { return f.BoxOn(2, mineId) && f.BoxOn(2, doorId); }));
  auto* remote = f.client(2).FindView(mineId);
  EXPECT_EQ(remote->instantiationData(), (ValueArray{engine::Vector3(2, 2, 2), "name", 1.5f}));
  EXPECT_EQ(remote->ownerActorNr(), 2);
  // The same object is a player's on one client and remote on the others; for the door, the master
  // counts as the one in control.
  EXPECT_FALSE(remote->isMine());
  EXPECT_TRUE(f.client(1).FindView(mineId)->isMine());
  EXPECT_TRUE(f.client(0).FindView(doorId)->isMine());
  EXPECT_EQ(f.BoxOn(2, mineId)->instantiated, 1);
  EXPECT_EQ(remote->transform().position(), engine::Vector3(3, 0, 0));

  // state: the owner writes, the others read
  f.BoxOn(1, mineId)->seed = 77;
  ASSERT_TRUE(f.RunUntil([&] { return f.BoxOn(0, mineId)->readSeed == 77 && f.BoxOn(2, mineId)->readSeed == 77; }));

  // only the owner or the master destroys
  {
    engine::ContextScope scope(f.ctx(2));
    // Client 2 is neither the owner (actor 2) nor the master (actor 1), so the object must survive
    // on the master's side.
    f.client(2).Destroy(*f.client(2).FindView(mineId));
  }
  f.world.RunFor(0.3);
  EXPECT_NE(f.BoxOn(0, mineId), nullptr);
  {
    engine::ContextScope scope(f.ctx(0));
    // The master may destroy an object it does not own, and the removal must reach the owner as
    // well.
    f.client(0).Destroy(*f.client(0).FindView(mineId));
  }
  ASSERT_TRUE(f.RunUntil([&] { return !f.BoxOn(1, mineId) && !f.BoxOn(2, mineId); }));
  // the master role moves, and with it control of the room object
  f.client(0).LeaveRoom();
  ASSERT_TRUE(f.RunUntil([&] { return f.client(1).isMasterClient(); }));
  EXPECT_TRUE(f.client(1).FindView(doorId)->isMine());
  EXPECT_TRUE(f.rec(2).Saw("Master 2"));
  // a later joiner gets the live objects but not the destroyed one
  f.client(0).JoinRoom("obj");
  ASSERT_TRUE(f.RunUntil([&] { return f.client(0).inRoom() && f.BoxOn(0, doorId); }));
  // The door's arrival shows that the replay has begun; the extra time lets anything later arrive
  // before absence is concluded.
  f.world.RunFor(0.2);
  EXPECT_EQ(f.BoxOn(0, mineId), nullptr);
}

// SetMasterClient returns whether the request was made, not whether it was granted. Client 1 is
// turned down on the spot, while client 0 gives up its role at once and the room confirms the
// switch later.
TEST(Players, MasterCanHandOverAndOthersCannot) {
  RoomFixture f;
  f.Gather("m");
  EXPECT_TRUE(f.client(0).isMasterClient());
  EXPECT_FALSE(f.client(1).SetMasterClient(3));
  EXPECT_TRUE(f.client(0).SetMasterClient(3));
  // From the ask on, what it would make as master would reach the room after the switch.
  EXPECT_FALSE(f.client(0).isMasterClient());
  ASSERT_TRUE(f.RunUntil([&] { return f.client(2).isMasterClient(); }));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(f.client(i).masterActorNumber(), 3);
    EXPECT_TRUE(f.rec(i).Saw("Master 3"));
    EXPECT_TRUE(f.client(i).FindPlayer(3)->isMasterClient);
  }
}

// The player named left before the ask reached the room: the room refuses and the asker stays master.
TEST(Players, ARefusedHandOverLeavesTheMasterItsRole) {
  realtime::LoopbackSettings slow;
  slow.delay = 0.05;
  RoomFixture f(3, slow);
  f.Gather("m");
  ASSERT_TRUE(f.client(0).isMasterClient());
  f.client(2).LeaveRoom();
  // Messages take 50 ms each way. The leave was sent at 0 and reaches the room at 50 ms; the
  // hand-over is sent at 20 ms and arrives at 70 ms, after actor 3 is gone. Client 0 learns of the
  // departure at about 100 ms, so its own check still passes.
  f.world.RunFor(0.02);
  ASSERT_TRUE(f.client(0).SetMasterClient(3));
  ASSERT_TRUE(f.RunUntil([&] { return f.client(0).playerCount() == 2 && f.client(0).isMasterClient(); }));
  // Extra time, so that a late switch message would show up if the room had sent one.
  f.world.RunFor(0.5);
  EXPECT_TRUE(f.client(0).isMasterClient());
  EXPECT_EQ(f.client(1).masterActorNumber(), 1);
}

TEST(Players, InactivePlayersRejoinWithinTheTimeToLiveAndAreDroppedAfter) {
  RoomFixture f;
  RoomOptions o;
  // Both limits are in milliseconds: one for an absent player's slot, the other for a room without
  // players.
  o.playerTtl = 2000;
  o.emptyRoomTtl = 2000;
  f.Gather("ttl", o);
  // The argument true leaves the slot behind as inactive, so a rejoin can claim it; the actor
  // number 1 below shows that it was the same slot.
  f.client(0).LeaveRoom(true);
  ASSERT_TRUE(f.RunUntil([&] { return f.rec(1).Saw("Activity 1 inactive"); }));
  EXPECT_TRUE(f.client(1).isMasterClient()) << "an inactive master hands the role on";
  EXPECT_TRUE(f.client(2).FindPlayer(1)->isInactive);
  f.client(0).ReJoinRoom("ttl");
  ASSERT_TRUE(f.RunUntil([&] { return f.client(0).inRoom(); }));
  EXPECT_EQ(f.client(0).localActorNumber(), 1);
  EXPECT_TRUE(f.rec(2).Saw("Activity 1 active"));

  // a lost connection also keeps the slot, until the time-to-live passes
  f.network.Disconnect(2);
  ASSERT_TRUE(f.RunUntil([&] { return f.rec(2).Saw("ConnectionFail ServerTimeout"); }));
  ASSERT_TRUE(f.RunUntil([&] { return f.rec(0).Saw("Activity 3 inactive"); }));
  // An inactive player still counts among the players until its time runs out.
  EXPECT_EQ(f.client(0).players().size(), 3u);
  // The limit of 3 seconds covers the 2 seconds for which the slot is held.
  ASSERT_TRUE(f.RunUntil([&] { return f.rec(0).Saw("Left 3"); }, 3.0));
  f.Connect(2);
  ASSERT_TRUE(f.RunUntil([&] { return f.client(2).insideLobby(); }));
  f.client(2).ReJoinRoom("ttl");
  // The slot has expired, so there is nothing to return to. A rejoin does not fall back to joining
  // as a new player.
  ASSERT_TRUE(f.RunUntil([&] { return f.rec(2).Count("JoinFailed " + Code(ErrorCode::NotAllowed)) == 1; }));
}

// The client finds its connection dead before the server does: it comes back on a new one and
// rejoins the slot the server still holds active; the room never sees it leave or pause.
TEST(Players, ARejoinBeforeTheServerNoticedTheDropTakesTheActiveSlot) {
  RoomFixture f;
  f.DeclareEvents({42});
  RoomOptions o;
  // Long enough that the slot cannot expire while the client notices the loss and reconnects.
  o.playerTtl = 15000;
  f.Gather("drop", o);
  ASSERT_TRUE(f.client(0).SetMasterClient(3));
  ASSERT_TRUE(f.RunUntil([&] { return f.client(2).isMasterClient() && f.client(0).masterActorNumber() == 3; }));
  // Cuts the link without telling the server, so the client's own timeout is the first sign of the
  // loss.
  f.network.DropUnnoticed(2);
  ASSERT_TRUE(f.RunUntil([&] { return f.rec(2).Saw("ConnectionFail ServerTimeout"); }));
  f.Connect(2);
  ASSERT_TRUE(f.RunUntil([&] { return f.client(2).insideLobby(); }));
  f.client(2).ReJoinRoom("drop");
  ASSERT_TRUE(f.RunUntil([&] { return f.client(2).inRoom(); })) << "the rejoin was refused";
  EXPECT_EQ(f.client(2).localActorNumber(), 3);
  EXPECT_EQ(f.client(2).players().size(), 3u);
  EXPECT_TRUE(f.client(2).isMasterClient()) << "the master's slot came back with its mastership";
  // The others must see no gap: no departure, no inactive phase and no change of master.
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(f.rec(i).Saw("Left 3")) << "client " << i;
    EXPECT_FALSE(f.rec(i).Saw("Activity 3 inactive")) << "client " << i;
    EXPECT_EQ(f.client(i).masterActorNumber(), 3) << "client " << i;
  }
  // The room's traffic reaches the new connection.
  f.client(0).RaiseEvent(42, Value(std::int32_t{1}), true, realtime::ReceiverGroup::Others);
  // An event from another player proves that the slot is now tied to the new connection and not
  // merely listed.
  ASSERT_TRUE(f.RunUntil([&] { return f.rec(2).Saw("Event 42 from 1"); }));
}

// A player's user id is no proof: a connection that names it cannot take the player's slot, and
// the room goes on with the player's own connection.
TEST(Players, AnotherConnectionNamingAPlayersUserIdCannotRejoinAsIt) {
  RoomFixture f(4);
  f.DeclareEvents({42});
  RoomOptions o;
  o.playerTtl = 15000;
  f.Gather("r", o);
  ASSERT_TRUE(f.client(0).SetMasterClient(3));
  ASSERT_TRUE(f.RunUntil([&] { return f.client(1).masterActorNumber() == 3; }));
  f.client(3).Disconnect();
  // Copies everything client 2 connected with, its user id included. The different nickname would
  // reveal a takeover to the other players.
  realtime::ConnectSettings impostor = f.client(2).settings();
  impostor.nickName = "Impostor";
  f.client(3).ConnectUsingSettings(impostor);
  ASSERT_TRUE(f.RunUntil([&] { return f.client(3).insideLobby(); }));
  f.client(3).ReJoinRoom("r");
  ASSERT_TRUE(f.RunUntil([&] { return f.rec(3).Saw("JoinFailed " + Code(ErrorCode::NotAllowed)); }));
  // Gives any wrong notice or drop time to arrive before the state is checked.
  f.world.RunFor(0.5);
  EXPECT_FALSE(f.client(3).inRoom());
  EXPECT_TRUE(f.client(2).inRoom()) << "the player's own connection was dropped";
  EXPECT_TRUE(f.client(2).isMasterClient());
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(f.rec(i).Saw("Activity 3 active")) << "client " << i;
    // Actor 3 is client 2, so its name must still be "Nick2".
    EXPECT_EQ(f.client(i).FindPlayer(3)->nickName, "Nick2") << "client " << i;
  }
  f.client(2).RaiseEvent(42, Value(std::int32_t{1}), true, realtime::ReceiverGroup::Others);
  ASSERT_TRUE(f.RunUntil([&] { return f.rec(0).Saw("Event 42 from 3"); }));
}

// Whether a call by member compiles with these arguments.
template <auto M, class... T>
concept SendableBy = requires(realtime::NetworkView& view, T&&... args) {
  view.RPC<M>(RpcTarget::All, std::forward<T>(args)...);
  view.RpcToPlayer<M>(1, std::forward<T>(args)...);
};
// A long converts to the int parameter, but a text does not; too few or too many arguments are
// rejected as well. These are settled at compile time and need no running room.
static_assert(SendableBy<&testing_support::Box::HitInt, std::int64_t>);
static_assert(!SendableBy<&testing_support::Box::HitInt, std::string>);
static_assert(!SendableBy<&testing_support::Box::HitText>);
static_assert(!SendableBy<&testing_support::Box::Step, std::int32_t, std::int32_t>);

TEST(Messages, CallsByMemberTravelUnderTheBoundNameAsTheParameterKind) {
  RoomFixture f;
  f.Gather("typed", {}, 2);
  engine::GameObject* go;
  {
    engine::ContextScope scope(f.ctx(1));
    go = f.client(1).Instantiate("Box", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0));
  }
  ASSERT_NE(go, nullptr);
  auto* view = go->GetComponent<realtime::NetworkView>();
  const auto id = view->viewID();
  ASSERT_TRUE(f.RunUntil([&] { return f.BoxOn(0, id); }));
  {
    engine::ContextScope scope(f.ctx(1));
    // a long sent by name would match no "Hit"; by member it becomes the int parameter
    view->RPC<&testing_support::Box::HitInt>(RpcTarget::Others, std::int64_t{5});
    // Goes to actor 1 alone, so it shows up on client 0 and not on the sender.
    view->RpcToPlayer<&testing_support::Box::HitText>(1, "to one");
    view->RPC<&testing_support::Box::Step>(RpcTarget::All, 3);
  }
  // Three calls are due on client 0. The sender's copy gets just the Step, the one sent to All.
  ASSERT_TRUE(f.RunUntil([&] { return f.BoxOn(0, id)->calls.size() == 3; }));
  EXPECT_EQ(f.BoxOn(0, id)->calls, (std::vector<std::string>{"int 5 from 2", "text to one from 2", "step 3"}));
  EXPECT_EQ(f.BoxOn(1, id)->calls, std::vector<std::string>{"step 3"});
}

// No world step occurs in this test up to the leave: creating the room, joining and calling
// complete inside the calls themselves. The local player is actor 1 and master.
TEST(Offline, RoomsCallsAndCreationWorkWithoutAServer) {
  RoomFixture f(1);
  auto& c = f.client(0);
  // Held for the whole test, since with a single client all the work belongs to this context.
  engine::ContextScope scope(f.ctx(0));
  c.set_offlineMode(true);
  EXPECT_TRUE(c.connected());
  c.CreateRoom("Tutorialdevice");
  EXPECT_TRUE(c.inRoom());
  EXPECT_TRUE(c.isMasterClient());
  EXPECT_TRUE(f.rec(0).Saw("JoinedRoom"));
  engine::GameObject* go = c.Instantiate("Box", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0), ValueArray{1});
  ASSERT_NE(go, nullptr);
  go->GetComponent<realtime::NetworkView>()->RPC("Hit", RpcTarget::All, std::int32_t{4});
  EXPECT_EQ(go->GetComponent<testing_support::Box>()->calls, std::vector<std::string>{"int 4 from 1"});
  c.LeaveRoom();
  EXPECT_FALSE(c.inRoom());
  f.Connect(0);
  EXPECT_FALSE(c.offlineMode()) << "connecting leaves offline mode";
}

// The one-way delay is 50 ms, so a round trip takes about 100 ms plus jitter, which the bounds 90
// and 200 enclose. Each client's estimate of the server's time may be off by at most its own round
// trip: at 100 ms that allows 0.1 seconds.
TEST(Time, NetworkTimeAgreesWithinTheRoundTrip) {
  realtime::LoopbackSettings s;
  s.delay = 0.05;
  s.jitter = 0.02;
  RoomFixture f(3, s);
  f.world.RunFor(3.0);  // clients start at different local times
  f.ConnectAll();
  f.world.RunFor(3.0);
  const double server = f.network.now();
  for (int i = 0; i < 3; ++i) {
    EXPECT_GT(f.client(i).roundTripTime(), 90);
    EXPECT_LT(f.client(i).roundTripTime(), 200);
    EXPECT_NEAR(f.client(i).time(), server, f.client(i).roundTripTime() / 1000.0);
  }
}

TEST(Scenes, MasterLoadsAndLaterJoinersFollow) {
  RoomFixture f;
  TwoScenesFollowed(f);
  // Client 2 stays outside at first, so it must remain in "First" until it joins.
  f.Gather("scene", {}, 2);
  {
    engine::ContextScope scope(f.ctx(0));
    f.client(0).LoadLevel("Generated");
  }
  auto active = [&](int i) { return f.ctx(i).scenes().GetActiveScene().name; };
  ASSERT_TRUE(f.RunUntil([&] { return active(1) == "Generated"; }));
  EXPECT_EQ(active(0), "Generated");
  EXPECT_EQ(active(2), "First");
  // No new LoadLevel is issued: joining alone has to tell the client which scene the master is in.
  f.client(2).JoinRoom("scene");
  ASSERT_TRUE(f.RunUntil([&] { return active(2) == "Generated"; }));
}

// The level's objects come with its scene: a player in the room when the master loads it, and one
// who joins later, make them once the scene's builder has registered their template, and keep them.
TEST(Scenes, ObjectsOfTheMastersSceneAreMadeInThatSceneOnTheOthers) {
  RoomFixture f;
  TwoScenesFollowed(f, [](engine::Scene&) {
    // Runs in the context of whichever client loads the scene, so "LevelBox" is unknown on a
    // client until its own load. A copy made too early would have no template to build from.
    engine::TemplateRegistry::Get().Register("LevelBox", [](engine::GameObject& go) { go.AddComponent<testing_support::Box>(); });
  });
  f.Gather("level", {}, 2);
  std::int32_t id = 0;
  {
    engine::ContextScope scope(f.ctx(0));
    f.client(0).LoadLevel("Generated");
    // Created right after the load was asked for, so the others receive the creation close behind
    // the scene change, the order in which it could go wrong.
    id = f.client(0).InstantiateSceneObject("LevelBox", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0))
             ->GetComponent<realtime::NetworkView>()
             ->viewID();
  }
  f.client(2).JoinRoom("level");
  ASSERT_TRUE(f.RunUntil([&] { return f.BoxOn(1, id) && f.BoxOn(2, id); }));
  // A scene change that finishes late would take objects of the old scene with it, so the copies
  // must still exist after this pause.
  f.world.RunFor(0.5);
  for (int i = 1; i < 3; ++i) {
    engine::ContextScope scope(f.ctx(i));
    ASSERT_NE(f.BoxOn(i, id), nullptr) << "client " << i << " lost the object";
    EXPECT_EQ(f.BoxOn(i, id)->instantiated, 1);
    // Compares addresses, so this is the very scene that is active and not another of the same
    // name.
    EXPECT_EQ(&f.BoxOn(i, id)->gameObject().scene(), &engine::SceneManager::Get().GetActiveScene());
  }
}

// The server keeps a room object whose scene every client has left. A master who takes over in the
// next scene hands out fresh ids for its room objects, so the server takes them and the others see them.
TEST(Scenes, ANewMastersRoomObjectsOfTheNextSceneReachTheOthers) {
  RoomFixture f;
  TwoScenesFollowed(f);
  f.Gather("next");
  // Three room objects made by client i, by view id.
  const auto makeBoxes = [&](int i) {
    engine::ContextScope scope(f.ctx(i));
    std::vector<std::int32_t> ids;
    for (int n = 0; n < 3; ++n) {
      ids.push_back(f.client(i).InstantiateSceneObject("Box", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0))
                        ->GetComponent<realtime::NetworkView>()
                        ->viewID());
    }
    return ids;
  };
  const std::vector<std::int32_t> left = makeBoxes(0);
  // The last of the three is enough to wait for, as messages from one sender arrive in order.
  ASSERT_TRUE(f.RunUntil([&] { return f.BoxOn(1, left.back()) && f.BoxOn(2, left.back()); }));
  {
    engine::ContextScope scope(f.ctx(0));
    f.client(0).LoadLevel("Generated");
  }
  auto active = [&](int i) { return f.ctx(i).scenes().GetActiveScene().name; };
  ASSERT_TRUE(f.RunUntil([&] { return active(1) == "Generated" && active(2) == "Generated"; }));
  // The clients dropped these objects with their scene; the ids in left are kept to compare with
  // the new ones.
  ASSERT_EQ(f.BoxOn(1, left.front()), nullptr) << "the first scene's objects stayed";
  ASSERT_TRUE(f.client(0).SetMasterClient(2));
  ASSERT_TRUE(f.RunUntil([&] { return f.client(1).isMasterClient(); }));
  const std::vector<std::int32_t> made = makeBoxes(1);
  for (std::int32_t id : made) {
    // An id reused from the first scene would collide with an object the server still keeps.
    EXPECT_TRUE(std::find(left.begin(), left.end(), id) == left.end()) << "view " << id << " is still the first scene's";
  }
  ASSERT_TRUE(f.RunUntil([&] {
    for (std::int32_t id : made) {
      if (!f.BoxOn(0, id) || !f.BoxOn(2, id)) return false;
    }
    return true;
  })) << "the new master's room objects did not reach the others";
}

TEST(Messages, HeldQueueWaitsThenDeliversInOrder) {
  RoomFixture f;
  f.DeclareEvents({1, 2});
  f.Gather("hold", {}, 2);
  // Holds back delivery on client 0 while messages keep arriving; the half second below gives both
  // events time to reach it.
  f.client(0).set_isMessageQueueRunning(false);
  f.client(1).RaiseEvent(1, Value(), true);
  f.client(1).RaiseEvent(2, Value(), true);
  f.world.RunFor(0.5);
  EXPECT_FALSE(f.rec(0).Saw("Event 1 from 2"));
  f.client(0).set_isMessageQueueRunning(true);
  // A single step must deliver the whole backlog, and the second event has to stand directly after
  // the first in the log.
  f.world.Step();
  auto& log = f.rec(0).log;
  auto one = std::find(log.begin(), log.end(), "Event 1 from 2");
  ASSERT_NE(one, log.end());
  EXPECT_EQ(*(one + 1), "Event 2 from 2");
}

namespace {
// Greets the others from its creation callback, as spawned heroes do.
class Greeter : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  void OnPhotonInstantiate(const realtime::MessageInfo&) override {
    auto* view = GetComponent<realtime::NetworkView>();
    // The callback runs on every client's copy. Without the isMine check the remote copies would
    // send greetings too, and the receiver would record more than one call.
    if (view && view->isMine()) view->RPC("Hit", RpcTarget::Others, std::int32_t{7});
  }
};
}  // namespace

// The greeting is sent from within Instantiate, before that call has returned. If it went out
// ahead of the creation message, client 0 would have no object to run it on.
TEST(Messages, CallsSentWhileCreatingReachTheOthersAfterTheObject) {
  RoomFixture f;
  for (int i = 0; i < 2; ++i) {
    // Each client builds its copy from its own registry, so both need the template, with Box to
    // record the call and Greeter to send it.
    engine::ContextScope scope(f.ctx(i));
    engine::TemplateRegistry::Get().Register("GreetingBox", [](engine::GameObject& go) {
      go.AddComponent<testing_support::Box>();
      go.AddComponent<Greeter>();
    });
  }
  f.Gather("greet", {}, 2);
  engine::GameObject* go;
  {
    engine::ContextScope scope(f.ctx(1));
    go = f.client(1).Instantiate("GreetingBox", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0));
  }
  ASSERT_NE(go, nullptr);
  const auto id = go->GetComponent<realtime::NetworkView>()->viewID();
  ASSERT_TRUE(f.RunUntil([&] { return f.BoxOn(0, id) && !f.BoxOn(0, id)->calls.empty(); }));
  EXPECT_EQ(f.BoxOn(0, id)->calls, (std::vector<std::string>{"int 7 from 2"}));
}
