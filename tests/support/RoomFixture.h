/*
 * Declares the pieces for tests of several clients sharing a room. RoomFixture owns the world and
 * the network, and a test acts through client(i), steps with RunUntil and then checks what
 * arrived. Recorder keeps scene callbacks as texts, while Box keeps the remote calls and state
 * that reached one networked object. Both only gather data, so the tests decide what is right.
 */
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Context.h"
#include "realtime/LoopbackNetwork.h"
#include "realtime/MessageInfo.h"
#include "realtime/NetworkObserver.h"
#include "realtime/RealtimeCallbacks.h"
#include "realtime/RealtimeClient.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

// Records the callbacks a client's scene receives, as short texts.
class Recorder : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  // Entries stand in the order the callbacks ran, and nothing here clears them, so counts span the
  // whole test unless the test empties the log.
  std::vector<std::string> log;
  bool Saw(const std::string& entry) const;
  // Matches whole entries: "Entered 2" does not count "Entered 21".
  int Count(const std::string& entry) const;

  void OnConnectedToMaster() override { log.push_back("ConnectedToMaster"); }
  void OnJoinedLobby() override { log.push_back("JoinedLobby"); }
  void OnReceivedRoomListUpdate() override { log.push_back("RoomList"); }
  void OnCreatedRoom() override { log.push_back("CreatedRoom"); }
  void OnJoinedRoom() override { log.push_back("JoinedRoom"); }
  void OnLeftRoom() override { log.push_back("LeftRoom"); }
  // For the three room failures only the code is kept; the message is dropped, so tests do not
  // depend on its wording.
  void OnPhotonCreateRoomFailed(std::int32_t code, const std::string&) override { log.push_back("CreateFailed " + std::to_string(code)); }
  void OnPhotonJoinRoomFailed(std::int32_t code, const std::string&) override { log.push_back("JoinFailed " + std::to_string(code)); }
  void OnPhotonRandomJoinFailed(std::int32_t code, const std::string&) override { log.push_back("RandomFailed " + std::to_string(code)); }
  void OnMasterClientSwitched(const realtime::RoomPlayer& p) override { log.push_back("Master " + std::to_string(p.actorNumber)); }
  void OnPhotonPlayerConnected(const realtime::RoomPlayer& p) override { log.push_back("Entered " + std::to_string(p.actorNumber)); }
  void OnPhotonPlayerDisconnected(const realtime::RoomPlayer& p) override { log.push_back("Left " + std::to_string(p.actorNumber)); }
  void OnPhotonPlayerActivityChanged(const realtime::RoomPlayer& p) override {
    // Actor 2 going inactive gives "Activity 2 inactive", and its return gives "Activity 2
    // active".
    log.push_back("Activity " + std::to_string(p.actorNumber) + (p.isInactive ? " inactive" : " active"));
  }
  void OnPhotonCustomRoomPropertiesChanged(const engine::ValueDict&) override { log.push_back("RoomProps"); }
  void OnPhotonPlayerPropertiesChanged(const realtime::RoomPlayer& p, const engine::ValueDict&) override {
    log.push_back("PlayerProps " + std::to_string(p.actorNumber));
  }
  void OnEvent(std::uint8_t code, const engine::Value&, std::int32_t sender) override {
    // to_string turns the byte into a number, not a character: code 7 from actor 1 gives "Event 7
    // from 1". The payload is not recorded.
    log.push_back("Event " + std::to_string(code) + " from " + std::to_string(sender));
  }
  void OnDisconnectedFromPhoton() override { log.push_back("Disconnected"); }
  void OnConnectionFail(const std::string& cause) override { log.push_back("ConnectionFail " + cause); }
};

// The networked test object: remote calls with overloads, creation data and state.
class Box : public engine::Component, public realtime::RealtimeCallbacks, public realtime::NetworkObserver {
 public:
  static void BindMethods(engine::MethodTable& t);
  // All three remote methods append here, so the order between different calls can be checked too.
  std::vector<std::string> calls;
  // A count rather than a flag, so a repeated creation callback shows as 2.
  int instantiated = 0;
  std::int32_t seed = 0;
  // Kept apart from seed, so a test can tell a value that came over the stream from one set on
  // this copy.
  std::int32_t readSeed = 0;

  void HitInt(std::int32_t v);
  void HitText(std::string v);
  void Step(std::int32_t v);
  void OnPhotonInstantiate(const realtime::MessageInfo&) override { ++instantiated; }
  void OnPhotonSerializeView(realtime::NetworkStream& stream, const realtime::MessageInfo& info) override;
};

// Three clients and one in-process room server, stepped together.
class RoomFixture {
 public:
  explicit RoomFixture(int clients = 3, realtime::LoopbackSettings settings = {});
  realtime::RealtimeClient& client(int i);
  Recorder& rec(int i);
  engine::Context& ctx(int i) { return world.client(i); }
  // Returns the world's own result, so a test can assert that the condition was met within the
  // limit.
  bool RunUntil(const std::function<bool()>& condition, double limit = 5.0) { return world.RunUntil(condition, limit); }
  void Connect(int i);
  void ConnectAll();
  // Every listed client in the named room (the first creates it).
  void Gather(const std::string& room, const realtime::RoomOptions& options = {}, int count = 3);
  // Null when client i has no view with that id, and also when the view's object carries no Box.
  Box* BoxOn(int i, std::int32_t viewId);
  // Events of these codes reach every client's handlers, whoever raises them.
  void DeclareEvents(std::initializer_list<std::uint8_t> codes);

  // Declared before network, so it is built first and destroyed last.
  testing_support::TestWorld world;
  realtime::LoopbackNetwork network;
};

}  // namespace testing_support
