/*
 * Checks the records that the events code keeps in NetworkPrefs under "heroicPass_" plus an event
 * number and under "activeGameEvents". The fixture boots one client with an empty events
 * configuration, so no configured event stands beside those a test makes. Each test opens a
 * ContextScope for that client before it touches the store or the manager, then compares the
 * stored JSON text or the structs read from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Json.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/time/TimeManager.h"
#include "src/events/ActiveGameEventsRecord.h"
#include "src/events/GameEventsManager.h"
#include "tests/events/EventsClient.h"

namespace {

using backend::NetworkPrefs;
using events::GameEventsManager;

// Gives the names in the order items() yields them, so comparing with a vector checks order as
// well as presence. The expected lists are not alphabetical and match only while engine::Json
// keeps insertion order.
std::vector<std::string> Keys(const engine::Json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

// The stored records of the events framework on a logged-in client without events.
class EventRecords : public ::testing::Test {
 protected:
  // gtest's ASSERT macros can't be used in a constructor, so a failed login marks the test as
  // failed but its body still runs.
  EventRecords() : client(engine::Json::array()) { EXPECT_TRUE(client.Boot()); }

  events_testing::EventsClient client;
};

TEST_F(EventRecords, ThePassRecordReadsTypedValuesWithItsDefaults) {
  struct Case {
    const char* stored;  // nullptr: no record
    bool isNewEvent;
    bool isHeroicPassActive;
    int points;
    int freeRewardNumber;
  };
  // A flag is set only by the integer 1: both 2 and a JSON true read as false. Points of 1.5 fall
  // back to 0 and are not cut to 1. "[1,2]" is valid JSON but no object, so it reads like a
  // missing record.
  const Case cases[] = {
      {nullptr, true, false, 0, -1},
      {"", true, false, 0, -1},
      {"{}", false, false, 0, -1},  // a record without "isNewEvent" is no new event
      {R"({"isNewEvent":1,"isHeroicPassActive":2,"points":40,"freeRewardNumber":3})", true, false, 40, 3},
      {R"({"isNewEvent":true,"isHeroicPassActive":1,"points":1.5})", false, true, 0, -1},  // no JSON flags, no decimals
      {"[1,2]", true, false, 0, -1},
  };
  engine::ContextScope scope(client.client());
  int number = 100;
  for (const Case& c : cases) {
    // Each case has its own event number, from 101 up, so no case reads a record left by the one
    // before.
    ++number;
    if (c.stored) NetworkPrefs::SetString("heroicPass_" + std::to_string(number), c.stored);
    const events::HeroicPassData data = GameEventsManager::GetHeroicPassData(number);
    const std::string label = c.stored ? c.stored : "(none)";
    EXPECT_EQ(data.isNewEvent, c.isNewEvent) << label;
    EXPECT_EQ(data.isHeroicPassActive, c.isHeroicPassActive) << label;
    EXPECT_EQ(data.points, c.points) << label;
    EXPECT_EQ(data.freeRewardNumber, c.freeRewardNumber) << label;
    // No case stores this key or the streak count, so these two checks pin the defaults.
    EXPECT_EQ(data.heroicPassRewardNumber, -1) << label;
    EXPECT_FALSE(data.winStreakCount) << label;
  }
}

TEST_F(EventRecords, ThePassRecordIsWrittenWholeInOrderWithTheStreakOnlyForWinStreakEvents) {
  engine::ContextScope scope(client.client());
  events::GameEventChallengeData event;
  event.eventNumber = 7;
  event.points = 55;
  event.isHeroicPassActive = true;
  event.freeRewardNumber = 2;
  GameEventsManager::SaveHeroicPassData(event);
  // Parses the stored text instead of calling GetHeroicPassData, because only the text shows the
  // key order and that flags are written as 0 or 1.
  const engine::Json plain = engine::Json::parse(NetworkPrefs::GetString("heroicPass_7"));
  EXPECT_EQ(Keys(plain), (std::vector<std::string>{"isSpecialTicketsOfferBought", "isHeroicPassActive", "points",
                                                   "freeRewardNumber", "heroicPassRewardNumber", "isNewEvent",
                                                   "eventNumber"}));
  EXPECT_EQ(plain["isHeroicPassActive"], 1);
  EXPECT_EQ(plain["isSpecialTicketsOfferBought"], 0);
  EXPECT_EQ(plain["points"], 55);

  event.isWinStreak = true;
  event.winStreakCount = -3;
  event.winStreakGameState = events::WinStreakGameState::win;
  GameEventsManager::SaveHeroicPassData(event);
  const engine::Json streak = engine::Json::parse(NetworkPrefs::GetString("heroicPass_7"));
  // The event number is still 7, so this save replaces the first record: its seven keys plus
  // winStreakGameState and winStreakCount make nine.
  EXPECT_EQ(streak.size(), 9u);
  EXPECT_EQ(streak["winStreakGameState"], 2);
  // The count was set to -3; a negative streak is stored as 0.
  EXPECT_EQ(streak["winStreakCount"], 0);
  const events::HeroicPassData read = GameEventsManager::GetHeroicPassData(7);
  EXPECT_EQ(read.points, 55);
  EXPECT_EQ(read.winStreakGameState, 2);
  EXPECT_EQ(read.winStreakCount, 0);
}

TEST_F(EventRecords, ThePurchaseFormsNameTheirKeysOverTheStoredRecord) {
  engine::ContextScope scope(client.client());
  GameEventsManager& manager = GameEventsManager::Get();
  // No current event is set yet, so there is no form to give. This check has to come before
  // SetCurrentEvent.
  EXPECT_FALSE(manager.GetNewHeroicPassJsonDataForTransaction());
  events::GameEventChallengeData event;
  event.eventNumber = 8;
  event.points = 120;
  event.isSpecialTicketsOfferBought = true;
  // The manager gets a copy of the event, so the points and the flag must be set before this line.
  manager.SetCurrentEvent(std::make_shared<events::GameEventChallengeData>(event));
  NetworkPrefs::SetString("heroicPass_8", R"({"isSpecialTicketsOfferBought":1,"eventNumber":8})");
  const auto current = manager.GetCurrentHeroicPassJsonDataForTransaction();
  const auto pass = manager.GetNewHeroicPassJsonDataForTransaction();
  const auto offer = manager.GetSpecialTicketsOfferJsonDataForTransaction();
  // The three results are dereferenced next, so an empty one has to end the test here.
  ASSERT_TRUE(current && pass && offer);
  EXPECT_EQ(pass->first, "heroicPass_8");
  const engine::Json c = engine::Json::parse(current->second), p = engine::Json::parse(pass->second),
                     o = engine::Json::parse(offer->second);
  EXPECT_EQ(c["points"], 120);
  EXPECT_EQ(c["isHeroicPassActive"], 0);
  // Points come from the current event, as the stored record has none: the current form carries
  // its 120, while the pass and offer forms carry 800 more, 920. Only the pass form turns
  // isHeroicPassActive to 1.
  EXPECT_EQ(p["points"], 920);
  EXPECT_EQ(p["isHeroicPassActive"], 1);
  EXPECT_EQ(p["isSpecialTicketsOfferBought"], 1) << "kept from the stored record";
  EXPECT_EQ(o["points"], 920);
  EXPECT_EQ(o["isSpecialTicketsOfferBought"], 1);
  EXPECT_EQ(o["isHeroicPassActive"], 0);
}

TEST_F(EventRecords, TheActiveEventsRecordGivesBackEndedEventsAndDropsOneOnRequest) {
  engine::ContextScope scope(client.client());
  GameEventsManager& manager = GameEventsManager::Get();
  EXPECT_TRUE(manager.GetFinishedEvents().empty());
  // With no record stored, the answer is an empty string and not "{}".
  EXPECT_EQ(GameEventsManager::DeleteEventFromActiveAndReturJson("heroicPass_1"), "");
  // Both end dates are counted from this one reading: an hour ahead for event 2 and a minute back
  // for event 1, so the time the test takes can't change which of them has ended.
  const std::int64_t now = core::TimeManager::GetUtcNow().ToUnixSeconds();
  events::GameEventChallengeData running;
  running.eventNumber = 2;
  running.eventName = "tkLastStand";
  running.endDate = engine::DateTime::FromUnixSeconds(now + 3600);
  events::GameEventRewardPack pack;
  pack.minRank = 0;
  pack.maxRank = 3;
  pack.gold = 500;
  pack.itemQuality = core::ItemQuality::epic;
  running.rewardsPacks = {pack};
  EXPECT_TRUE(events::active_game_events_record::Add(running));
  // The member's key comes from the event number, so a new name still meets the existing
  // "heroicPass_2" and Add refuses it. The old name is checked in the store further down.
  running.eventName = "renamed";
  EXPECT_FALSE(events::active_game_events_record::Add(running)) << "members are never refreshed";
  // An ended member as an older build may have written it: no name, a pack without an item.
  engine::Json record = engine::Json::parse(NetworkPrefs::GetString("activeGameEvents"));
  record["heroicPass_1"] = {{"endDate", now - 60},
                            {"eventNumber", 1},
                            {"rewardsPacks", engine::Json::array({{{"minRank", 0}, {"maxRank", 9}, {"crystals", 20}}})}};
  NetworkPrefs::SetString("activeGameEvents", record.dump());

  const std::vector<events::FinishedGameEventData> finished = manager.GetFinishedEvents();
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0].networkPrefsKey, "heroicPass_1");
  // The stored member has no name, so this one is the reader's default.
  EXPECT_EQ(finished[0].eventName, "tkHeroicChallenge");
  ASSERT_EQ(finished[0].rewardsPacks.size(), 1u);
  EXPECT_EQ(finished[0].rewardsPacks[0].crystals, 20);
  EXPECT_EQ(finished[0].rewardsPacks[0].itemQuality, core::ItemQuality::none);
  const engine::Json stored = engine::Json::parse(NetworkPrefs::GetString("activeGameEvents"));
  EXPECT_EQ(stored["heroicPass_2"]["eventName"], "tkLastStand");
  // Crystals were not set on the pack and get no key, while minRank is written even at 0. The item
  // quality is stored as a word.
  EXPECT_EQ(stored["heroicPass_2"]["rewardsPacks"][0], (engine::Json{{"minRank", 0}, {"maxRank", 3}, {"gold", 500}, {"item", "epic"}}));

  // The removal shows only in the returned text.
  const engine::Json without = engine::Json::parse(GameEventsManager::DeleteEventFromActiveAndReturJson("heroicPass_1"));
  EXPECT_EQ(Keys(without), (std::vector<std::string>{"heroicPass_2"}));
  EXPECT_TRUE(NetworkPrefs::GetString("activeGameEvents").find("heroicPass_1") != std::string::npos) << "nothing stored";
}

}  // namespace
