#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Json.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/eventmodes/LastStandGameEventData.h"
#include "src/events/GameEventsManager.h"
#include "tests/events/EventsClient.h"

namespace {

using events::GameEventsManager;
using events_testing::HeroicEntry;

// A running last stand (14) and win streak (15) of the same keys, as the game server serves them.
engine::Json LastStandEntry(const char* type, int number) {
  engine::Json entry = HeroicEntry(number, -1, 3, -2);
  entry.erase("mobsWavesNames");
  entry.erase("elitesNames");
  entry["eventType"] = type;
  entry["startLevelTime"] = 300;
  entry["wavesData"] = engine::Json::parse(R"([[{"name": "SkeletonMob", "count": 4}], [{"name": "WaspMob", "count": 2}]])");
  entry["bossesData"] = engine::Json::parse(R"([{"name": "SnapjawBoss", "health": 25000, "damage": 300}])");
  return entry;
}

std::shared_ptr<eventmodes::LastStandGameEventData> LastStandRecord(int number) {
  return std::dynamic_pointer_cast<eventmodes::LastStandGameEventData>(GameEventsManager::Get().GetEventDataByNumber(number));
}

// The manager reads both kinds from the served configuration; a won streak run kept in the store
// counts once, at the store-ready after the restart that read it.
TEST(LastStandEvents, TheServedEntriesAreReadAndAStoredWinCountsOnceAtTheNextStoreReady) {
  events_testing::EventsClient client(
      engine::Json::array({LastStandEntry("last_stand", 14), LastStandEntry("last_stand_win_streak", 15)}));
  ASSERT_TRUE(client.Boot());
  {
    engine::ContextScope scope(client.client());
    const auto plain = LastStandRecord(14);
    const auto streak = LastStandRecord(15);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(streak, nullptr);
    EXPECT_EQ(plain->eventType, events::GameEventType::last_stand);
    EXPECT_EQ(plain->eventName, "tkLastStand");
    EXPECT_EQ(streak->eventType, events::GameEventType::last_stand_win_streak);
    EXPECT_EQ(streak->eventName, "tkLastStandWinStreak");
    EXPECT_EQ(streak->mobsWaves.size(), 2u);
    ASSERT_EQ(streak->lastStandBosses.bosses.size(), 1u);
    EXPECT_EQ(streak->winStreakCount, 0);
    // Two wins so far and the run just won, as the end of the boss fight leaves it.
    streak->winStreakCount = 2;
    streak->winStreakGameState = events::WinStreakGameState::win;
    GameEventsManager::SaveHeroicPassData(*streak);
  }
  ASSERT_TRUE(client.Flush());
  ASSERT_TRUE(client.Restart());
  engine::ContextScope scope(client.client());
  auto streak = LastStandRecord(15);
  ASSERT_NE(streak, nullptr);
  EXPECT_EQ(streak->winStreakCount, 2) << "read as stored";
  EXPECT_EQ(streak->winStreakGameState, events::WinStreakGameState::win);
  for (int ready = 0; ready < 2; ++ready) {
    core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
    EXPECT_EQ(streak->winStreakCount, 3) << "store-ready " << ready;
    EXPECT_EQ(streak->winStreakGameState, events::WinStreakGameState::none);
    EXPECT_FLOAT_EQ(streak->GetWinStreakBonusCoef(), 1.5f);
  }
  EXPECT_EQ(LastStandRecord(14)->winStreakCount, 0) << "the plain last stand has no streak";
}

}  // namespace
