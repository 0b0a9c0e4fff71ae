/*
 * Runs the daily and season quest logic of QuestController against stored preferences and checks
 * both the records in memory and the keys written back. A test first lets the fixture set the
 * clock and the preferences, then loads the quests, because the load works from what the start put
 * in place. Progress reaches the records by quest type and lands in the stored keys only through a
 * separate save call, so many checks look at the two sides apart. The last groups cover the
 * refresh timers and the season quests, which follow the same pattern with keys of their own.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/DateTime.h"
#include "engine/DeviceSettings.h"
#include "engine/ui/Text.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/QuestType.h"
#include "src/progression/QuestController.h"
#include "src/progression/quests/DailyQuestsTimer.h"
#include "src/progression/quests/QuestEvents.h"
#include "src/progression/quests/QuestTimerText.h"
#include "src/progression/quests/SeasonQuestsTimer.h"
#include "src/progression/quests/SeasonQuestData.h"
#include "src/progression/quests/SeasonQuestsConfig.h"
#include "src/progression/BattlePassData.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include <vector>
#include "src/run/GameModeController.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/QuestsFixture.h"

namespace {

using backend::NetworkPrefs;
using engine::DateTime;
using engine::DateTimeKind;
using progression::QuestController;
using progression::QuestType;

using testing_support::Key;
using Quests = testing_support::QuestsFixture;


// A start time on the player's clock and the refresh moment that a load at that time must store.
struct RefreshCase {
  DateTime local;
  DateTime refresh;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RefreshCase. A failing case is then reported by its start time.
void PrintTo(const RefreshCase& c, std::ostream* os) { *os << c.local.ToString(); }

struct FreshAccount : Quests, ::testing::WithParamInterface<RefreshCase> {};

// The draw is not fixed by the test, so it checks what must hold for whatever quests come out: two
// filled records, two empty ones and no second kill quest among them.
TEST_P(FreshAccount, DrawsTheDailyCountAndStoresTheNextOneOClock) {
  Start(GetParam().local);
  quests->LoadQuests();
  // The expected wall-clock time is relabelled as UTC before it is turned into seconds, so the
  // stored number is the local refresh time with no offset applied.
  EXPECT_EQ(NetworkPrefs::GetLong("TimeToRefreshDailyQuests"),
            DateTime(GetParam().refresh.Ticks(), DateTimeKind::Utc).ToUnixSeconds());
  const auto& list = QuestController::questData();
  ASSERT_EQ(list.size(), 4u);
  int adventure = 0;
  for (std::size_t n = 0; n < 2; ++n) {
    EXPECT_FALSE(list[n].isEmpty);
    EXPECT_EQ(NetworkPrefs::GetString(Key("QuestData_isComplete_", static_cast<int>(n))), "inProgress");
    // A kill quest is bound to a map and the other kinds to a hero, so the branch decides which
    // field has to be filled.
    if (list[n].questType == QuestType::KillMobs || list[n].questType == QuestType::KillBosses ||
        list[n].questType == QuestType::KillElites) {
      ++adventure;
      EXPECT_EQ(list[n].mapNum, 1) << "on the highest open world";
    } else {
      EXPECT_EQ(list[n].heroName, "tkMage");
    }
  }
  EXPECT_LE(adventure, 1) << "a daily adventure quest blocks its group";
  EXPECT_TRUE(list[2].isEmpty && list[3].isEmpty);
  // An empty record leaves no key behind, so slot 2 is absent from the store and not merely marked
  // as empty.
  EXPECT_FALSE(NetworkPrefs::HasKey("QuestData_isComplete_2"));
}

// The three moments lie before, exactly on and after one o'clock. At 00:30 the refresh is the same
// day's 01:00, while at 01:00 sharp it is already the next day's.
INSTANTIATE_TEST_SUITE_P(Moments, FreshAccount,
                         ::testing::Values(RefreshCase{DateTime(2026, 3, 1, 0, 30, 0), DateTime(2026, 3, 1, 1, 0, 0)},
                                           RefreshCase{DateTime(2026, 3, 1, 1, 0, 0), DateTime(2026, 3, 2, 1, 0, 0)},
                                           RefreshCase{DateTime(2026, 3, 1, 18, 0, 0), DateTime(2026, 3, 2, 1, 0, 0)}));

TEST_F(Quests, ProgressCountsOnTheQuestsWorldAndWithItsHeroOnly) {
  engine::Json prefs = Today();
  Stored(prefs, 0, QuestType::KillMobs, 1);
  Stored(prefs, 1, QuestType::KillMobs, 0);
  // The level being played is world 0, so only the second quest matches it. The 3 kills go to
  // record 1 and record 0 stays at 0.
  prefs["CurrentLevelNumber"] = 0;
  Start(kNoon, prefs);
  quests->LoadQuests();
  QuestController::AddProgress(QuestType::KillMobs, 3);
  EXPECT_EQ(Progress(0), 0) << "bound to world 1";
  EXPECT_EQ(Progress(1), 3);
  // On an expedition the same call skips the world comparison, so the quest of world 1 moves from
  // 0 to 1.
  run::GameModeController::set_gameMode(run::GameModeType::expedition);
  QuestController::AddProgress(QuestType::KillMobs, 1);
  EXPECT_EQ(Progress(0), 1) << "outside adventure and hard mode the world does not matter";
}

// Two quests of one type differ only in their hero. The 250 damage goes to the mage's record, and
// the ninja's stays at 0 because that hero is not in play.
TEST_F(Quests, HeroQuestsCountOnlyWithTheirHeroInPlay) {
  engine::Json prefs = Today();
  Stored(prefs, 0, QuestType::InflictDamageWithHero, 0, "tkNinja");
  Stored(prefs, 1, QuestType::InflictDamageWithHero, 0, "tkMage");
  Start(kNoon, prefs);
  quests->LoadQuests();
  run::GameModeController::set_gameMode(run::GameModeType::hard);
  QuestController::AddProgress(QuestType::InflictDamageWithHero, 250);
  EXPECT_EQ(Progress(0), 0);
  EXPECT_EQ(Progress(1), 250);
}

TEST_F(Quests, CompletionIsStoredAtOnceAndProgressOnlyThroughTheRelay) {
  engine::Json prefs = Today();
  Stored(prefs, 0, QuestType::KillElites, 0);
  Stored(prefs, 1, QuestType::KillMobs, 0);
  Start(kNoon, prefs);
  quests->LoadQuests();
  // Far more than the target, so the record must stop at maxProgress and the completion must fire
  // within this single call.
  QuestController::AddProgress(QuestType::KillElites, 1000);
  QuestController::AddProgress(QuestType::KillMobs, 7);
  QuestController::AddProgress(QuestType::KillMobs, 2);
  const int target = QuestController::questData()[0].maxProgress;
  EXPECT_EQ(Progress(0), target) << "clipped to the target";
  EXPECT_EQ(NetworkPrefs::GetString("QuestData_isComplete_0"), "complete");
  // The state key is written at once, but the progress keys still read 0 until the save below.
  // Code that reads the store in between sees a complete quest with no progress.
  EXPECT_EQ(NetworkPrefs::GetInt("QuestData_progress_0"), 0);
  EXPECT_EQ(NetworkPrefs::GetInt("QuestData_progress_1"), 0);
  // The changed records are kept on the device as indexes joined by a bar. Record 1 advanced twice
  // and is still listed once.
  EXPECT_EQ(engine::DeviceSettings::GetString("UpdatedQuests"), "0|1");
  EXPECT_EQ(QuestController::GetQuestProgressStartValue(1), 0);

  // The save writes the summed progress, so record 1 goes from 0 to 7 + 2 = 9 in one step.
  QuestController::SaveUpdatedQuestsData();
  EXPECT_EQ(NetworkPrefs::GetInt("QuestData_progress_0"), target);
  EXPECT_EQ(NetworkPrefs::GetInt("QuestData_progress_1"), 9);

  EXPECT_TRUE(QuestController::CollectQuestReward(0));
  EXPECT_FALSE(QuestController::CollectQuestReward(0)) << "paid once";
  EXPECT_FALSE(QuestController::CollectQuestReward(1)) << "not complete";
  // An index past the end of the list is refused with false, just like an incomplete or an already
  // paid quest.
  EXPECT_FALSE(QuestController::CollectQuestReward(9)) << "no such record";
  EXPECT_EQ(NetworkPrefs::GetInt("QuestData_isCollected_0"), 1);
}

TEST_F(Quests, LockedQuestsAndAnUnpassedTutorialCountNothing) {
  engine::Json prefs = Today();
  Stored(prefs, 0, QuestType::KillMobs, 0);
  Start(kNoon, prefs);
  quests->LoadQuests();
  // The flag is cleared only after the load, so the quest is already in the list when the progress
  // arrives.
  NetworkPrefs::SetInt("TutorialPassed", 0);
  QuestController::AddProgress(QuestType::KillMobs, 1);
  EXPECT_EQ(Progress(0), 0);
}

// A record's index is part of its stored keys. If the restored list closed the gap left by a bad
// entry, quest 1 would become quest 0 and be saved under the wrong keys.
TEST_F(Quests, RestoredSlotsKeepTheirNumbersAndUnknownEntriesAreSkipped) {
  engine::Json prefs = Today();
  Stored(prefs, 0, QuestType::KillMobs, 0);
  prefs["QuestData_questType_0"] = 77;  // no such type
  Stored(prefs, 1, QuestType::LearnPerksWithHero, 0, "tkMage");
  Start(kNoon, prefs);
  quests->LoadQuests();
  const auto& list = QuestController::questData();
  ASSERT_GE(list.size(), 2u);
  EXPECT_EQ(list[1].questType, QuestType::LearnPerksWithHero) << "slot 1 stays slot 1";
  EXPECT_FALSE(list[0].isEmpty) << "the unreadable slot is drawn anew";
  EXPECT_EQ(NetworkPrefs::GetInt("QuestData_questType_1"), static_cast<int>(QuestType::LearnPerksWithHero));
  EXPECT_NE(NetworkPrefs::GetInt("QuestData_questType_0"), 77);
}

TEST_F(Quests, TheRefreshIsCheckedAtEveryLoadOfASession) {
  // At 23:00 on 1 March the next refresh is 01:00 on 2 March. One day later it has passed, and the
  // load must move it to 01:00 on 3 March.
  Start(DateTime(2026, 3, 1, 23, 0, 0));
  quests->LoadQuests();
  const std::string firstGeneration = NetworkPrefs::GetString("QuestData_Update_Time_0");
  // The type is read from the record because the draw decides it. This progress is offered to the
  // old quest and never saved before the day changes.
  QuestController::AddProgress(QuestController::questData()[0].questType, 1);
  days.days = 1;
  quests->LoadQuests();
  EXPECT_EQ(NetworkPrefs::GetLong("TimeToRefreshDailyQuests"),
            DateTime(2026, 3, 3, 1, 0, 0, DateTimeKind::Utc).ToUnixSeconds());
  EXPECT_NE(NetworkPrefs::GetString("QuestData_Update_Time_0"), firstGeneration) << "a new day's quest";
  EXPECT_EQ(Progress(0), 0);
  // The save comes after the redraw on purpose: whatever was waiting for the old quest must not be
  // written under the same index of its successor.
  QuestController::SaveUpdatedQuestsData();
  EXPECT_EQ(NetworkPrefs::GetInt("QuestData_progress_0"), 0) << "the old quest's progress stays off the new one";
}

// Adding the quest twice and loading twice more must still leave one special record. Special
// quests are numbered from 4, after the four daily slots, so a duplicate would show up under index
// 5.
TEST_F(Quests, TheHardModesSpecialQuestIsPlacedOnce) {
  engine::Json prefs = Today();
  // No daily hard quest, which would refuse the whole group.
  Stored(prefs, 0, QuestType::LearnPerksWithHero, 0, "tkMage");
  Stored(prefs, 1, QuestType::InflictDamageWithHero, 0, "tkMage");
  prefs["HardmodeMapNumber"] = 0;
  Start(kNoon, prefs);
  quests->LoadQuests();
  quests->AddNewModeSpecialQuest(run::GameModeType::hard, true);
  quests->AddNewModeSpecialQuest(run::GameModeType::hard, true);
  quests->LoadQuests();
  quests->LoadQuests();
  int specials = 0;
  for (const auto& quest : QuestController::questData()) specials += quest.isSpecial ? 1 : 0;
  EXPECT_EQ(specials, 1);
  EXPECT_EQ(NetworkPrefs::GetInt("QuestData_questType_4"), static_cast<int>(QuestType::KillMobsHard));
  EXPECT_FALSE(NetworkPrefs::HasKey("QuestData_isComplete_5"));
  EXPECT_EQ(NetworkPrefs::GetInt("hard_spetial_quest_added"), 1);
}

}  // namespace

namespace {

// The text holds whole hours and minutes, so 5 h 7 min 42 s reads 5h 7m. The last argument chooses
// between a line break and a space before the time, and a zero or negative span gives an empty
// text.
TEST(QuestTimerText, HoursAndMinutesWithTheUnitsOfTheLanguage) {
  using progression::QuestTimerText;
  testing_support::TestWorld world;
  // Declared after the world whose client it enters, so it is also left before that world is
  // destroyed.
  engine::ContextScope scope(world.client(0));
  const engine::TimeSpan left = engine::TimeSpan::FromMinutes(5 * 60 + 7) + engine::TimeSpan::FromSeconds(42);
  EXPECT_EQ(QuestTimerText::Build(left, "tkRefreshesIn", true), "Refreshes in:<color=#FDE200FF>\n5h 7m");
  EXPECT_EQ(QuestTimerText::Build(left, "tkRefreshesIn", false), "Refreshes in:<color=#FDE200FF> 5h 7m");
  EXPECT_EQ(QuestTimerText::Build(engine::TimeSpan(0), "tkRefreshesIn", true), "") << "at the refresh moment";
  EXPECT_EQ(QuestTimerText::Build(engine::TimeSpan::FromSeconds(-5), "tkRefreshesIn", true), "");
}

TEST(QuestTimers, BothLabelsTellTheTimeToTheNextLocalOneOClockWhenTheTabOpens) {
  testing_support::TestWorld world;
  engine::ContextScope scope(world.client(0));
  // With a zero offset local time equals the server's UTC time, and 19:53 is 5 h 7 min short of
  // 01:00.
  engine::Device::Get().set_utcOffset(0);
  core::TimeManager::SetServerTime(DateTime(2026, 3, 1, 19, 53, 0, DateTimeKind::Utc).ToUnixSeconds());
  auto& daily = testing_support::InstantiatePanel<progression::DailyQuestsTimer>("DailyQuestsTimer");
  auto& season = testing_support::InstantiatePanel<progression::SeasonQuestsTimer>("SeasonQuestsTimer");
  const auto text = [](const engine::Component& label) { return label.GetComponent<engine::Text>()->text(); };
  EXPECT_EQ(text(season), "");
  core::GlobalEventManager::Get().GetEvent<progression::OnQuestPanelOpenEvent>().Publish();
  EXPECT_EQ(text(daily), "Refreshes in:<color=#FDE200FF>\n5h 7m") << "two daily slots leave room only below";
  EXPECT_EQ(text(season), "New quests in:<color=#FDE200FF> 5h 7m");
  // Now only 4 h 30 min are left, but no open event follows, so the label must keep its old text.
  core::TimeManager::SetServerTime(DateTime(2026, 3, 1, 20, 30, 0, DateTimeKind::Utc).ToUnixSeconds());
  EXPECT_EQ(text(season), "New quests in:<color=#FDE200FF> 5h 7m") << "written when the tab opens only";
}

}  // namespace

namespace {

using progression::SeasonQuestType;

using SeasonQuests = testing_support::SeasonQuestsFixture;

TEST_F(SeasonQuests, ANewSeasonStartsWithTwoAndEachDayAddsThreeTheLastForThePass) {
  StartSeason();
  ASSERT_EQ(QuestController::seasonQuestData().size(), 2u);
  EXPECT_FALSE(InPlay(0).isBattlePass || InPlay(1).isBattlePass);
  EXPECT_EQ(NetworkPrefs::GetInt("QuestsSeasonShowed"), 3);
  quests->LoadQuests();
  EXPECT_EQ(QuestController::seasonQuestData().size(), 2u) << "the same day adds nothing";

  // The next day's load adds three records to the two of the first day, and the new ones are
  // appended, so indexes 2 to 4 are today's.
  days.days = 1;
  quests->LoadQuests();
  ASSERT_EQ(QuestController::seasonQuestData().size(), 5u);
  EXPECT_FALSE(InPlay(2).isBattlePass || InPlay(3).isBattlePass);
  EXPECT_TRUE(InPlay(4).isBattlePass);
  EXPECT_EQ(engine::Json::parse(NetworkPrefs::GetString("CurrentSeasonQuestsIDs")).size(), 5u);
  // The first key lists all five IDs, while this one repeats just those that need the premium
  // pass.
  EXPECT_EQ(engine::Json::parse(NetworkPrefs::GetString("CurrentSeasonQuestsBPIDs")),
            engine::Json::array({InPlay(4).ID}));
  for (std::size_t i = 0; i < 5; ++i) {
    for (std::size_t j = i + 1; j < 5; ++j) EXPECT_NE(InPlay(i).ID, InPlay(j).ID);
  }
}

TEST_F(SeasonQuests, ProgressIsRelayedAndAClaimResetsTheRecord) {
  StartSeason();
  // ID and type are copied now because the claim below removes the record, after which InPlay(0)
  // is a different quest.
  const int id = InPlay(0).ID;
  const SeasonQuestType type = InPlay(0).questType;
  QuestController::AddSeasonQuestProgress(type, 4);
  EXPECT_EQ(InPlay(0).progress, 4);
  const std::string stored = "SeasonQuestData_Progress_3_" + std::to_string(id);
  EXPECT_FALSE(NetworkPrefs::HasKey(stored)) << "progress waits for the relay";
  EXPECT_FALSE(QuestController::SetFinish(id)) << "not complete";

  QuestController::SaveUpdatedSeasonQuestsData();
  EXPECT_EQ(NetworkPrefs::GetInt(stored), 4);
  EXPECT_EQ(QuestController::GetUpdatedSeasonQuests(), std::vector<int>{id});
  // The start value stays at 0 although 4 is already stored, so it cannot be taken as the saved
  // progress.
  EXPECT_EQ(QuestController::GetSeasonProgressStartValue(id), 0);

  QuestController::AddSeasonQuestProgress(type, 100);
  EXPECT_EQ(InPlay(0).progress, 10) << "clipped to the tier's target";
  EXPECT_EQ(NetworkPrefs::GetInt("SeasonQuestData_isComplete_3_" + std::to_string(id)), 1) << "stored at once";
  // A claim drops the quest from the list and sets its progress and completion keys back to 0.
  EXPECT_TRUE(QuestController::SetFinish(id));
  EXPECT_EQ(QuestController::seasonQuestData().size(), 1u);
  EXPECT_EQ(NetworkPrefs::GetInt(stored), 0);
  EXPECT_EQ(NetworkPrefs::GetInt("SeasonQuestData_isComplete_3_" + std::to_string(id)), 0);
  EXPECT_EQ(engine::Json::parse(NetworkPrefs::GetString("CurrentSeasonQuestsIDs")), engine::Json::array({InPlay(0).ID}));
}

TEST_F(SeasonQuests, ABattlePassQuestCountsNothingWithoutThePremiumPass) {
  StartSeason();
  days.days = 1;
  quests->LoadQuests();
  ASSERT_TRUE(InPlay(4).isBattlePass);
  // The record must be the pass quest itself, since free quests do advance through this same call.
  QuestController::AddSeasonQuestProgress(InPlay(4).questType, 3);
  EXPECT_EQ(InPlay(4).progress, 0);
}

}  // namespace
