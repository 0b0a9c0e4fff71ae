#include <gtest/gtest.h>

#include <string>

#include "engine/Device.h"
#include "services/HttpClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/events/GameEventRunEvents.h"
#include "src/events/GameEventsManager.h"
#include "tests/support/BackendScene.h"
#include "tests/support/LocalGameServer.h"
#include "tests/support/TestWorld.h"

namespace {

struct StoreReady {
  int count = 0;
  void Ready() { ++count; }
};

// One client logged in to the local server.
class EventRunFinish : public ::testing::Test {
 protected:
  EventRunFinish() {
    engine::Context& client = world.client(0);
    local.Connect(client);
    engine::ContextScope scope(client);
    services::HttpClient::Get().SetRequestTimeout(400);
    core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Subscribe(&ready, &StoreReady::Ready);
    testing_support::BuildBackendScene(client);
    EXPECT_TRUE(world.RunUntil([&] { return ready.count > 0; }, 120.0));
  }
  // The server's record of the event's runs and points, 0 when absent.
  int Held(const std::string& key) {
    engine::ContextScope scope(world.client(0));
    const engine::Json props = testing_support::ServerProps(local.server(), engine::Device::Get().uniqueIdentifier());
    return props.contains(key) && props[key].is_number_integer() ? props[key].get<int>() : 0;
  }

  testing_support::LocalGameServer local;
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
  for (const Case& c : {Case{"heroic", 0, 1}, Case{"heroic", 3, 1}, Case{"heroic", 4, 0},
                        Case{"tkLastStandWinStreak", 4, 1}}) {
    ++number;
    const std::string suffix = std::string(c.eventName) + "_" + std::to_string(number);
    testing_support::LogRecord log(world.client(0));
    {
      engine::ContextScope scope(world.client(0));
      local.server().testControls().Clear();
      if (c.refusals > 0) local.server().testControls().AnswerCode(5, c.refusals, "finishPlayEvent");
      events::GameEventChallengeData event;
      event.eventName = c.eventName;
      event.eventNumber = number;
      events::GameEventsManager::Get().SetCurrentEvent(std::make_shared<events::GameEventChallengeData>(event));
      core::GlobalEventManager::Get().GetEvent<events::OnGameEventLevelFinishEvent>().Publish(37);
      EXPECT_EQ(events::GameEventsManager::Get().currentEventData()->newPoints, 37) << suffix;
    }
    world.RunFor(3.0);
    EXPECT_EQ(Held("eventRuns_" + suffix), c.runs) << suffix;
    EXPECT_EQ(Held("eventPoints_" + suffix), 37 * c.runs) << suffix;
    EXPECT_EQ(log.Count("Something went wrong in FinishPlayEvent, code: 5"),
              c.eventName == std::string("heroic") ? c.refusals : 0)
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
  EXPECT_EQ(log.Count("OnGameEventLevelFinish without a current event; the score is not sent"), 1);
}

}  // namespace
