#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Context.h"
#include "realtime/LoopbackNetwork.h"
#include "tests/support/LocalGameServer.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

// Clients of one local game server and its messaging server, each with the loading scene's
// backend and the kept social controllers of the start-up.
class SocialWorld {
 public:
  explicit SocialWorld(int clients = 2);

  engine::Context& client(int i) const { return world.client(i); }
  // Logs client i in and waits for its store; the A/B readiness then opens its messaging channel.
  void Boot(int i);
  // Gives every client the connection manager and the master components over one in-process
  // room server with that link.
  void AddRealtime(const realtime::LoopbackSettings& link);
  // A new process on the same device, booted.
  void Restart(int i);
  bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 10.0) {
    return world.RunUntil(condition, limitSeconds);
  }
  // Until client i holds its messaging channel.
  bool RunUntilOnline(int i, double limitSeconds = 10.0);
  bool IsOnline(int i);
  std::string accountID(int i);
  template <class F>
  auto In(int i, F&& call) {
    return world.In(i, std::forward<F>(call));
  }

  // Declared before the world: the servers outlive every client.
  LocalGameServer local;
  std::unique_ptr<realtime::LoopbackNetwork> network;
  TestWorld world;
};

}  // namespace testing_support
