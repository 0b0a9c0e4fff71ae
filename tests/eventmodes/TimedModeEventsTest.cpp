/*
 * Feeds JSON event lists to the game events system and checks which records come out, in which
 * list, and what is logged about entries that cannot be read. Dates are written relative to the
 * current day, so the cases hold whenever they run. A read replaces the earlier records and then
 * publishes a load event, which the fixture counts. An entry with a bad field is dropped alone,
 * while a bad reward ladder costs a survival event just its quest data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "src/core/data/Chest.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/events/Subscriptions.h"
#include "src/core/time/TimeManager.h"
#include "src/events/GameEventsSystem.h"
#include "src/modes/timemode/TimeModeEvents.h"
#include "src/run/GameModeEvents.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Json;
using events::GameEvent;
using events::GameEventChestData;

// Gives the day as text in the form the events use. It is taken from the same time source the
// expected dates are compared with, so both shift together.
std::string Day(int fromToday) {
  return core::TimeManager::GetLocalTime().Date().AddDays(fromToday).ToString("dd.MM.yyyy");
}

// A chest event running from yesterday to the day given.
Json Chest(const std::string& name, int endDay) {
  // The keys keep the configuration's own spelling, such as statDate and eventDiscription.
  // Correcting them here would leave the reader without those fields.
  return {{"eventType", "unique_chest"}, {"eventName", name}, {"eventNumber", 3}, {"statDate", Day(-1)},
          {"endDate", Day(endDay)}, {"eventDiscription", "tkChestEventDescription"},
          {"shopSlotDescription", "tkChestEventSlot"}, {"descriptionXPos", -40}};
}

struct TimedModeEvents : ::testing::Test {
  TimedModeEvents() { subs.Add<run::OnGameEventsLoadEvent>(this, &TimedModeEvents::OnLoad); }
  void OnLoad() { ++loads; }
  // The entries are written out as text and parsed again, so the tests go through the same entry
  // point as a real document.
  void Parse(const std::vector<Json>& entries) { system.ParseConfig(Json(entries).dump()); }
  std::vector<std::string> Names(const std::vector<std::shared_ptr<GameEvent>>& list) const {
    std::vector<std::string> names;
    for (const auto& event : list) names.push_back(event->eventName);
    return names;
  }
  std::vector<std::string> Active() const { return Names(system.GetActiveEvents()); }
  std::vector<std::string> Announced() const { return Names(system.GetAnnounceEvents()); }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  // The component is created inside the client's context, so world and scope have to be declared
  // before it. The subscription follows in the constructor's body, so loads counts what is
  // published after that.
  events::GameEventsSystem& system = engine::GameObject::Create("Controllers").AddComponent<events::GameEventsSystem>();
  core::Subscriptions subs;
  int loads = 0;
};

TEST_F(TimedModeEvents, TheEndDayIsExclusiveAndAnAnnouncedChestIsInBothLists) {
  // Starts in three days and was announced yesterday, which puts it in both lists. The two
  // variants below start on the same day but have no announcement date, or one that is still to
  // come.
  Json announced = Chest("announced", 6);
  announced["statDate"] = Day(3);
  announced["announcementDate"] = Day(-1);
  Json unannounced = Chest("unannounced", 6);
  unannounced["statDate"] = Day(3);
  Json later = Chest("announcedLater", 6);
  later["statDate"] = Day(3);
  later["announcementDate"] = Day(1);
  Parse({Chest("endsToday", 0), Chest("endsTomorrow", 1), announced, unannounced, later});
  // An event ending today is already over. The others are listed in document order, including
  // those that have not started, so being in the active list does not mean that an event is
  // running.
  EXPECT_EQ(Active(), (std::vector<std::string>{"endsTomorrow", "announced", "unannounced", "announcedLater"}));
  EXPECT_EQ(Announced(), (std::vector<std::string>{"announced"}));
  EXPECT_EQ(loads, 1);
}

TEST_F(TimedModeEvents, AChestRecordTakesItsFieldsArtAndChest) {
  Json entry = Chest("tkChestEvent", 2);
  // Both spellings of the start are now present with different days, -2 here and -1 from the
  // helper, so the date in the record shows which one wins.
  entry["startDate"] = Day(-2);
  entry["isShowNextEventTimer"] = 1;
  entry["folderName"] = "Winter";
  entry["chestConfigPath"] = "Chests/SilverChest";
  Json other = Chest("other", 2);
  // Any number other than 1 has to read as false, which a plain conversion to bool would get wrong
  // for 2.
  other["isShowNextEventTimer"] = 2;
  Parse({entry, other});
  ASSERT_EQ(system.GetActiveEvents().size(), 2u);
  // The lists hold the base type, so the cast also proves that a chest entry became a chest
  // record.
  const auto* chest = dynamic_cast<const GameEventChestData*>(system.GetActiveEvents()[0].get());
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->eventType, events::GameEventType::unique_chest);
  EXPECT_EQ(chest->startDate, core::TimeManager::GetLocalTime().Date().AddDays(-2)) << "\"startDate\" over \"statDate\"";
  EXPECT_EQ(chest->endDate, core::TimeManager::GetLocalTime().Date().AddDays(2));
  // Without an announcement date the record holds the smallest date instead of an unset value.
  EXPECT_EQ(chest->announcementDate, engine::DateTime::MinValue);
  EXPECT_TRUE(chest->isShowNextEventTimer);
  EXPECT_EQ(chest->eventNumber, 3);
  EXPECT_EQ(chest->eventDiscription, "tkChestEventDescription");
  EXPECT_EQ(chest->shopSlotDescription, "tkChestEventSlot");
  EXPECT_EQ(chest->descriptionXPos, -40);
  // The folder name becomes part of each art path, with a fixed file name behind it.
  EXPECT_EQ(chest->eventBg, "Chests/GameEventChest/Winter/eventBg");
  EXPECT_EQ(chest->shopSlotBg, "Chests/GameEventChest/Winter/shopPanelBg");
  EXPECT_EQ(chest->mainMenuBg, "Chests/GameEventChest/Winter/mainMenuBg");
  EXPECT_EQ(chest->coinIcon, "Chests/GameEventChest/Winter/coin");
  // The configured path is Chests/SilverChest, while the lookup uses the last part as the name.
  EXPECT_EQ(chest->chestConfig, core::Chest::Get("SilverChest"));
  EXPECT_TRUE(chest->IsAvailable());
  const auto* plain = dynamic_cast<const GameEventChestData*>(system.GetActiveEvents()[1].get());
  EXPECT_FALSE(plain->isShowNextEventTimer) << "only 1 shows the timer";
  EXPECT_EQ(plain->mainMenuBg, "") << "no folder, no art";
  EXPECT_EQ(plain->chestConfig, nullptr);
}

TEST_F(TimedModeEvents, ChestTimeAndSurvivalEventsBuildRecordsAndOtherKindsAreLeft) {
  Json timeMode = Chest("time", 3);
  timeMode["eventType"] = "time_mode";
  timeMode["mapNumber"] = 1;
  timeMode["mobsWavesNames"] = {"World0Mobs", "World1Mobs"};
  timeMode["elitesNames"] = {"SkeletonEliteMob"};
  timeMode["isShowNextEventTimer"] = 1;
  Json survival = Chest("survival", 3);
  survival["eventType"] = "survival_mode";
  Json announcedSurvival = Chest("announcedSurvival", 5);
  announcedSurvival["eventType"] = "survival_mode";
  announcedSurvival["statDate"] = Day(2);
  announcedSurvival["announcementDate"] = Day(-1);
  // A kind this system leaves to others: it must yield no record and no log line, unlike a kind
  // nobody knows.
  Json heroic = Chest("heroic", 3);
  heroic["eventType"] = "heroic_challenge";
  testing_support::LogLines quiet;
  Parse({timeMode, survival, announcedSurvival, heroic});
  EXPECT_EQ(Active(), (std::vector<std::string>{"time", "survival", "announcedSurvival"}));
  EXPECT_EQ(Announced(), std::vector<std::string>{"announcedSurvival"});
  const auto time = system.GetTimeModeEventData();
  ASSERT_NE(time, nullptr);
  EXPECT_EQ(time->eventName, "time");
  EXPECT_EQ(time->mapNumber, 1);
  EXPECT_EQ(time->mobsWavesNames, (std::vector<std::string>{"World0Mobs", "World1Mobs"}));
  EXPECT_EQ(time->elitesNames, std::vector<std::string>{"SkeletonEliteMob"});
  EXPECT_TRUE(time->isShowNextEventTimer);
  EXPECT_EQ(time->endDate, core::TimeManager::GetLocalTime().Date().AddDays(3));
  ASSERT_NE(system.GetSurvivalModeEventData(), nullptr);
  // Two survival events are active at once. The plain getter returns the one that has started, and
  // the announce getter the one still to come.
  EXPECT_EQ(system.GetSurvivalModeEventData()->eventName, "survival");
  ASSERT_NE(system.GetSurvivalModeAnnounceEventData(), nullptr);
  EXPECT_EQ(system.GetSurvivalModeAnnounceEventData()->eventName, "announcedSurvival");
  EXPECT_FALSE(quiet.Has("skipped")) << "other kinds are no fault";

  // A time event that cannot be read gets no record and says why.
  const struct {
    const char* fault;
    const char* key;
    Json value;  // null removes the key
  } timeCases[] = {
      {"an unreadable start", "statDate", "31/12/2026"},
      {"an unreadable end", "endDate", "soon"},
      {"no map", "mapNumber", nullptr},
      {"a map below 0", "mapNumber", -1},
  };
  for (const auto& c : timeCases) {
    SCOPED_TRACE(c.fault);
    Json bad = timeMode;
    if (c.value.is_null()) {
      bad.erase(c.key);
    } else {
      bad[c.key] = c.value;
    }
    testing_support::LogLines log;
    // The readable survival event stands next to the bad one and must still come through, so a
    // fault stays within its own entry.
    Parse({bad, survival});
    EXPECT_EQ(Active(), std::vector<std::string>{"survival"});
    EXPECT_TRUE(log.Has("Timed mode event skipped")) << "logged";
    EXPECT_TRUE(log.Has(c.key)) << "names " << c.key;
  }
}

// A survival event's reward ladder: one step per reward with the coefficients at its index; a
// ladder that does not read leaves the event, still read, without quest data.
TEST_F(TimedModeEvents, ASurvivalEventReadsItsLadderAndABadOneLeavesItWithoutQuestData) {
  Json survival = Chest("survival", 3);
  survival["eventType"] = "survival_mode";
  // Three rewards make three steps. The fourth health coefficient, 9, has no reward at its index
  // and is dropped.
  survival["questData"] = {{"rewardsValues", {50, 100, 150}},
                           {"healthDifficultCoefs", {1, 1.25, 1.5, 9}},
                           {"damageDifficultCoefs", {1, 1.2, 1.4}}};
  Parse({survival});
  ASSERT_EQ(system.GetActiveEvents().size(), 1u);
  const auto* ladder = dynamic_cast<const events::SurvivalModeQuestData*>(system.GetActiveEvents()[0]->questData.get());
  ASSERT_NE(ladder, nullptr);
  EXPECT_EQ(ladder->rewards, (std::vector<int>{50, 100, 150}));
  EXPECT_EQ(ladder->healthsDifficultCoefs, (std::vector<float>{1, 1.25f, 1.5f})) << "the steps of the rewards only";
  EXPECT_EQ(ladder->damageDifficultCoefs, (std::vector<float>{1, 1.2f, 1.4f}));

  // Each case spoils one field of a ladder that reads well otherwise, so the key named in the log
  // must be the one that was changed. Too few coefficients are a fault, while too many, as above,
  // are not.
  const struct {
    const char* fault;
    const char* key;
    Json value;  // null removes the key
  } cases[] = {
      {"fewer coefficients than rewards", "damageDifficultCoefs", {1, 1.2}},
      {"no coefficients", "healthDifficultCoefs", nullptr},
      {"a fractional reward", "rewardsValues", {50, 100.5, 150}},
      {"a negative reward", "rewardsValues", {50, -100, 150}},
      {"no rewards", "rewardsValues", Json::array()},
      {"rewards that are no list", "rewardsValues", "50,100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    Json bad = survival;
    if (c.value.is_null()) {
      bad["questData"].erase(c.key);
    } else {
      bad["questData"][c.key] = c.value;
    }
    testing_support::LogLines log;
    Parse({bad});
    // Asserted rather than expected, because the next line takes the first event and would have
    // nothing to index if the list were empty.
    ASSERT_EQ(Active(), std::vector<std::string>{"survival"}) << "the event itself is read";
    EXPECT_EQ(system.GetActiveEvents()[0]->questData, nullptr);
    EXPECT_TRUE(log.Has("\"survival\" has no quest data")) << "logged";
    EXPECT_TRUE(log.Has(c.key)) << "names " << c.key;
  }
}

TEST_F(TimedModeEvents, BadChestEntriesAreSkippedLogged) {
  // The position 12.0 is refused although its value is whole, since the field wants an integer.
  // The misspelt kind is logged, whereas a known kind handled elsewhere is passed over silently.
  const struct {
    const char* fault;
    const char* key;
    Json value;  // null removes the key
  } cases[] = {
      {"no number", "eventNumber", nullptr},
      {"a decimal position", "descriptionXPos", 12.0},
      {"an unknown kind", "eventType", "unique_chests"},
      {"a date of another form", "endDate", "2030/01/01"},
      {"no start", "statDate", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    Json bad = Chest("bad", 3);
    if (c.value.is_null()) {
      bad.erase(c.key);
    } else {
      bad[c.key] = c.value;
    }
    testing_support::LogLines log;
    // The bad entry comes first, so the good one is reached only if reading goes on after the
    // fault.
    Parse({bad, Chest("good", 3)});
    EXPECT_EQ(Active(), std::vector<std::string>{"good"});
    EXPECT_TRUE(log.Has("Timed mode event skipped")) << "logged";
    EXPECT_TRUE(log.Has(c.key)) << "names " << c.key;
  }
}

TEST_F(TimedModeEvents, ADocumentThatIsNoArrayOrEmptyGivesEmptyListsAndStillTellsTheModes) {
  Parse({Chest("old", 3)});
  // Takes a share in the record, which keeps it alive after the system has dropped its own lists.
  const std::shared_ptr<GameEvent> kept = system.GetActiveEvents().at(0);
  for (const char* document : {R"({"eventType": "unique_chest"})", "not json", ""}) {
    SCOPED_TRACE(document);
    // Fills the list again before each document, so that an empty list afterwards shows that the
    // failed read cleared it.
    Parse({Chest("old", 3)});
    testing_support::LogLines log;
    const int before = loads;
    system.ParseConfig(std::string(document));
    EXPECT_TRUE(system.GetActiveEvents().empty());
    // The load event is published even when nothing could be read, so listeners learn that the
    // earlier events are gone.
    EXPECT_EQ(loads, before + 1);
    // A document with text is logged as being no array; one without text counts as nothing to read
    // and stays quiet.
    EXPECT_EQ(log.Has("no JSON array"), *document != '\0');
  }
  EXPECT_EQ(kept->eventName, "old") << "a record held from an earlier read stays valid";
}

TEST_F(TimedModeEvents, TheLoginAndATimeEventsEndReadTheConfigurationAgain) {
  Parse({Chest("old", 3)});
  // The login triggers a read of the fetched configuration, not of the text parsed above, so the
  // old record disappears. It is the second load after the one from Parse.
  core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
  EXPECT_TRUE(system.GetActiveEvents().empty()) << "no document fetched in this client";
  EXPECT_EQ(loads, 2);
  Parse({Chest("old", 3)});
  // The end of a time event's timer does the same. Two calls of Parse and two published events
  // make four loads.
  core::GlobalEventManager::Get().GetEvent<modes::OnTimeModeTimerEndEvent>().Publish();
  EXPECT_TRUE(system.GetActiveEvents().empty());
  EXPECT_EQ(loads, 4);
}

}  // namespace
