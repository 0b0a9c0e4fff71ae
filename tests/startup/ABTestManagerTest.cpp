/*
 * Runs ABTestManager through start-up on a one-client test world and checks what it leaves in its
 * state, in NetworkPrefs and in the analytics. A test first fills the store with LoadStore, then
 * calls Apply, which hands over the configuration document and publishes the ads SDK's event. The
 * manager's state is static, so a test that plays a second process calls ResetState and loads the
 * store again before the next Apply. The parameterized suites reuse the same fixture for start
 * dates and for malformed documents.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "services/AnalyticsSdk.h"
#include "src/backend/abtests/ABTestEvents.h"
#include "src/backend/abtests/ABTestManager.h"
#include "src/backend/services/AdsEvents.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/DifficultData.h"
#include "src/core/events/GlobalEventManager.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::ABTestManager;
using backend::NetworkPrefs;
using engine::Json;

// Coefficients are given as text. All keys get "1.25" and only mobHpCoef differs, so a test can
// tell by mobHpCoef which map answered and by any other key that the rest was read too.
Json MobsMap(const char* hp) {
  Json map = Json::object();
  for (std::string_view key : core::MapDifficultSettings::kKeys) map[std::string(key)] = "1.25";
  map["mobHpCoef"] = hp;
  return map;
}

// Each variant holds two maps, with mobHpCoef 2.5 for map 0 and 3.5 for map 1. The variants are
// all alike, so checks on the values don't depend on which one is drawn.
Json MobsConfigs(int count) {
  Json configs = Json::array();
  for (int i = 0; i < count; ++i) configs.push_back({{"levelsConfigs", {MobsMap("2.5"), MobsMap("3.5")}}});
  return configs;
}

class ABTestManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& bus = core::GlobalEventManager::Get();
    // The handler is subscribed before the manager exists, so no readiness event can go uncounted.
    bus.GetEvent<backend::OnABTestsReadyEvent>().Subscribe(
        backend::OnABTestsReadyEvent::Handler::Bind(&readyCount, [count = &readyCount] { ++*count; }));
    engine::GameObject::Create("ABTests").AddComponent<ABTestManager>();
  }

  // Applies a document, as the ads SDK's start does in the start-up.
  void Apply(Json doc) {
    // The document has to be in place before the event goes out. The tests read the state right
    // after Apply without stepping the world, so they rely on the whole chain running inside
    // Publish.
    ABTestManager::SetTestsConfigs(std::move(doc));
    core::GlobalEventManager::Get().GetEvent<backend::OnAppLovinInitializedEvent>().Publish();
  }

  // Counts the events of that name sent to GameAnalytics since the test began. ResetState doesn't
  // clear them, so a total that stays at 1 shows that nothing was sent again.
  static int Reports(const char* eventName) {
    return static_cast<int>(
        services::AnalyticsSdk::Get(services::AnalyticsSdkId::GameAnalytics).Find("event", eventName).size());
  }

  int readyCount = 0;  // before the world, which holds a handler that counts into it
  testing_support::TestWorld world{1};
  // Declared after the world because it enters the context of that world's client. It stays open
  // for the whole test, so the static getters work on this client.
  engine::ContextScope scope{world.client(0)};
};

TEST_F(ABTestManagerTest, WithoutMobsSwitchEveryCoefficientIsOneAndAHalf) {
  testing_support::LoadStore("a");
  // The document has no abTestMobs key at all. That counts as switched off, and unlike the chest
  // test nothing is written to the store.
  Apply({{"abTestChest", 0}, {"chestConfig", 0}});
  EXPECT_EQ(readyCount, 1);
  EXPECT_FALSE(ABTestManager::state().isMobsABTest);
  EXPECT_FALSE(NetworkPrefs::HasKey("MobsABTest"));
  // Without a variant the map number must not matter, so the first map, a middle one and a high
  // one are asked.
  for (int map : {0, 3, 12}) {
    EXPECT_FLOAT_EQ(core::DifficultData::GetMobHpCoef(map), 1.5f);
    EXPECT_FLOAT_EQ(core::DifficultData::GetHardModeMinibossAddDamageCoef(map), 1.5f);
    EXPECT_FLOAT_EQ(core::DifficultData::GetEliteMobDamageCoef(map), 1.5f);
  }
}

TEST_F(ABTestManagerTest, MobsVariantIsDrawnOnlyAmongExistingConfigurations) {
  // Two configurations where the draw would assume three; a stored variant that doesn't exist.
  for (const Json& stored : {Json(), Json(5), Json(-1)}) {
    // All three turns share one fixture. Without the reset, Apply would only announce readiness
    // again and keep the variant of the turn before.
    ABTestManager::ResetState();
    Json prefs = Json::object();
    // Null stands for an account with no stored variant, which makes the manager draw one. 5 and
    // -1 are stored as they are and lie outside the valid range of 0 to 1.
    if (!stored.is_null()) prefs["MobsABTest"] = stored;
    testing_support::LoadStore("a", prefs);
    Apply({{"abTestMobs", 1}, {"mobsConfigs", MobsConfigs(2)}});
    const ABTestManager::State& s = ABTestManager::state();
    ASSERT_TRUE(s.isMobsABTest) << stored;
    EXPECT_GE(s.mobsConfigNumber, 0);
    EXPECT_LT(s.mobsConfigNumber, 2) << stored;
    // The store must end up with the number in force, so a stored 5 or -1 is overwritten by a
    // valid one.
    EXPECT_EQ(NetworkPrefs::GetInt("MobsABTest"), s.mobsConfigNumber);
  }
}

TEST_F(ABTestManagerTest, MapBeyondTheConfiguredOnesAnswersTheLast) {
  // The stored variant 0 is valid for a single configuration, so the test runs without a draw.
  testing_support::LoadStore("a", {{"MobsABTest", 0}});
  Apply({{"abTestMobs", 1}, {"mobsConfigs", MobsConfigs(1)}});
  ASSERT_TRUE(ABTestManager::state().isMobsABTest);
  EXPECT_FLOAT_EQ(ABTestManager::GetMobsConfig(0).Get("mobHpCoef"), 2.5f);
  EXPECT_FLOAT_EQ(ABTestManager::GetMobsConfig(1).Get("mobHpCoef"), 3.5f);
  // Only maps 0 and 1 are configured, so map 7 falls back to the last one and gives 3.5 instead of
  // reading past the end.
  EXPECT_FLOAT_EQ(ABTestManager::GetMobsConfig(7).Get("mobHpCoef"), 3.5f);
  EXPECT_FLOAT_EQ(ABTestManager::GetMobsConfig(7).Get("bossDamageCoef"), 1.25f);
  // The coefficients' getters read the variant in force.
  EXPECT_FLOAT_EQ(core::DifficultData::GetMobHpCoef(7), 3.5f);
  EXPECT_FLOAT_EQ(core::DifficultData::GetBossDamageCoef(0), 1.25f);
}

// An account with TutorialPassed set still gets a variant stored, but no event is sent for it, so
// it stays out of the analytics of the test.
TEST_F(ABTestManagerTest, AccountPastTheTutorialGetsMobsVariantWithoutReport) {
  testing_support::LoadStore("a", {{"TutorialPassed", 1}});
  Apply({{"abTestMobs", 1}, {"mobsConfigs", MobsConfigs(3)}});
  EXPECT_TRUE(NetworkPrefs::HasKey("MobsABTest"));
  EXPECT_EQ(Reports("MobsDifficultABTest"), 0);
}

TEST_F(ABTestManagerTest, DrawnVariantIsStoredReportedOnceAndReusedByTheNextProcess) {
  testing_support::LoadStore("a");
  const Json doc{{"abTestStarterPackUI", 1}, {"starterPackUIVariant", 0}};
  Apply(doc);
  // The draw is random, so the test takes whatever came out and compares the store with it instead
  // of expecting a fixed number.
  const int drawn = ABTestManager::state().starterPackUIVariant;
  EXPECT_EQ(NetworkPrefs::GetInt("StarterPackUIABTest"), drawn);
  EXPECT_EQ(Reports("StarterPackUIABTest"), 1);

  // A second ads start in the same process only publishes again.
  Apply(doc);
  // Readiness is announced for each ads start, here twice, while the draw and its report happen
  // only in the first.
  EXPECT_EQ(readyCount, 2);
  EXPECT_EQ(Reports("StarterPackUIABTest"), 1);

  // The next process: fresh state, the store holds the variant.
  ABTestManager::ResetState();
  // The store gets the variant that was not drawn: if 0 was drawn, 1 is stored and 1 is expected.
  // A value left over from the first process would therefore fail the check.
  testing_support::LoadStore("a", {{"StarterPackUIABTest", 1 - drawn}});
  Apply(doc);
  EXPECT_EQ(ABTestManager::state().starterPackUIVariant, 1 - drawn);
  // A variant taken from the store is not reported again, so the total stays at the one event from
  // the draw.
  EXPECT_EQ(Reports("StarterPackUIABTest"), 1);
}

// With the switch explicitly 0, the stored 1 is replaced by chestConfig from the document. An
// account that was in the test goes back to the default.
TEST_F(ABTestManagerTest, ChestTestOffRewritesStoredVariantToTheDefault) {
  testing_support::LoadStore("a", {{"ChestABTest", 1}});
  Apply({{"abTestChest", 0}, {"chestConfig", 0}});
  EXPECT_EQ(NetworkPrefs::GetInt("ChestABTest"), 0);
  EXPECT_FALSE(ABTestManager::state().isNewChestConfig);
}

TEST_F(ABTestManagerTest, QuestsVariantAppliesOnlyAfterTheTutorial) {
  const Json doc{{"abTestQuests", 1},
                 {"abTestQuestsDefaultConfig",
                  {{"questsCount", 2}, {"questReward", 100}, {"specialQuestReward", 200}, {"seasonQuestReward", 100}}},
                 {"questsConfig",
                  {{"questsCount", 3}, {"questReward", 80}, {"specialQuestReward", 160}, {"seasonQuestReward", 80}}}};
  // Both halves store variant 1 and differ only in TutorialPassed. Here it is absent, so the
  // numbers come from abTestQuestsDefaultConfig.
  testing_support::LoadStore("a", {{"QuestsABTest", 1}});
  Apply(doc);
  EXPECT_EQ(ABTestManager::state().questsCount, 2);
  EXPECT_EQ(ABTestManager::state().questReward, 100);

  ABTestManager::ResetState();
  // With the tutorial passed the same stored variant takes effect, and the numbers come from
  // questsConfig: 3 quests instead of 2, season reward 80 instead of 100.
  testing_support::LoadStore("b", {{"QuestsABTest", 1}, {"TutorialPassed", 1}});
  Apply(doc);
  EXPECT_EQ(ABTestManager::state().questsCount, 3);
  EXPECT_EQ(ABTestManager::state().seasonQuestReward, 80);
}

TEST_F(ABTestManagerTest, HeroOfferTestsAfterTheLevelTutorialKeepTheDefaults) {
  testing_support::LoadStore("a", {{"LevelTutorialPassed", 1}});
  Apply({{"abTestHeroOfferPrice", 1}, {"heroOfferPriceNumber", 2}, {"abTestHeroOfferPosition", 1}, {"heroOfferPosition", 1}});
  // Both switches are on, but LevelTutorialPassed keeps the account out. The state holds the
  // document's own numbers, 2 and 1, and no variant is stored, which the missing keys show.
  EXPECT_EQ(ABTestManager::state().heroOfferPriceNumber, 2);
  EXPECT_EQ(ABTestManager::state().heroOfferPosition, 1);
  EXPECT_FALSE(NetworkPrefs::HasKey("HeroOfferPriceABTest"));
  EXPECT_FALSE(NetworkPrefs::HasKey("HeroOfferPositionABTest"));
}

// The first launch must fall strictly after the test's start date (midnight) for the account to take part.
struct BattlePassCase {
  // Also becomes the suffix of the generated test's name, so it must be unique in the list and
  // made of letters and digits only.
  const char* name;
  const char* firstLaunch;
  // Held as Json and not as text, so a case can also pass a number where a date is expected.
  Json date;
  bool active;
};
// Test listings show the case's name, not its bytes.
void PrintTo(const BattlePassCase& c, std::ostream* os) { *os << c.name; }

class ABTestBattlePassTest : public ABTestManagerTest, public ::testing::WithParamInterface<BattlePassCase> {};

TEST_P(ABTestBattlePassTest, TakesPartOnlyAfterTheStartDate) {
  const BattlePassCase& c = GetParam();
  testing_support::LoadStore("a", {{"FirstLaunchTime", c.firstLaunch}});
  Apply({{"abTestBattlePass", c.date}});
  // Taking part shows in three places that must agree: the state, a stored variant and exactly one
  // report. An account outside the test leaves none of them.
  EXPECT_EQ(ABTestManager::state().isBattlePassTestActive, c.active);
  EXPECT_EQ(NetworkPrefs::HasKey("BattlePassABTest"), c.active);
  EXPECT_EQ(Reports("BattlePassABTest"), c.active ? 1 : 0);
  // Readiness is announced whether or not the account takes part, also when the date can't be
  // read.
  EXPECT_EQ(readyCount, 1);
  if (c.active) {
    EXPECT_EQ(ABTestManager::GetBattlePassConfigNumber(), NetworkPrefs::GetInt("BattlePassABTest"));
    // The date lies in the past of the game clock.
    EXPECT_TRUE(ABTestManager::IsBattlePassTestActive());
  }
}

// The document writes dates as day.month.year, the store as year-month-day with a time. For
// 10.03.2024 a first launch at 00:00:01 takes part and one at 00:00:00 does not. An empty text, a
// date in the other order or a number turns the test off.
INSTANTIATE_TEST_SUITE_P(
    Dates, ABTestBattlePassTest,
    ::testing::Values(BattlePassCase{"AfterMidnight", "2024-03-10 00:00:01", "10.03.2024", true},
                      BattlePassCase{"AtMidnight", "2024-03-10 00:00:00", "10.03.2024", false},
                      BattlePassCase{"DayBefore", "2024-03-09 23:59:59", "10.03.2024", false},
                      BattlePassCase{"EmptyDateIsOff", "2024-03-11 10:00:00", "", false},
                      BattlePassCase{"BadDateIsOff", "2024-03-11 10:00:00", "2024-03-10", false},
                      BattlePassCase{"NumberIsOff", "2024-03-11 10:00:00", 5, false}),
    [](const ::testing::TestParamInfo<BattlePassCase>& info) { return std::string(info.param.name); });

TEST_F(ABTestManagerTest, StoredBattlePassVariantIsReused) {
  testing_support::LoadStore("a", {{"FirstLaunchTime", "2024-03-11 10:00:00"}, {"BattlePassABTest", 1}});
  Apply({{"abTestBattlePass", "10.03.2024"}});
  // The stored 1 is used as it is. Nothing is drawn, so nothing is reported either.
  EXPECT_EQ(ABTestManager::GetBattlePassConfigNumber(), 1);
  EXPECT_EQ(Reports("BattlePassABTest"), 0);
}

// Malformed shapes leave the defaults, and the readiness is still announced.
struct MalformedCase {
  const char* name;
  Json doc;
};
// Test listings show the case's name, not its bytes.
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

class ABTestMalformedTest : public ABTestManagerTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(ABTestMalformedTest, LeavesTheDefaults) {
  testing_support::LoadStore("a");
  Apply(GetParam().doc);
  const ABTestManager::State& s = ABTestManager::state();
  EXPECT_EQ(readyCount, 1);
  EXPECT_FALSE(s.isHeroOfferPriceTestActive);
  EXPECT_EQ(s.heroOfferPriceNumber, 0);
  EXPECT_FALSE(s.isMobsABTest);
  // 2 and 100 are the quest defaults. The case that gives questsCount as the text "5" must still
  // end with 2, since text is not converted to a number here.
  EXPECT_EQ(s.questsCount, 2);
  EXPECT_EQ(s.questReward, 100);
  EXPECT_FALSE(NetworkPrefs::HasKey("MobsABTest"));
}

// Each case breaks one level of the document: a switch given as text, a missing number, a
// container of the wrong type, an empty list, or a map that is the number 1. The mobs cases have
// their switch on, yet the test must stay off and store no variant.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ABTestMalformedTest,
    ::testing::Values(
        MalformedCase{"SwitchAsText", {{"abTestHeroOfferPrice", "1"}, {"heroOfferPriceNumber", "2"}}},
        MalformedCase{"NumberMissing", {{"abTestHeroOfferPrice", 0}}},
        MalformedCase{"QuestNumbersNotAnObject", {{"abTestQuests", 0}, {"abTestQuestsDefaultConfig", "3"}}},
        MalformedCase{"QuestNumberAsText", {{"abTestQuests", 0}, {"abTestQuestsDefaultConfig", {{"questsCount", "5"}}}}},
        MalformedCase{"MobsNotAnArray", {{"abTestMobs", 1}, {"mobsConfigs", Json::object()}}},
        MalformedCase{"MobsEmpty", {{"abTestMobs", 1}, {"mobsConfigs", Json::array()}}},
        MalformedCase{"MobsMapNotAnObject", {{"abTestMobs", 1}, {"mobsConfigs", {{{"levelsConfigs", {1}}}}}}},
        MalformedCase{"MobsWithoutLevels", {{"abTestMobs", 1}, {"mobsConfigs", {Json::object()}}}}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

}  // namespace
