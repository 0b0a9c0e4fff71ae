/*
 * Sets up a local game server and one client for the event tests. The constructor prepares the
 * server's files and clock, and Boot() then connects the client, creates the event controllers and
 * the login scene and runs the world until the events manager has loaded. Runs and points are
 * asked of the server directly under the client's device id, so a test that has just changed
 * something on the client can call Flush() first to let its writes arrive.
 */
#include "tests/events/EventsClient.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/DataAssets.h"
#include "engine/DateTime.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "services/HttpClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/eventmodes/HeroicChallengeGameEvent.h"
#include "src/eventmodes/LastStandGameEvent.h"
#include "src/events/GameEventsManager.h"
#include "src/events/GameEventsRoutines.h"
#include "src/events/QuestsGameEvent.h"
#include "tests/support/BackendScene.h"

namespace events_testing {
namespace {

// The result of the parse is not looked at, so kToday has to keep the form "dd.MM.yyyy".
engine::DateTime TodayStart() {
  engine::DateTime today;
  engine::DateTime::TryParseExact(kToday, "dd.MM.yyyy", today);
  return today;
}

// The seconds to add to the real clock so that it reads 12:00 on kToday, negative once the real
// date is past that. Noon leaves twelve hours to midnight on either side.
double NoonShiftSeconds() {
  const double real = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  return static_cast<double>(TodayStart().ToUnixSeconds() + 12 * 3600) - real;
}

}  // namespace

// Negative values go back: Day(-1) is "14.06.2026" and Day(20) is "05.07.2026".
std::string Day(int days) { return TodayStart().AddDays(days).ToString("dd.MM.yyyy"); }

// The three days are offsets from kToday: HeroicEntry(12, -1, 2, -2) is announced on 13.06.2026,
// starts on the 14th and ends on the 17th. The first rank earns 1000 gold, the ranks from 2 to
// 100000 earn 100.
engine::Json HeroicEntry(int eventNumber, int startDay, int endDay, int announcementDay) {
  const engine::Json tier = {{"tokensCost", 10}, {"freeReward", {{"gold", 100}}}, {"battlepassReward", {{"crystals", 50}}}};
  return {{"eventType", "heroic_challenge"},
          {"eventNumber", eventNumber},
          {"statDate", Day(startDay)},
          {"endDate", Day(endDay)},
          {"announcementDate", Day(announcementDay)},
          {"maxEnergy", 5},
          {"maxPointsOnMap", 600},
          {"difficult", 150},
          {"rewardsPacks", engine::Json::array({{{"minRank", 0}, {"maxRank", 1}, {"gold", 1000}},
                                                {{"minRank", 1}, {"maxRank", 100000}, {"gold", 100}}})},
          {"heroConfig",
           {{"weaponItem", "tkTombBladeEpic"}, {"weaponItemLevel", 1}, {"heroLevel", 1}, {"chestItem", "tkTombArmorEpic"},
            {"chestItemLevel", 1}}},
          {"mobsWavesNames", engine::Json::array({"World0Mobs"})},
          {"elitesNames", engine::Json::array()},
          {"rewards", engine::Json::array({tier, tier})}};
}

EventsClient::EventsClient(const engine::Json& eventsConfig) {
  namespace fs = std::filesystem;
  // The server gets its own copy, so the changes below leave the shared assets as they are.
  fs::copy(engine::DataAssets::Root() / "server", documents_.path(), fs::copy_options::recursive);
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // server is created.
  std::ofstream(documents_.path() / "eventsConfig.json") << eventsConfig.dump();
  // Served as written: the dates are the test's own.
  engine::Json config = engine::Json::parse(std::ifstream(documents_.path() / "config.json"));
  config.erase("eventsWrittenOn");
  std::ofstream(documents_.path() / "config.json") << config.dump();
  server::GameServerOptions options;
  options.documentsFolder = documents_.path();
  options.clockShiftSeconds = NoonShiftSeconds();
  // Created last, when both configuration files have their final content.
  local_ = std::make_unique<testing_support::LocalGameServer>(options);
}

bool EventsClient::Boot() {
  local_->Connect(client());
  engine::ContextScope scope(client());
  services::HttpClient::Get().SetRequestTimeout(400);
  // The controllers are created before the scene that logs in, so they are already there when the
  // login's data arrives.
  engine::GameObject& controllers = engine::GameObject::Create("Controllers");
  controllers.AddComponent<events::GameEventsRoutines>();
  controllers.AddComponent<eventmodes::HeroicChallengeGameEvent>();
  controllers.AddComponent<eventmodes::LastStandGameEvent>();
  controllers.AddComponent<events::QuestsGameEvent>();
  testing_support::BuildBackendScene(client());
  // False when the manager has not loaded within the limit. The condition asks for the current
  // context's manager, so the scope above must still be open.
  return world_.RunUntil([] { return events::GameEventsManager::Get().isLoaded(); }, 120.0);
}

// Only the client starts anew; local_ is kept, so the server goes on with what it has recorded.
bool EventsClient::Restart() {
  world_.Restart(0);
  return Boot();
}

engine::Json EventsClient::Props() {
  engine::ContextScope scope(client());
  return testing_support::ServerProps(server(), engine::Device::Get().uniqueIdentifier());
}

// 0 while the server holds no run of the player in the event.
int EventsClient::ServerRuns(const std::string& eventName, int eventNumber) {
  return ServerNumber("getEventRunsCount", eventName, eventNumber);
}

int EventsClient::ServerPoints(const std::string& eventName, int eventNumber) {
  return ServerNumber("getMyRating", eventName, eventNumber);
}

// The event number is sent as a string. A reply with a code other than 0 or without one, and data
// that is missing or no integer, all give 0, so a caller can't tell a failed call from a true
// zero.
int EventsClient::ServerNumber(const std::string& method, const std::string& eventName, int eventNumber) {
  engine::ContextScope scope(client());
  const engine::Json reply = testing_support::ServerCall(server(), engine::Device::Get().uniqueIdentifier(), method,
                                                         engine::Json::array({eventName, std::to_string(eventNumber)}));
  const engine::Json data = reply.value("code", -1) == 0 ? reply.value("data", engine::Json()) : engine::Json();
  return data.is_number_integer() ? data.get<int>() : 0;
}

// False if writes are still waiting when the limit is reached, so callers should check the result.
bool EventsClient::Flush() {
  engine::ContextScope scope(client());
  return world_.RunUntil([] { return backend::NetworkPrefs::pendingWrites() == 0; }, 60.0);
}

}  // namespace events_testing
