#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Json.h"
#include "server/GameServerOptions.h"
#include "tests/support/LocalGameServer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

namespace events_testing {

// The server's today in these tests, pinned so no run straddles a midnight.
inline constexpr const char* kToday = "15.06.2026";
// "dd.MM.yyyy" of kToday moved by days.
std::string Day(int days);

// A heroic challenge entry of the events configuration with every key its reader wants.
engine::Json HeroicEntry(int eventNumber, int startDay, int endDay, int announcementDay);

// One client with the game's event controllers, logged in to a local game server that serves
// the given events configuration on kToday at noon.
class EventsClient {
 public:
  explicit EventsClient(const engine::Json& eventsConfig);

  // Builds the client's controllers and logs in; returns once the events manager has loaded.
  bool Boot();
  // As after an app restart on the same device.
  bool Restart();

  // The server's record of an event's runs and points for this client's account.
  int ServerRuns(const std::string& eventName, int eventNumber);
  int ServerPoints(const std::string& eventName, int eventNumber);
  // Steps until the client's store has no unconfirmed write.
  bool Flush();

  server::GameServer& server() { return local_->server(); }
  testing_support::TestWorld& world() { return world_; }
  engine::Context& client() { return world_.client(0); }

 private:
  engine::Json Props();
  int ServerNumber(const std::string& method, const std::string& eventName, int eventNumber);

  testing_support::TempFolder documents_;
  std::unique_ptr<testing_support::LocalGameServer> local_;
  testing_support::TestWorld world_{1};
};

}  // namespace events_testing
