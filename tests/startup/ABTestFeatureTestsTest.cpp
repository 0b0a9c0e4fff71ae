/*
 * Checks how the values behind ABTestManager and the feature classes follow from an applied
 * document, the account's stored prefs, a random draw and the remote configuration. A typical test
 * fills the store, fixes the next draw, sets the document and publishes the ads initialisation
 * event, then compares getters, stored keys and analytics reports with the expected ones. Remote
 * values arrive through Deliver, and the order matters: before the event they are already applied
 * when the tests run, after it they reach tests that are waiting. Table-driven tests give each row
 * its own world and client, so stores, reports and singletons start afresh for every row.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "services/AnalyticsSdk.h"
#include "services/RemoteConfigSdk.h"
#include "engine/Log.h"
#include "src/backend/abtests/ABTestBots.h"
#include "src/backend/abtests/ABTestFreeTokens.h"
#include "src/backend/abtests/ABTestManager.h"
#include "src/backend/account/Energy.h"
#include "src/bots/BotsController.h"
#include "src/progression/FreeTokens.h"
#include "src/progression/LevelRewardsController.h"
#include "src/shop/DailyRewardsController.h"
#include "src/backend/services/AdsEvents.h"
#include "src/backend/services/DevToDevManager.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::ABTestManager;
using backend::NetworkPrefs;
using engine::Json;

// A seed whose first two-way draw gives the wanted variant.
std::uint32_t SeedDrawing(int variant) {
  // The loop has no upper bound, so variant must be 0 or 1, the two results the draw can give;
  // another value would spin forever. Seeding inside the loop makes each draw the first one of its
  // seed.
  for (std::uint32_t seed = 1;; ++seed) {
    engine::Random::InitState(seed);
    // The generator is left one draw past the returned seed, so a caller has to call InitState
    // with that seed again before the wanted draw comes next.
    if (engine::Random::Range(0, 2) == variant) return seed;
  }
}

// Shared fixture: a world whose client 0 is current for the whole test, with the manager and
// analytics started in it. Tests that loop over rows call Start again for a world of their own,
// which hides this one while the row runs.
class ABTestFeatureTestsTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(world); }

  // The manager and a started analytics SDK in the current client of w.
  static void Start(testing_support::TestWorld& w) {
    // Both components are created in whichever client is current, so the caller must have entered
    // a scope for a client of w first. The step comes last so that both exist when the world
    // advances.
    engine::GameObject::Create("ABTests").AddComponent<ABTestManager>();
    engine::GameObject::Create("DevToDev").AddComponent<backend::DevToDevManager>();
    w.Step();
  }

  // Applies a document for an account whose store holds prefs; draw picks the first draw's variant.
  void Apply(Json doc, Json prefs = Json::object(), int draw = 0) {
    // The store is filled before the document and the event, because stored variants and the
    // tutorial flags decide whether a draw takes place at all.
    testing_support::LoadStore("a", std::move(prefs));
    // Seeding comes right before the tests run, so that their first draw is the chosen one. Later
    // draws are not controlled, so a document should hold at most one test that draws if its
    // result is to be predictable.
    engine::Random::InitState(SeedDrawing(draw));
    ABTestManager::SetTestsConfigs(std::move(doc));
    // Publishing this event is what sets the tests going, so the document must already be in
    // place. Remote values delivered after this point model a configuration that arrives late.
    core::GlobalEventManager::Get().GetEvent<backend::OnAppLovinInitializedEvent>().Publish();
  }

  // Returns every matching call recorded in the current client, so the size of the result shows
  // whether a variant was reported twice as well as whether it was reported at all.
  static std::vector<services::AnalyticsSdk::Call> Reports(const char* eventName) {
    return services::AnalyticsSdk::Get(services::AnalyticsSdkId::GameAnalytics).Find("event", eventName);
  }

  // Keeps an absent key apart from a key with an empty or zero value. The drop chance rows rely on
  // this: an empty stored text is expected back as "", while an untouched store gives nullopt.
  static std::optional<Json> Stored(const char* key) {
    if (!NetworkPrefs::HasKey(key)) return std::nullopt;
    return NetworkPrefs::GetValue(key);
  }

  // The world must stay declared before the scope: members are built in this order and destroyed
  // in reverse, so the scope ends while its client still exists.
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
};

struct BgCase {
  const char* name;
  Json entry;  // null: no entry
  // May hold the shorthand key "bg", which the test expands into the stored numbers of both the
  // unlock and the upgrade offer.
  Json prefs;
  int draw;
  int expected;
  std::optional<int> stored;  // after the test; reported when it was drawn
  bool reported;
};

TEST_F(ABTestFeatureTestsTest, HeroOfferBackgrounds) {
  const Json active = {{"isActive", 1}, {"default", 0}, {"test", 1}};
  // A stored number counts only when default and test are equal: with both at 2 a stored 5 gives
  // 5, but with default 1 and test 2 a stored 2 gives 1 and stays in the store. A draw needs an
  // active test, no stored number and a level tutorial not yet passed; the result is then stored
  // and reported. Numbers given as text, such as "1", are not accepted, which leaves the answer at
  // 0.
  const BgCase cases[] = {
      {"stored replaces a default equal to the test", {{"isActive", 1}, {"default", 2}, {"test", 2}}, {{"bg", 5}}, 0, 5, 5, false},
      {"stored ignored while the default differs", {{"isActive", 1}, {"default", 1}, {"test", 2}}, {{"bg", 2}}, 1, 1, 2, false},
      {"drawn test variant in the level tutorial", active, Json::object(), 1, 1, 1, true},
      {"drawn default variant in the level tutorial", active, Json::object(), 0, 0, 0, true},
      {"level tutorial passed keeps the default", {{"isActive", 1}, {"default", 3}, {"test", 1}}, {{"LevelTutorialPassed", 1}}, 1, 3, std::nullopt, false},
      {"test off keeps the default", {{"isActive", 0}, {"default", 2}, {"test", 1}}, Json::object(), 1, 2, std::nullopt, false},
      {"no entry answers 0", Json(), Json::object(), 1, 0, std::nullopt, false},
      {"malformed entry keeps the initial state", {{"isActive", "1"}, {"default", "2"}}, Json::object(), 1, 0, std::nullopt, false},
  };
  for (const BgCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world per row keeps stored keys and reports from adding up, so a count of 1 means this
    // row's own report. The scope is declared after the world, so it is left before the world goes
    // away.
    testing_support::TestWorld fresh{1};
    engine::ContextScope inner{fresh.client(0)};
    Start(fresh);
    Json prefs = c.prefs;
    if (prefs.contains("bg")) {
      // Both keys get the same number although the document has no upgrade entry. That gives the
      // last check of the row its meaning: with 5 stored under the upgrade key, the upgrade getter
      // must still answer 0.
      prefs["heroUnlockOfferBgNumber"] = prefs["bg"];
      prefs["heroUpgradeOfferBgNumber"] = prefs["bg"];
      prefs.erase("bg");
    }
    // The unrelated key keeps the document a non-empty object, so a row without an entry tests a
    // missing key and not an empty document.
    Json doc = {{"other", 0}};
    if (!c.entry.is_null()) doc["abTestHeroUnlockOfferBG"] = c.entry;
    Apply(doc, prefs, c.draw);
    EXPECT_EQ(ABTestManager::GetHeroUnlockOfferBgNumber(), c.expected);
    EXPECT_EQ(Stored("heroUnlockOfferBgNumber"), c.stored ? std::optional<Json>(*c.stored) : std::nullopt);
    EXPECT_EQ(Reports("HeroUnlockOfferBgABTest").size(), c.reported ? 1u : 0u);
    // The upgrade test has no entry here: its stored number never leaks in.
    EXPECT_EQ(ABTestManager::GetHeroUpgradeOfferBgNumber(), 0);
  }
}

TEST_F(ABTestFeatureTestsTest, UpgradeBackgroundDrawIsStoredReportedOnceAndReused) {
  const Json doc = {{"abTestHeroUpgradeOfferBG", {{"isActive", 1}, {"default", 0}, {"test", 4}}}};
  // Draw 1 selects the test variant, so the number 4 from the entry has to show up in all three
  // places: the getter, the store and the "value" of the report.
  Apply(doc, Json::object(), 1);
  EXPECT_EQ(ABTestManager::GetHeroUpgradeOfferBgNumber(), 4);
  EXPECT_EQ(NetworkPrefs::GetInt("heroUpgradeOfferBgNumber"), 4);
  ASSERT_EQ(Reports("HeroUpgradeOfferBgABTest").size(), 1u);
  EXPECT_EQ(Reports("HeroUpgradeOfferBgABTest")[0].params["value"], 4);
  // A second start of the SDK in the same process changes nothing.
  core::GlobalEventManager::Get().GetEvent<backend::OnAppLovinInitializedEvent>().Publish();
  EXPECT_EQ(Reports("HeroUpgradeOfferBgABTest").size(), 1u);
}

struct ChanceCase {
  const char* name;
  Json entry;
  Json prefs;
  int draw;
  float expected;
  // The raw text in the store, not a parsed number, so the decimal separator matters when it is
  // compared.
  std::optional<std::string> stored;
  bool reported;
};

TEST_F(ABTestFeatureTestsTest, SecondItemDropChance) {
  // The test chance has a comma on purpose. It must be read as 0.35, and a draw of it is stored
  // and reported as "0.35" with a dot, while a stored text such as "0,4" is left as it was.
  const Json active = {{"isActive", 1}, {"dropChance", "0.25"}, {"dropChanceTest", "0,35"}};
  // Any stored text stops the draw, even an empty or unreadable one: those rows ask for draw 1 but
  // expect 0.25, an unchanged store and no report. A chance given as the number 0.3 instead of
  // text reads as 0.
  const ChanceCase cases[] = {
      {"test off with a comma", {{"isActive", 0}, {"dropChance", "0,3"}}, Json::object(), 1, 0.3f, std::nullopt, false},
      {"level tutorial passed", {{"isActive", 1}, {"dropChance", "0,3"}, {"dropChanceTest", "0.5"}}, {{"LevelTutorialPassed", 1}}, 1, 0.3f, std::nullopt, false},
      {"draw of the test chance", active, Json::object(), 1, 0.35f, "0.35", true},
      {"draw of the default chance", active, Json::object(), 0, 0.25f, "0.25", true},
      {"stored chance wins", active, {{"secondItemDropChance", "0,4"}}, 1, 0.4f, "0,4", false},
      {"empty stored chance falls back", active, {{"secondItemDropChance", ""}}, 1, 0.25f, "", false},
      {"unreadable stored chance falls back", active, {{"secondItemDropChance", "lots"}}, 1, 0.25f, "lots", false},
      {"non-text chance counts as empty", {{"isActive", 0}, {"dropChance", 0.3}}, Json::object(), 1, 0.0f, std::nullopt, false},
      {"no entry gives 0", Json(), Json::object(), 1, 0.0f, std::nullopt, false},
  };
  for (const ChanceCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestWorld fresh{1};
    engine::ContextScope inner{fresh.client(0)};
    Start(fresh);
    // The chance is 0.25 before any document arrives. This shows that the 0 expected for a missing
    // entry results from applying the document and is not the starting state.
    EXPECT_FLOAT_EQ(ABTestManager::GetSecondItemDropChanceFromChest(), 0.25f);
    Json doc = {{"other", 0}};
    if (!c.entry.is_null()) doc["abTestDropSecondItemFromChest"] = c.entry;
    Apply(doc, c.prefs, c.draw);
    EXPECT_FLOAT_EQ(ABTestManager::GetSecondItemDropChanceFromChest(), c.expected);
    EXPECT_EQ(Stored("secondItemDropChance"), c.stored ? std::optional<Json>(*c.stored) : std::nullopt);
    const auto reports = Reports("SecondItemDropChanceABTest");
    // The assertion guards the index below. On failure it leaves the whole test, so the remaining
    // rows do not run.
    ASSERT_EQ(reports.size(), c.reported ? 1u : 0u);
    if (c.reported) {
      // Dereferences the expected text, so a row that sets reported must also give stored.
      EXPECT_EQ(reports[0].params["value"], *c.stored);
    }
  }
}

struct RareEpicCase {
  const char* name;
  Json entry;
  Json prefs;
  int draw;
  float rare;
  float epic;
  std::optional<Json> stored;  // parsed pair
};

TEST_F(ABTestFeatureTestsTest, RareAndEpicDropChances) {
  // Has no current chances, so draw 0 shows the initial 0.1 and 0.02 being kept and also stored.
  const Json active = {{"isActive", 1}, {"rareChanceTest", "0.15"}, {"epicChanceTest", "0,04"}};
  Json withCurrent = active;
  withCurrent["rareChance"] = "0.2";
  // An unreadable text must affect its own chance only: rare moves to 0.2 while epic stays at
  // 0.02, and the pair stored on draw 0 is "0.2" and "0.02".
  withCurrent["epicChance"] = "x";
  // The stored pair counts as a whole. With just "0.3" in the array, rare stays at 0.1 instead of
  // taking 0.3, and no new draw replaces the short value.
  const RareEpicCase cases[] = {
      {"draw 0 keeps and stores the initial chances", active, Json::object(), 0, 0.1f, 0.02f, Json{"0.1", "0.02"}},
      {"draw 1 stores the test chances", active, Json::object(), 1, 0.15f, 0.04f, Json{"0.15", "0.04"}},
      {"document chances; an unreadable one is left", withCurrent, Json::object(), 0, 0.2f, 0.02f, Json{"0.2", "0.02"}},
      {"stored pair wins", active, {{"epicRareItemRedChestDropChance", R"(["0,3","0.07"])"}}, 1, 0.3f, 0.07f, Json{"0,3", "0.07"}},
      {"short stored pair leaves the chances", active, {{"epicRareItemRedChestDropChance", R"(["0.3"])"}}, 1, 0.1f, 0.02f, Json{"0.3"}},
      {"test off keeps the document's chances", {{"isActive", 0}, {"rareChance", "0.3"}}, Json::object(), 1, 0.3f, 0.02f, std::nullopt},
      {"no entry", Json(), Json::object(), 1, 0.1f, 0.02f, std::nullopt},
  };
  for (const RareEpicCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestWorld fresh{1};
    engine::ContextScope inner{fresh.client(0)};
    Start(fresh);
    Json doc = {{"other", 0}};
    if (!c.entry.is_null()) doc["abTestDropRareEpicItemFromChest"] = c.entry;
    Apply(doc, c.prefs, c.draw);
    EXPECT_FLOAT_EQ(ABTestManager::GetRareItemDropChance(), c.rare);
    EXPECT_FLOAT_EQ(ABTestManager::GetEpicItemDropcChance(), c.epic);
    const std::optional<Json> stored = Stored("epicRareItemRedChestDropChance");
    // The store holds the pair as JSON text inside a string, so it is parsed before comparing;
    // spacing in the text then makes no difference.
    EXPECT_EQ(stored ? std::optional<Json>(Json::parse(stored->get<std::string>())) : std::nullopt, c.stored);
    // A pair expected in the store that was not put there by prefs must come from a draw. The
    // short stored pair, for example, has an expected value but was preset, so no report may
    // appear.
    const bool drawn = !c.prefs.contains("epicRareItemRedChestDropChance") && c.stored.has_value();
    const auto reports = Reports("RareEpicDropChanceTest");
    ASSERT_EQ(reports.size(), drawn ? 1u : 0u);
    if (drawn) {
      // Compares the whole parameter object, so an extra field would fail too. Element 0 is the
      // rare chance and element 1 the epic one, both sent as text.
      EXPECT_EQ(reports[0].params, (Json{{"rareChance", (*c.stored)[0]}, {"epicChance", (*c.stored)[1]}}));
    }
  }
}

struct FlagCase {
  const char* name;
  const char* entryKey;
  Json android;  // null: no entry
  Json prefs;
  int draw;
  Json remote;  // null: the SDK applies nothing
  bool expected;
  std::optional<int> stored;
  const char* reportName;  // the drawn variant's report, or null
};

TEST_F(ABTestFeatureTestsTest, ProgressiveOfferAndPremiumPass) {
  // A stored variant beats the document: premium stays on with a stored 1 even without an entry or
  // while off, and a stored 0 turns the offer off despite default 1. With manualTest 1 the variant
  // is drawn locally unless TutorialPassed is set, in which case the default holds. With
  // manualTest 0 the value comes from the remote configuration, and the default stays, with
  // nothing stored, if the key or the configuration does not arrive.
  const FlagCase cases[] = {
      {"premium stored without an entry", "abTestPremiumProgressPass", Json(), {{"PremiumPassTestValue", 1}}, 0, Json(), true, 1, nullptr},
      {"premium stored while the test is off", "abTestPremiumProgressPass", {{"default", 0}, {"isActive", 0}, {"manualTest", 0}}, {{"PremiumPassTestValue", 1}}, 0, Json(), true, 1, nullptr},
      {"offer default while off", "abTestProgressiveOffer", {{"default", 1}, {"isActive", 0}, {"manualTest", 1}}, Json::object(), 1, Json(), true, std::nullopt, nullptr},
      {"stored variant wins over the default", "abTestProgressiveOffer", {{"default", 1}, {"isActive", 1}, {"manualTest", 1}}, {{"ProgressiveOfferTestValue", 0}}, 1, Json(), false, 0, nullptr},
      {"manual draw in the tutorial", "abTestProgressiveOffer", {{"default", 0}, {"isActive", 1}, {"manualTest", 1}}, Json::object(), 1, Json(), true, 1, "ProgressiveOfferTest"},
      {"manual premium draw of 0", "abTestPremiumProgressPass", {{"default", 1}, {"isActive", 1}, {"manualTest", 1}}, Json::object(), 0, Json(), false, 0, "PremiumProgressTest"},
      {"manual test after the tutorial", "abTestProgressiveOffer", {{"default", 1}, {"isActive", 1}, {"manualTest", 1}}, {{"TutorialPassed", 1}}, 0, Json(), true, std::nullopt, nullptr},
      {"remote value once applied", "abTestProgressiveOffer", {{"default", 0}, {"isActive", 1}, {"manualTest", 0}}, Json::object(), 0, {{"ProgressiveOfferTestValue", 1}}, true, 1, nullptr},
      {"remote without the key", "abTestPremiumProgressPass", {{"default", 1}, {"isActive", 1}, {"manualTest", 0}}, Json::object(), 0, {{"other", 1}}, true, std::nullopt, nullptr},
      {"remote never applied", "abTestPremiumProgressPass", {{"default", 1}, {"isActive", 1}, {"manualTest", 0}}, Json::object(), 0, Json(), true, std::nullopt, nullptr},
      {"entry without android", "abTestProgressiveOffer", Json::object(), Json::object(), 0, Json(), false, std::nullopt, nullptr},
  };
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestWorld fresh{1};
    engine::ContextScope inner{fresh.client(0)};
    Start(fresh);
    Json doc = {{"other", 0}};
    // Three shapes are told apart: null adds no entry, an empty object adds an entry without
    // "android", and other objects are wrapped under "android".
    if (c.android.is_object()) doc[c.entryKey] = c.android.empty() ? Json::object() : Json{{"android", c.android}};
    Apply(doc, c.prefs, c.draw);
    // Delivered after Apply, so the test is already waiting when the value comes in.
    if (!c.remote.is_null()) services::RemoteConfigSdk::Get().Deliver(c.remote);
    // Converting to std::string compares the characters; comparing the two pointers would depend
    // on how the literals are laid out in memory.
    const bool premium = std::string(c.entryKey) == "abTestPremiumProgressPass";
    EXPECT_EQ(premium ? ABTestManager::IsPremiumProgressPass() : ABTestManager::IsProgressiveOfferActive(), c.expected);
    const char* key = premium ? "PremiumPassTestValue" : "ProgressiveOfferTestValue";
    EXPECT_EQ(Stored(key), c.stored ? std::optional<Json>(*c.stored) : std::nullopt);
    // A null reportName means that reports are not checked for the row, not that none are
    // expected.
    if (c.reportName) {
      const auto reports = Reports(c.reportName);
      ASSERT_EQ(reports.size(), 1u);
      EXPECT_EQ(reports[0].params["value"], *c.stored);
    }
  }
}

TEST_F(ABTestFeatureTestsTest, RemoteTestsWaitForTheAppliedConfiguration) {
  Apply({{"abTestTryButton", {{"defaultAndroid", 1}, {"isActiveAndroid", 1}}},
         {"progressPassRewards", {{"default", 1}, {"isActive", 1}, {"progressPassConfig", {{{"level", 1}}}}}}});
  // Both tests are active, yet their default of 1 already answers while no remote configuration
  // has been applied.
  EXPECT_TRUE(ABTestManager::IsTryButtonActive());
  EXPECT_TRUE(ABTestManager::IsProgressPassTestConfig());
  EXPECT_EQ(ABTestManager::GetProgressPassTestConfig(), (Json{{{"level", 1}}}));
  // The delivered false and 0 replace both defaults, which shows that a remote value wins over the
  // document for an active test.
  services::RemoteConfigSdk::Get().Deliver({{"isTryButtonActive", false}, {"progressPassConfigNumber", 0}});
  EXPECT_FALSE(ABTestManager::IsTryButtonActive());
  EXPECT_FALSE(ABTestManager::IsProgressPassTestConfig());
  // Each waited once; a later configuration no longer reaches them.
  services::RemoteConfigSdk::Get().Deliver({{"isTryButtonActive", true}, {"progressPassConfigNumber", 1}});
  EXPECT_FALSE(ABTestManager::IsTryButtonActive());
  EXPECT_FALSE(ABTestManager::IsProgressPassTestConfig());
}

TEST_F(ABTestFeatureTestsTest, RemoteTestsOffOrAbsentKeepTheDocument) {
  EXPECT_FALSE(ABTestManager::IsTryButtonActive());
  EXPECT_FALSE(ABTestManager::IsProgressPassTestConfig());
  EXPECT_EQ(ABTestManager::GetProgressPassTestConfig(), std::nullopt);
  // Delivered first, so contrary remote values are already there when the inactive tests run and
  // must still be ignored.
  services::RemoteConfigSdk::Get().Deliver({{"isTryButtonActive", false}, {"progressPassConfigNumber", 0}});
  Apply({{"abTestTryButton", {{"defaultAndroid", 1}, {"isActiveAndroid", 0}}},
         {"progressPassRewards", {{"default", 2}, {"isActive", 0}, {"progressPassConfig", "none"}}}});
  EXPECT_TRUE(ABTestManager::IsTryButtonActive());
  // A default of 2 also counts as on. The flag and the configuration are independent here: the
  // flag is true although the text "none" yields no configuration.
  EXPECT_TRUE(ABTestManager::IsProgressPassTestConfig());
  EXPECT_EQ(ABTestManager::GetProgressPassTestConfig(), std::nullopt);
}

TEST_F(ABTestFeatureTestsTest, ShippedDocumentLeavesEveryTestAtItsDefault) {
  // With each isActive at 0, the answers must come from the default fields, and the test values
  // beside them, such as 0.35 or 0.15, must not appear in a getter or a report.
  Apply(Json::parse(R"({"abTestProgressiveOffer": {"android": {"default": 0, "isActive": 0, "manualTest": 0}},
    "abTestHeroUnlockOfferBG": {"isActive": 0, "default": 0, "test": 1},
    "abTestDropSecondItemFromChest": {"isActive": 0, "dropChance": "0.25", "dropChanceTest": "0.35"},
    "abTestDropRareEpicItemFromChest": {"isActive": 0, "rareChance": "0.1", "epicChance": "0.02", "rareChanceTest": "0.15", "epicChanceTest": "0.04"}})"));
  EXPECT_FALSE(ABTestManager::IsProgressiveOfferActive());
  EXPECT_EQ(ABTestManager::GetHeroUnlockOfferBgNumber(), 0);
  EXPECT_FLOAT_EQ(ABTestManager::GetSecondItemDropChanceFromChest(), 0.25f);
  EXPECT_FLOAT_EQ(ABTestManager::GetRareItemDropChance(), 0.1f);
  EXPECT_FLOAT_EQ(ABTestManager::GetEpicItemDropcChance(), 0.02f);
  for (const char* name : {"ProgressiveOfferTest", "HeroUnlockOfferBgABTest", "SecondItemDropChanceABTest", "RareEpicDropChanceTest"}) {
    EXPECT_TRUE(Reports(name).empty()) << name;
  }
}

// Row type shared by the free tokens and bots tests. The two variant fields are read at different
// moments: right after Apply, and again after remoteAfter has been delivered, if there is one.
struct SwitchCase {
  const char* name;
  Json entry;         // null: no entry
  Json remoteBefore;  // applied before the tests run; null: none
  Json remoteAfter;   // applied after the tests ran; null: none
  bool testActive;
  bool variantAtReady;
  bool variantLater;
};

TEST_F(ABTestFeatureTestsTest, FreeTokensSwitchesEnergyAndFreeTokens) {
  const Json active = {{"defaultAndroid", 0}, {"isActiveAndroid", 1}};
  // In the flip row the default 0 leaves free tokens off after Apply, and the later true turns
  // them on. When the test is off or has no entry, the remote value changes nothing.
  const SwitchCase cases[] = {
      {"no entry keeps energy on", Json(), Json(), {{"isFreeTokensActive", true}}, false, false, false},
      {"document default while off", {{"defaultAndroid", 1}, {"isActiveAndroid", 0}}, Json(), {{"isFreeTokensActive", false}}, false, true, true},
      {"remote value already applied", active, {{"isFreeTokensActive", true}}, Json(), true, true, true},
      {"remote flip at the next application", active, Json(), {{"isFreeTokensActive", true}}, true, false, true},
      {"remote without the key", {{"defaultAndroid", 1}, {"isActiveAndroid", 1}}, {{"other", 1}}, {{"other", 2}}, true, true, true},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestWorld fresh{1};
    engine::ContextScope inner{fresh.client(0)};
    Start(fresh);
    if (!c.remoteBefore.is_null()) services::RemoteConfigSdk::Get().Deliver(c.remoteBefore);
    Json doc = {{"other", 0}};
    if (!c.entry.is_null()) doc["abTestFreeTokens"] = c.entry;
    Apply(doc);
    EXPECT_EQ(backend::ABTestFreeTokens::IsTestActive(), c.testActive);
    EXPECT_EQ(progression::FreeTokens::isActive(), c.variantAtReady);
    // Energy and free tokens exclude each other, so both are checked at each stage; a switch that
    // updated one side alone would fail here.
    EXPECT_EQ(backend::Energy::IsActive(), !c.variantAtReady);
    if (!c.remoteAfter.is_null()) services::RemoteConfigSdk::Get().Deliver(c.remoteAfter);
    EXPECT_EQ(progression::FreeTokens::isActive(), c.variantLater);
    EXPECT_EQ(backend::Energy::IsActive(), !c.variantLater);
    // The variant is not kept in the account's store, unlike the drawn tests above.
    EXPECT_FALSE(NetworkPrefs::HasKey("abTestFreeTokens"));
  }
}

TEST_F(ABTestFeatureTestsTest, BotsFollowTheDocumentAndTheRemoteConfiguration) {
  // A remote value must be a boolean: the number 0 does not turn bots off, and the default 1
  // stays. A proper false that was applied beforehand does override that same default.
  const SwitchCase cases[] = {
      {"no entry keeps bots off", Json(), Json(), {{"isBotsActive", true}}, false, false, false},
      {"document default while off", {{"defaultAndroid", 1}, {"isActiveAndroid", 0}}, {{"isBotsActive", false}}, Json(), false, true, true},
      {"remote value already applied", {{"defaultAndroid", 1}, {"isActiveAndroid", 1}}, {{"isBotsActive", false}}, Json(), true, false, false},
      {"remote value at the next application", {{"defaultAndroid", 0}, {"isActiveAndroid", 1}}, Json(), {{"isBotsActive", true}}, true, false, true},
      {"a wrongly typed remote value is ignored", {{"defaultAndroid", 1}, {"isActiveAndroid", 1}}, Json(), {{"isBotsActive", 0}}, true, true, true},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestWorld fresh{1};
    engine::ContextScope inner{fresh.client(0)};
    Start(fresh);
    if (!c.remoteBefore.is_null()) services::RemoteConfigSdk::Get().Deliver(c.remoteBefore);
    Json doc = {{"other", 0}};
    if (!c.entry.is_null()) doc["abTestBots"] = c.entry;
    Apply(doc);
    EXPECT_EQ(backend::ABTestBots::IsTestActive(), c.testActive);
    EXPECT_EQ(bots::BotsController::isBotsEnable(), c.variantAtReady);
    if (!c.remoteAfter.is_null()) services::RemoteConfigSdk::Get().Deliver(c.remoteAfter);
    EXPECT_EQ(bots::BotsController::isBotsEnable(), c.variantLater);
  }
}

TEST_F(ABTestFeatureTestsTest, SwitchesWaitForOneApplicationOnly) {
  Apply({{"abTestBots", {{"defaultAndroid", 0}, {"isActiveAndroid", 1}}},
         {"abTestFreeTokens", {{"defaultAndroid", 0}, {"isActiveAndroid", 1}}}});
  // The first application moves both switches from 0 to true and ends their wait, so the opposite
  // values in the second one must have no effect.
  services::RemoteConfigSdk::Get().Deliver({{"isBotsActive", true}, {"isFreeTokensActive", true}});
  services::RemoteConfigSdk::Get().Deliver({{"isBotsActive", false}, {"isFreeTokensActive", false}});
  EXPECT_TRUE(bots::BotsController::isBotsEnable());
  EXPECT_TRUE(progression::FreeTokens::isActive());
}

struct AlchemistCase {
  const char* name;
  Json entry;  // null: no entry
  Json prefs;
  Json remoteBefore;  // null: none
  Json remoteAfter;   // null: none
  bool applied;
  std::optional<int> stored;
};

TEST_F(ABTestFeatureTestsTest, AlchemistInDailyRewards) {
  const Json off = {{"defaultAndroid", 1}, {"isActiveAndroid", 0}};
  const Json active = {{"defaultAndroid", 0}, {"isActiveAndroid", 1}};
  // A stored 0 or 1 decides whether the test is on or off, and remote values before or after do
  // not change it. Without one, an inactive test follows its default and stores nothing, while an
  // active test takes the remote boolean and stores it as 1 or 0. If the remote key is missing,
  // nothing is applied or stored.
  const AlchemistCase cases[] = {
      {"no entry", Json(), Json::object(), Json(), Json(), false, std::nullopt},
      {"default variant while off", off, Json::object(), Json(), Json(), true, std::nullopt},
      {"stored 0 beats the default while off", off, {{"abTestAlchemistInDailyRewards", 0}}, Json(), Json(), false, 0},
      {"stored 1 while off", {{"defaultAndroid", 0}, {"isActiveAndroid", 0}}, {{"abTestAlchemistInDailyRewards", 1}}, Json(), Json(), true, 1},
      {"stored 1 while active", active, {{"abTestAlchemistInDailyRewards", 1}}, Json(), {{"isHeroTestVariant", false}}, true, 1},
      {"stored 0 while active", active, {{"abTestAlchemistInDailyRewards", 0}}, {{"isHeroTestVariant", true}}, Json(), false, 0},
      {"remote variant already applied", active, Json::object(), {{"isHeroTestVariant", true}}, {{"isHeroTestVariant", true}}, true, 1},
      {"remote variant at the next application", active, Json::object(), Json(), {{"isHeroTestVariant", true}}, true, 1},
      {"remote other variant", active, Json::object(), {{"isHeroTestVariant", false}}, {{"isHeroTestVariant", true}}, false, 0},
      {"remote without the key", active, Json::object(), {{"other", true}}, {{"other", true}}, false, std::nullopt},
  };
  for (const AlchemistCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestWorld fresh{1};
    engine::ContextScope inner{fresh.client(0)};
    Start(fresh);
    int configsApplied = 0;
    // Counts applications through the log, matching the whole message, so the text here must equal
    // the logged one letter for letter. The lambda holds a reference to a local of this row and
    // therefore has to be removed before the row ends.
    const std::uint64_t listener = engine::Log::AddListener([&](const engine::LogMessage& m) {
      if (m.message == "Saily rewards set test config") ++configsApplied;
    });
    engine::GameObject& rewards = engine::GameObject::Create("Rewards");
    // Both reward controllers are initialised before Apply, so they are in place when the variant
    // is decided.
    rewards.AddComponent<shop::DailyRewardsController>().Init();
    rewards.AddComponent<progression::LevelRewardsController>().Init();
    if (!c.remoteBefore.is_null()) services::RemoteConfigSdk::Get().Deliver(c.remoteBefore);
    Json doc = {{"other", 0}};
    if (!c.entry.is_null()) doc["abTestAlchemistInDailyRewards"] = c.entry;
    Apply(doc, c.prefs);
    if (!c.remoteAfter.is_null()) services::RemoteConfigSdk::Get().Deliver(c.remoteAfter);
    engine::Log::RemoveListener(listener);
    // An exact count catches repeats: in the row where true is delivered both before and after
    // Apply, the configuration must still be applied once.
    EXPECT_EQ(configsApplied, c.applied ? 1 : 0);
    const auto& newRewards = engine::Singleton<shop::DailyRewardsController>::Get()->newRewards();
    // The hero reward sits under key 1, which must be absent when the variant is not applied. The
    // at calls below are therefore made only for applied rows.
    EXPECT_EQ(newRewards.count(1), c.applied ? 1u : 0u);
    if (c.applied) {
      EXPECT_EQ(newRewards.at(1).heroName, "tkAlchemist");
      EXPECT_EQ(newRewards.at(1).rewardType, core::RewardType::hero);
    }
    EXPECT_EQ(Stored("abTestAlchemistInDailyRewards"), c.stored ? std::optional<Json>(*c.stored) : std::nullopt);
  }
}

}  // namespace
