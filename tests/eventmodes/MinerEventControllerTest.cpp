/*
 * Takes the miner event's controller through game starts and checks what it leaves in the stored
 * preferences document. A configuration entry goes in through AddEvent, which fixes the week's
 * number and dates from the clock. SetProgressData, called by a test or reached through the
 * trials-loaded event, then reads the stored document or writes a fresh week. The entry has to
 * come first, because the week's number decides whether the stored document still applies. The
 * fixture shares one clock, one store and one controller pointer with its helpers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <set>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/DateTime.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/Json.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/eventmodes/miner/EventController.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsManager.h"
#include "src/modes/trials/TrialsModeEvents.h"
#include "tests/eventmodes/MinerFixture.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;
using engine::DateTime;
using engine::Json;
using eventmodes::miner::EventController;
using eventmodes::miner::EventData;

Json Entry(const char* statDate) {
  return Json{{"eventType", "miner_event"}, {"statDate", statDate}, {"announcementDate", "30.12.2025"}};
}

// The controller on the Controllers object, on a clock at 2026-01-20 10:00 UTC.
struct MinerController : ::testing::Test {
  // Members are built before this body runs, so the controller already exists when the clock and
  // the store are set. Fixing the clock keeps the week numbers expected below independent of the
  // day the tests run.
  MinerController() {
    engine::Device::Get().set_utcOffset(0);
    core::TimeManager::SetServerTime(DateTime(2026, 1, 20, 10, 0, 0, engine::DateTimeKind::Utc).ToUnixSeconds());
    testing_support::LoadStore("a");
  }
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  EventController* controller = &engine::GameObject::Create("Controllers").AddComponent<EventController>();

  std::shared_ptr<EventData> RunningWeek() {
    auto record = events::GameEventsManager::AddEvent(Entry("01.01.2026"));
    return std::dynamic_pointer_cast<EventData>(record);
  }
  // A restart of the game: the kept controller made anew, before the events list is read.
  EventController& Restart() {
    // The old object goes first, so two controllers do not stand side by side. A controller
    // pointer copied before a restart dangles, while a record held by shared_ptr lives on.
    engine::Current().world().DestroyImmediate(controller->gameObject());
    controller = &engine::GameObject::Create("Controllers").AddComponent<EventController>();
    return *controller;
  }
  Json Stored() { return Json::parse(NetworkPrefs::GetString(EventData::kEventDataKey)); }
};

TEST_F(MinerController, TheWeekIsNumberedFromItsStartDayAndOnlyTheFirstEntryCounts) {
  struct Case {
    const char* statDate;
    int week;
    DateTime start, end;
  };
  // The number counts whole periods of seven days from the start day to the clock, 20 January.
  // From the 1st 19 days have passed, 19 / 7 = 2, so the week runs from the 15th to the 22nd. From
  // the 13th seven days have passed, and week 1 begins on the 20th itself. A start day still ahead
  // gives number 0 and its own dates.
  for (const Case& c : std::vector<Case>{{"01.01.2026", 2, DateTime(2026, 1, 15), DateTime(2026, 1, 22)},
                                         {"13.01.2026", 1, DateTime(2026, 1, 20), DateTime(2026, 1, 27)},
                                         {"14.01.2026", 0, DateTime(2026, 1, 14), DateTime(2026, 1, 21)},
                                         {"25.01.2026", 0, DateTime(2026, 1, 25), DateTime(2026, 2, 1)}}) {
    // The controller keeps the first entry it takes, so each case needs a new one.
    auto record = Restart().AddEvent(Entry(c.statDate));
    ASSERT_NE(record, nullptr) << c.statDate;
    EXPECT_EQ(record->eventType, events::GameEventType::miner_event);
    EXPECT_EQ(record->eventNumber, c.week) << c.statDate;
    EXPECT_EQ(record->startDate, c.start) << c.statDate;
    EXPECT_EQ(record->endDate, c.end) << c.statDate;
    EXPECT_EQ(record->announcementDate, DateTime(2025, 12, 30));
  }
  Restart();
  const auto week = RunningWeek();
  ASSERT_NE(week, nullptr) << "the events manager hands the entry to the controller";
  EXPECT_EQ(controller->eventData(), week);
  const auto second = events::GameEventsManager::AddEvent(Entry("01.01.2026"));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->endDate, DateTime::MinValue) << "a blank record the manager drops as ended";
  EXPECT_EQ(controller->eventData(), week);
  testing_support::LogLines log;
  // A day and month without leading zeros are refused. The refusal returns null and leaves the
  // controller without a week, so it does not use up the single place.
  EXPECT_EQ(Restart().AddEvent(Json{{"eventType", "miner_event"}, {"statDate", "1.1.2026"}, {"announcementDate", "30.12.2025"}}), nullptr);
  EXPECT_TRUE(log.Has("Miner event entry skipped: events configuration: miner_event.statDate: expected a \"dd.MM.yyyy\" date"));
  EXPECT_EQ(controller->eventData(), nullptr) << "a later good entry is still taken";
}

TEST_F(MinerController, AFirstStartWritesAFreshWeekWithLevelZeroLaidOutAndQuestsDrawn) {
  const auto week = RunningWeek();
  controller->SetProgressData();
  const Json stored = Stored();
  EXPECT_EQ(stored["eventNumber"], 2);
  EXPECT_EQ(stored["levelNumber"], 0);
  EXPECT_EQ(stored["pickaxes"], 3);
  EXPECT_EQ(stored["dailyRewardTime"], -62135596800);
  EXPECT_EQ(stored["packs"]["adsTime"], -62135596800);
  EXPECT_EQ(stored["packs"]["parchasedPacks"], Json::array());
  EXPECT_EQ(stored["quests"]["list"].size(), 5u) << "dayQuestsCount of the daily pool";
  EXPECT_EQ(stored["weeklyQuests"]["list"].size(), 4u);
  const auto& level = week->levelsData[0];
  ASSERT_EQ(level.gemsData.size(), controller->config()->levels[0].gemsLevelConfig.gems.size());
  // insert reports false for a cell already in the set, so a cell shared by two gems, or listed
  // twice in one, fails.
  std::set<int> cells;
  for (const auto& gem : level.gemsData) {
    for (const int cell : gem.cells) EXPECT_TRUE(cells.insert(cell).second) << "cell " << cell << " is shared";
  }
  EXPECT_EQ(stored["levelData"], level.GetSaveData());
  EXPECT_TRUE(week->levelsData[1].gemsData.empty()) << "later levels are laid out when they come";
}

TEST_F(MinerController, TheStoredWeekIsRestoredAndADocumentOfAnotherWeekOrUnreadableIsReplaced) {
  const auto week = RunningWeek();
  controller->SetProgressData();
  // Six on top of the fresh week's three give the nine expected after the restart, which a fresh
  // week would not show.
  week->AddPickaxes(6);
  week->OpenCell(1);
  controller->SaveData();
  const std::string played = NetworkPrefs::GetString(EventData::kEventDataKey);

  // A restart: a new record of the same week reads the document back as it was.
  const auto restart = [&] {
    auto record = std::dynamic_pointer_cast<EventData>(Restart().AddEvent(Entry("01.01.2026")));
    controller->SetProgressData();
    return record;
  };
  const auto record = restart();
  EXPECT_EQ(record->pickaxes, 9);
  EXPECT_TRUE(record->levelsData[0].IsCellOpened(1));
  EXPECT_EQ(NetworkPrefs::GetString(EventData::kEventDataKey), played) << "nothing new to write";

  struct Case {
    const char* what;
    std::string document;
    const char* logged;  // empty: replaced without a complaint
  };
  // Each variant changes one value of a document known to load, so that value alone causes the
  // replacement. The clock puts the week at 2, hence 1 is another week; ten levels end at index 9,
  // so 99 is out of range.
  Json otherWeek = Json::parse(played);
  otherWeek["eventNumber"] = 1;
  Json pastLevels = Json::parse(played);
  pastLevels["levelNumber"] = 99;
  Json noGemConfig = Json::parse(played);
  noGemConfig["levelData"]["gemsData"][0]["gemID"] = 2;  // level 0 has no 1x4
  for (const Case& c : std::vector<Case>{{"another week", otherWeek.dump(), ""},
                                         {"not JSON", "{pickaxes", "The stored miner week is no JSON object; a fresh week"},
                                         {"a level past the configured ones", pastLevels.dump(), "levelNumber: the week has 10 levels"},
                                         {"a gem without a configuration", noGemConfig.dump(), "the level has no gem of type 2"}}) {
    NetworkPrefs::SetString(EventData::kEventDataKey, c.document);
    testing_support::LogLines log;
    const auto fresh = restart();
    EXPECT_EQ(fresh->pickaxes, 3) << c.what;
    EXPECT_TRUE(fresh->levelsData[0].openedCells.empty()) << c.what;
    EXPECT_FALSE(fresh->levelsData[0].gemsData.empty()) << c.what << ": level 0 laid out anew";
    EXPECT_EQ(Stored()["pickaxes"], 3) << c.what << ": the fresh week replaces the document";
    if (*c.logged) {
      EXPECT_TRUE(log.Has(c.logged)) << c.what;
    }
  }
}

TEST_F(MinerController, ARestoredLevelWithoutGemsIsLaidOutAndSaved) {
  RunningWeek();
  NetworkPrefs::SetString(EventData::kEventDataKey,
                          R"({"eventNumber": 2, "levelNumber": 1, "pickaxes": 4, "levelData": {"openedCells": [], "gemsData": []},
                              "quests": {"time": 4102444800, "list": []}, "weeklyQuests": {"time": 0, "list": []}})");
  // The document leaves out packs and daily rewards, and missing sections are accepted. Level 0
  // comes back claimed because levelNumber is 1, and the empty level 1 is laid out during this
  // call and written back.
  controller->SetProgressData();
  const auto& week = *controller->eventData();
  EXPECT_TRUE(week.levelsData[0].isClaimed);
  EXPECT_FALSE(week.levelsData[1].gemsData.empty());
  // The stored daily time lies beyond the fixture's clock. The weekly time of 0 has long passed,
  // so the empty weekly list shows that its time does not trigger a draw.
  EXPECT_TRUE(week.quests.questsList.empty()) << "the daily quests are not due before their time";
  EXPECT_TRUE(week.weeklyQuests.questsList.empty()) << "weekly quests are never drawn again within the week";
  const Json stored = Stored();
  EXPECT_EQ(stored["pickaxes"], 4);
  EXPECT_EQ(stored["levelData"], week.levelsData[1].GetSaveData());
}

}  // namespace

namespace {

TEST_F(MinerController, TheTrialsBeingLoadedStartsARunningWeekOnceTheEventsAreUnlocked) {
  struct Case {
    const char* what;
    bool unlocked;
    const char* statDate;
    bool written;
  };
  for (const Case& c : std::vector<Case>{{"locked", false, "01.01.2026", false},
                                         {"not started", true, "25.01.2026", false},
                                         {"running", true, "01.01.2026", true}}) {
    testing_support::LoadStore("a", c.unlocked ? Json{{"HeroicChallengeUnlocked", 1}} : Json::object());
    Restart().AddEvent(Entry(c.statDate));
    // The first two cases fail one condition each: no unlock, or a start on the 25th against a
    // clock at the 20th.
    core::GlobalEventManager::Get().GetEvent<modes::OnTrialsLoadedEvent>().Publish();
    EXPECT_EQ(NetworkPrefs::HasKey(EventData::kEventDataKey), c.written) << c.what;
  }
  // The controller of the last case still holds its running week. Overwriting the text by hand
  // makes a second set-up visible, since it would put a document back.
  NetworkPrefs::SetString(EventData::kEventDataKey, "");
  core::GlobalEventManager::Get().GetEvent<modes::OnTrialsLoadedEvent>().Publish();
  EXPECT_EQ(NetworkPrefs::GetString(EventData::kEventDataKey), "") << "the week is set up once";
}

}  // namespace
