/*
 * Plays the end of an event run against a local game server and asks that server what it recorded.
 * The fixture serves a temporary copy of the documents, logs one client in and waits for its store
 * to be ready. A case then sets the current event, publishes the level finish with a score, runs
 * the world long enough for the sends and compares the server's runs count and rating with the
 * client's log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/DataAssets.h"
#include "engine/Device.h"
#include "server/GameServerOptions.h"
#include "services/HttpClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/events/GameEventRunEvents.h"
#include "src/events/GameEventsManager.h"
#include "tests/support/BackendScene.h"
#include "tests/support/LocalGameServer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

namespace {

struct StoreReady {
  int count = 0;
  void Ready() { ++count; }
};

// The shipped documents, with an events document serving the events the cases play.
server::GameServerOptions ServedEvents(const testing_support::TempFolder& folder) {
  // Copied first, since opening the stream below truncates the copy's events document; the shipped
  // folder itself is not written to. The stream is a temporary, so the file is closed before the
  // server gets the folder.
  std::filesystem::copy(engine::DataAssets::Root() / "server", folder.path(), std::filesystem::copy_options::recursive);
  std::ofstream(folder.path() / "eventsConfig.json") << R"([
    {"eventType": "heroic_challenge", "eventNumber": 1, "maxEnergy": 5},
    {"eventType": "heroic_challenge", "eventNumber": 2, "maxEnergy": 5},
    {"eventType": "heroic_challenge", "eventNumber": 3, "maxEnergy": 5},
    {"eventType": "last_stand_win_streak", "eventNumber": 4, "maxEnergy": 5}])";
  server::GameServerOptions options;
  options.documentsFolder = folder.path();
  return options;
}

// One client logged in to the local server.
class EventRunFinish : public ::testing::Test {
 protected:
  EventRunFinish() {
    engine::Context& client = world.client(0);
    local.Connect(client);
    engine::ContextScope scope(client);
    services::HttpClient::Get().SetRequestTimeout(400);
    // Subscribed before the scene is built, so the event can't be missed however early the login
    // finishes.
    core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Subscribe(&ready, &StoreReady::Ready);
    testing_support::BuildBackendScene(client);
    EXPECT_TRUE(world.RunUntil([&] { return ready.count > 0; }, 120.0));
  }
  // What the server answers of the event for this client's account.
  engine::Json Held(const std::string& method, const std::string& eventName, int number) {
    // The device identifier is read in the client's context, which the callers have already left
    // when they ask.
    engine::ContextScope scope(world.client(0));
    return testing_support::ServerCall(local.server(), engine::Device::Get().uniqueIdentifier(), method,
                                       engine::Json::array({eventName, std::to_string(number)}))["data"];
  }

  // The folder must come before the server, whose options are filled from it, and it outlives the
  // server on destruction.
  testing_support::TempFolder documents;
  testing_support::LocalGameServer local{ServedEvents(documents)};
  testing_support::TestWorld world{1};
  StoreReady ready;
};

// The end of an event run reaches the event server once with its score; refusals are answered by
// sending the same score again, up to three times.
TEST_F(EventRunFinish, TheRunsScoreIsRecordedOnceAndARefusedFinishIsSentAgainAFewTimes) {
  struct Case {
    const char* eventName;
    int refusals;  // of "finishPlayEvent"
    int runs;
  };
  int number = 0;
  // A score is sent once and then up to three times more. Three refusals therefore still end in a
  // recorded run, while four use up the attempts and leave none. The streak event is recorded
  // despite four refusals waiting, as they apply to "finishPlayEvent" only.
  for (const Case& c : {Case{"tkHeroicChallenge", 0, 1}, Case{"tkHeroicChallenge", 3, 1}, Case{"tkHeroicChallenge", 4, 0},
                        Case{"tkLastStandWinStreak", 4, 1}}) {
    // Each case plays its own event number, 1 to 4 as in the served document, so runs and ratings
    // don't add up across cases.
    ++number;
    const std::string suffix = std::string(c.eventName) + "_" + std::to_string(number);
    testing_support::LogRecord log(world.client(0));
    {
      engine::ContextScope scope(world.client(0));
      // Drops refusals an earlier case set but did not use up.
      local.server().testControls().Clear();
      if (c.refusals > 0) local.server().testControls().AnswerCode(5, c.refusals, "finishPlayEvent");
      events::GameEventChallengeData event;
      event.eventName = c.eventName;
      event.eventNumber = number;
      events::GameEventsManager::Get().SetCurrentEvent(std::make_shared<events::GameEventChallengeData>(event));
      core::GlobalEventManager::Get().GetEvent<events::OnGameEventLevelFinishEvent>().Publish(37);
      // Read before the world runs on, so the points must be on the event at once, whatever the
      // server answers later.
      EXPECT_EQ(events::GameEventsManager::Get().currentEventData()->newPoints, 37) << suffix;
    }
    world.RunFor(3.0);
    EXPECT_EQ(Held("getEventRunsCount", c.eventName, number), c.runs) << suffix;
    EXPECT_EQ(Held("getMyRating", c.eventName, number), 37 * c.runs) << suffix;
    // One line for each refusal, the last included: four refusals give four lines.
    EXPECT_EQ(log.Count("Something went wrong in FinishPlayEvent, code: 5"),
              c.eventName == std::string("tkHeroicChallenge") ? c.refusals : 0)
        << suffix;
  }
}

TEST_F(EventRunFinish, WithoutACurrentEventNothingIsSent) {
  testing_support::LogRecord log(world.client(0));
  {
    engine::ContextScope scope(world.client(0));
    // made before the run's end, as the end panel does
    EXPECT_FALSE(events::GameEventsManager::Get().currentEventData());
    core::GlobalEventManager::Get().GetEvent<events::OnGameEventLevelFinishEvent>().Publish(12);
  }
  world.RunFor(1.0);
  // The line shows that the finish was handled and dropped, not that nobody was listening.
  EXPECT_EQ(log.Count("OnGameEventLevelFinish without a current event; the score is not sent"), 1);
}

}  // namespace
