#pragma once
#include <ostream>
#include <string>

#include "engine/Component.h"
#include "engine/Context.h"
#include "realtime/LoopbackNetwork.h"
#include "realtime/RealtimeClient.h"
#include "src/net/connection/RunDirector.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

// Stands in for the game scene's run director and records what it is asked.
class FakeDirector : public engine::Component, public net::RunDirector {
 public:
  int pauses = 0;
  bool endGame = false;
  int kicks = 0;
  int disconnects = 0;
  void SetPlayerInPause(bool) override { ++pauses; }
  void SetEndGame() override { endGame = true; }
  void KickToLobby() override { ++kicks; }
  void OnDisconnectedFromPhoton() override { ++disconnects; }
};

// Delay, jitter and loss of unreliable traffic on every link.
realtime::LoopbackSettings LossyLink();
// Client ctx's connection manager, master components and run director on go, over network's
// transport; ctx must be current.
void AddRealtimeObjects(engine::GameObject& go, realtime::RealtimeClient& client, realtime::LoopbackNetwork& network);
// A parameterised test's name for its link: "Clean" or "Lossy" (gtest would print the settings' bytes).
std::string LinkName(const realtime::LoopbackSettings& link);

}  // namespace testing_support

namespace realtime {
// Test listings show the link's name, not its bytes.
inline void PrintTo(const LoopbackSettings& link, std::ostream* os) { *os << testing_support::LinkName(link); }
}  // namespace realtime

namespace testing_support {

// Three clients, each with the connection manager, the master components and the store, over one
// in-process room server.
class NetFixture {
 public:
  explicit NetFixture(realtime::LoopbackSettings settings = {});
  engine::Context& ctx(int i) { return world.client(i); }
  realtime::RealtimeClient& client(int i) { return ctx(i).Static<realtime::RealtimeClient>(); }
  bool RunUntil(const std::function<bool()>& condition, double limit = 10.0) { return world.RunUntil(condition, limit); }
  // Runs a call inside client i's context.
  template <class F>
  auto In(int i, F&& call) {
    return world.In(i, std::forward<F>(call));
  }
  void ConnectAll();
  void JoinRoom(int i, const std::string& level);
  // The listed clients in one shared run room, opened as its level would.
  void GatherInRun(int count);
  // Until client i's lobby lists an open room (the lobby list follows with a delay).
  void WaitForOpenListing(int i);
  std::string accountID(int i);
  int masterChanges(int i) const { return masterChanges_[i]; }
  int masterCount();
  // The client that is master in its own view; -1 when none is.
  int masterIndex();
  // Stops the master's heartbeat as a frozen application would.
  void SilenceHeartbeat(int i);
  FakeDirector& director(int i);

  testing_support::TestWorld world;
  realtime::LoopbackNetwork network;

 private:
  int masterChanges_[3] = {0, 0, 0};
};

}  // namespace testing_support
