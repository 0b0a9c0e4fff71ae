/*
 * Settles which variant of each A/B test the client plays, from the A/B document, the variants
 * stored in NetworkPrefs and random draws. OnAppLovinInitialized starts the work: it parses the
 * document, copies switches and default numbers into the shared State, creates the feature tests
 * and calls CheckAndSetTests to place the variants. Variants drawn here are written to
 * NetworkPrefs, so the next start can find them. The getters at the end read the results from
 * State or the feature tests and don't start the setup themselves.
 */
#include "src/backend/abtests/ABTestManager.h"

#include <charconv>

#include "engine/Context.h"
#include "engine/Installed.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "src/backend/abtests/ABTestAlchemistInDailyRewards.h"
#include "src/backend/abtests/ABTestBots.h"
#include "src/backend/abtests/ABTestEvents.h"
#include "src/backend/abtests/ABTestFreeTokens.h"
#include "src/backend/abtests/ABTestHeroUnlockOfferBg.h"
#include "src/backend/abtests/ABTestHeroUpgradeOfferBg.h"
#include "src/backend/abtests/ABTestPremiumProgressPass.h"
#include "src/backend/abtests/ABTestProgressPass.h"
#include "src/backend/abtests/ABTestProgressiveOffer.h"
#include "src/backend/abtests/ABTestRareAndEpicItemsDropChanceFromRedChest.h"
#include "src/backend/abtests/ABTestSecondItemDropChanceFromChest.h"
#include "src/backend/abtests/ABTestTryButton.h"
#include "src/backend/config/GameConfigManager.h"
#include "src/backend/services/AdsEvents.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/startup/LoadingGameManager.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/data/DifficultData.h"
#include "src/core/data/MobsConfigSource.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/devtools/cheats/CheatPanel.h"

namespace backend {
namespace {

using Doc = engine::Json;

// A wrongly typed or missing number leaves the default (logged).
int ReadABInt(const Doc& doc, const char* key, int fallback) {
  const auto it = doc.find(key);
  if (it == doc.end()) return fallback;
  if (!it->is_number_integer()) {
    engine::Log::Error(std::string("[AB-TEST MANAGER] ") + key + " is not an integer");
    return fallback;
  }
  return static_cast<int>(it->get<std::int64_t>());
}

// Only the integer 1 switches on; a missing key is off without a log, and the text "1" or the
// boolean true is off with one.
bool ABSwitchOn(const Doc& doc, const char* key) { return ReadABInt(doc, key, 0) == 1; }

const char* ABBoolText(bool value) { return value ? "True" : "False"; }

// The coefficients come as texts with a decimal point: "1.5" gives 1.5, while "1,5", an empty text
// and the bare number 1.5 give none.
std::optional<float> ParseMobsCoef(const Doc& value) {
  if (!value.is_string()) return std::nullopt;
  const std::string text = value.get<std::string>();
  float parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return parsed;
}

void ReportVariant(const char* eventName, const char* altName, int value) {
  GameAnalytics::SendEvent(eventName, altName, value, true);
}

// One row of the table in CheckAndSetTests. The member pointers name the State fields to read and
// fill, so one function serves tests that differ only in fields, key, bound and draw condition.
struct SimpleTest {
  int ABTestManager::State::*number;
  bool ABTestManager::State::*active;
  // Both the NetworkPrefs key and the name of the reported event.
  const char* key;
  const char* altName;
  // Upper bound handed to Random::Range, with 0 as the lower one.
  int n;
  // Asked only when nothing is stored; false leaves the number as it is and stores nothing.
  bool (*mayDraw)();
  const char* logText;
};

bool LevelTutorialNotPassed() { return !TutorialManager::IsLevelPassed(); }
bool TutorialNotPassed() { return !TutorialManager::IsPassed(); }
bool AlwaysDraw() { return true; }

// The number already in State is the fallback. It stays when the test is off, or when nothing is
// stored and mayDraw refuses: if the document gave 1 and the player is past the tutorial limit, 1
// stands. A stored variant comes before mayDraw, so a player keeps it after passing the tutorial.
void PlaceSimpleTest(ABTestManager::State& s, const SimpleTest& test) {
  if (!(s.*test.active)) return;
  if (NetworkPrefs::HasKey(test.key)) {
    s.*test.number = NetworkPrefs::GetInt(test.key);
    return;
  }
  if (!test.mayDraw()) return;
  const int r = engine::Random::Range(0, test.n);
  s.*test.number = r;
  NetworkPrefs::SetInt(test.key, r);
  engine::Log::Info(test.logText + std::to_string(r));
  ReportVariant(test.key, test.altName, r);
}

void SetChestTestConfig(ABTestManager::State& s) {
  // Only a player still in the tutorial with nothing stored gets a draw, so the chests of a player
  // further on don't change through one.
  if (!TutorialManager::IsPassed() && !NetworkPrefs::HasKey("ChestABTest")) {
    const int r = engine::Random::Range(0, 2);
    engine::Log::Info("[AB-TEST MANAGER] Set chest config number: " + std::to_string(r));
    NetworkPrefs::SetInt("ChestABTest", r);
    ReportVariant("ChestABTest", "chest_ab_test", r);
  }
  // Read back from the store, so a fresh draw and an older variant take the same path.
  s.isNewChestConfig = NetworkPrefs::GetInt("ChestABTest") == 1;
  engine::Log::Info(std::string("[AB-TEST MANAGER] isNewChestConfig: ") + ABBoolText(s.isNewChestConfig));
}

// Variants are drawn, and stored ones kept, only among the configurations the document holds.
void SetMobsTestConfigNumber(ABTestManager::State& s) {
  const int count = static_cast<int>(s.mobsConfigs->size());
  // A draw covers at most the first three configurations, but a stored number is kept if it
  // exists: with five configurations a stored 4 stays. ParseMobsConfig must have succeeded before,
  // which makes count at least 1.
  const int n = std::min(3, count);
  const bool stored = NetworkPrefs::HasKey("MobsABTest");
  const int storedValue = stored ? NetworkPrefs::GetInt("MobsABTest") : -1;
  const bool usable = stored && storedValue >= 0 && storedValue < count;
  if (usable) {
    s.mobsConfigNumber = storedValue;
  } else {
    // With two configurations a stored 2 no longer exists, so it is logged and replaced by a new
    // draw.
    if (stored) engine::Log::Error("[AB-TEST MANAGER] stored mobs config " + std::to_string(storedValue) + " does not exist");
    const int r = engine::Random::Range(0, n);
    s.mobsConfigNumber = r;
    NetworkPrefs::SetInt("MobsABTest", r);
    // A replacement for an unusable number isn't reported, nor is a draw made after the tutorial.
    if (!TutorialManager::IsPassed() && !stored) {
      engine::Log::Info("[AB-TEST MANAGER] Set difficult settings number: " + std::to_string(r));
      ReportVariant("MobsDifficultABTest", "mobs_difficult_ab_test", r);
    }
  }
  // From here AbTestMobsConfig hands out the test's coefficients, so the number has to be placed
  // first.
  s.isMobsABTest = true;
  engine::Log::Info("[AB-TEST MANAGER] mobs config number: " + std::to_string(s.mobsConfigNumber));
}

// An empty date turns the test off; so does one that isn't "dd.MM.yyyy" (logged).
void ReadBattlePassTest(ABTestManager::State& s, const Doc& doc) {
  const auto it = doc.find("abTestBattlePass");
  if (it == doc.end()) {
    engine::Log::Info("[AB-TEST MANAGER] Battle pass ab test enable: false");
    return;
  }
  s.isBattlePassTestActive = false;
  // A value of another type becomes an empty text here, which leads to its own log message below.
  const std::string text = it->is_string() ? it->get<std::string>() : std::string();
  if (!text.empty()) {
    if (engine::DateTime::TryParseExact(text, "dd.MM.yyyy", s.battlePassTestDate)) {
      // Only players whose first launch is later than the date take part; one exactly at the date
      // doesn't count.
      s.isBattlePassTestActive = LoadingGameManager::GetFirstLaunchTime() > s.battlePassTestDate;
    } else {
      engine::Log::Error("[AB-TEST MANAGER] abTestBattlePass is not a dd.MM.yyyy date");
    }
  } else if (!it->is_string()) {
    engine::Log::Error("[AB-TEST MANAGER] abTestBattlePass is not a text");
  }
  engine::Log::Info(std::string("[AB-TEST MANAGER] Battle pass ab test enable: ") + ABBoolText(s.isBattlePassTestActive));
}

// The current values are the fallbacks, so a second call lays its numbers over the first. If the
// defaults set questsCount to 5 and questsConfig holds only questReward, the count stays 5.
void ReadQuestNumbers(ABTestManager::State& s, const Doc& numbers) {
  if (!numbers.is_object()) return;
  s.questsCount = ReadABInt(numbers, "questsCount", s.questsCount);
  s.questReward = ReadABInt(numbers, "questReward", s.questReward);
  s.specialQuestReward = ReadABInt(numbers, "specialQuestReward", s.specialQuestReward);
  s.seasonQuestReward = ReadABInt(numbers, "seasonQuestReward", s.seasonQuestReward);
}

void SetQuestsABTestConfig(ABTestManager::State& s) {
  int variant = 0;
  const bool stored = NetworkPrefs::HasKey("QuestsABTest");
  // After the tutorial nothing is drawn; without a stored variant it stays 0 and the default
  // numbers stand.
  if (TutorialManager::IsPassed()) {
    if (stored) variant = NetworkPrefs::GetInt("QuestsABTest");
  } else if (!stored) {
    variant = engine::Random::Range(0, 2);
    engine::Log::Info("[AB-TEST MANAGER] Set quests config number: " + std::to_string(variant));
    NetworkPrefs::SetInt("QuestsABTest", variant);
    ReportVariant("QuestsABTest", "quests_ab_test", variant);
  }
  // The contains test matters: on a non-const document the index operator would insert a null
  // entry for a missing key.
  if (variant == 1 && s.abTestsConfigs.contains("questsConfig")) ReadQuestNumbers(s, s.abTestsConfigs["questsConfig"]);
}

template <class Test>
void CreateFeatureTest(std::shared_ptr<Test>& test, const Doc& doc) {
  // An existing test object is kept, so its parameters are set just once, when it is created.
  if (test) return;
  // Must be owned by a shared_ptr: the alchemist test calls weak_from_this for its late callback.
  test = std::make_shared<Test>();
  test->SetTestParams(doc);
}

void CreateFeatureTests(ABTestManager::State& s, const Doc& doc) {
  CreateFeatureTest(s.progressiveOffer, doc);
  CreateFeatureTest(s.testPremiumProgressPass, doc);
  CreateFeatureTest(s.testProgressPass, doc);
  CreateFeatureTest(s.testAlchemistInDailyDeals, doc);
  CreateFeatureTest(s.freeTokens, doc);
  CreateFeatureTest(s.testBots, doc);
  CreateFeatureTest(s.testTryButton, doc);
  CreateFeatureTest(s.testHeroUnlockOfferBg, doc);
  CreateFeatureTest(s.testHeroUpgradeOfferBg, doc);
  CreateFeatureTest(s.secondItemDropChanceFromChest, doc);
  CreateFeatureTest(s.rareAndEpicItemsDropChanceFromRedChest, doc);
}

// Expects CreateFeatureTests to have run, since a test not yet created is skipped.
void ApplyFeatureTests(ABTestManager::State& s) {
  if (s.progressiveOffer) s.progressiveOffer->CheckAndApplyTest();
  if (s.freeTokens) s.freeTokens->CheckAndApplyTest();
  if (s.testProgressPass) s.testProgressPass->CheckAndApplyTest();
  if (s.testPremiumProgressPass) s.testPremiumProgressPass->CheckAndApplyTest();
  if (s.testAlchemistInDailyDeals) s.testAlchemistInDailyDeals->CheckAndApplyTest();
  if (s.testBots) s.testBots->CheckAndApplyTest();
  if (s.testTryButton) s.testTryButton->CheckAndApplyTest();
  if (s.testHeroUnlockOfferBg) s.testHeroUnlockOfferBg->CheckAndApplyTest();
  if (s.testHeroUpgradeOfferBg) s.testHeroUpgradeOfferBg->CheckAndApplyTest();
  if (s.secondItemDropChanceFromChest) s.secondItemDropChanceFromChest->CheckAndApplyTest();
  if (s.rareAndEpicItemsDropChanceFromRedChest) s.rareAndEpicItemsDropChanceFromRedChest->CheckAndApplyTest();
}

// The one place that hands out State for writing; state() gives a const view of the same object.
ABTestManager::State& MutableState() { return engine::ClientStatic<ABTestManager::State>(); }

// The mobs coefficients of the test, while it is in force.
class AbTestMobsConfig final : public core::MobsConfigSource {
 public:
  // A null pointer means the test has nothing to say for the map. The other result points into
  // State's mobsConfigs and is valid only as long as they are.
  const core::MapDifficultSettings* MobsConfigFor(int mapNumber) const override {
    return ABTestManager::state().isMobsABTest ? &ABTestManager::GetMobsConfig(mapNumber) : nullptr;
  }
};

}  // namespace

const ABTestManager::State& ABTestManager::state() { return MutableState(); }
void ABTestManager::SetTestsConfigs(engine::Json abTestsConfigs) { MutableState().abTestsConfigs = std::move(abTestsConfigs); }
// Clears isSetted as well and releases the feature tests, so the next OnAppLovinInitializedEvent
// runs the whole setup again.
void ABTestManager::ResetState() { MutableState() = {}; }

void ABTestManager::Awake() {
  engine::Installed<core::MobsConfigSource>::Install(engine::Singleton<AbTestMobsConfig>::Get());
  subs_.Add<OnAppLovinInitializedEvent>(this, &ABTestManager::OnAppLovinInitialized);
}

void ABTestManager::DeserializeTestsConfigs() {
  const std::optional<std::string> text = GameConfigManager::GetABTestsJson();
  // Without a text the document already in State stays, for example one given through
  // SetTestsConfigs.
  if (!text || text->empty()) return;
  // With exceptions off, broken JSON gives a discarded value; that isn't an object, so an empty
  // document takes its place.
  Doc parsed = Doc::parse(*text, nullptr, false);
  if (!parsed.is_object()) engine::Log::Error("[AB-TEST MANAGER] the A/B document is not a JSON object");
  MutableState().abTestsConfigs = parsed.is_object() ? std::move(parsed) : Doc::object();
}

// Each way out publishes OnABTestsReadyEvent: directly when the setup is done already or the
// document is empty, otherwise at the end of CheckAndSetTests. A new early return has to publish
// it too.
void ABTestManager::OnAppLovinInitialized() {
  auto& ready = core::GlobalEventManager::Get().GetEvent<OnABTestsReadyEvent>();
  State& s = MutableState();
  if (s.isSetted) {
    ready.Publish();
    return;
  }
  DeserializeTestsConfigs();
  const Doc& doc = s.abTestsConfigs;
  // isSetted stays false here, so the next event tries to read the document again.
  if (doc.empty()) {
    ready.Publish();
    return;
  }
  // These two switches are on when their key is missing; a key that is present must be the integer
  // 1 to keep them on.
  s.isAppsflyerAnalyticEvents = !doc.contains("appsflyerAnalyticEvents") || ABSwitchOn(doc, "appsflyerAnalyticEvents");
  s.isFacebookAnalyticEvents = !doc.contains("facebookAnalyticEvents") || ABSwitchOn(doc, "facebookAnalyticEvents");
  // doc is const, where indexing a missing key is undefined, so contains comes before each index.
  if (doc.contains("centrifugeConfig")) {
    // A value that isn't an object clears the configuration instead of keeping an earlier one.
    s.centrifugeConfig = doc["centrifugeConfig"].is_object() ? std::optional<Doc>(doc["centrifugeConfig"]) : std::nullopt;
  }
  if (doc.contains("abTestHeroOfferPrice")) {
    // The number is read even when the switch is off, because it is what the game then uses;
    // PlaceSimpleTest replaces it only for an active test.
    s.heroOfferPriceNumber = ReadABInt(doc, "heroOfferPriceNumber", s.heroOfferPriceNumber);
    s.isHeroOfferPriceTestActive = ABSwitchOn(doc, "abTestHeroOfferPrice");
    engine::Log::Info(std::string("[AB-TEST MANAGER] hero offer price test enable: ") + ABBoolText(s.isHeroOfferPriceTestActive));
  }
  if (doc.contains("abTestHeroOfferPosition")) {
    s.heroOfferPosition = ReadABInt(doc, "heroOfferPosition", s.heroOfferPosition);
    s.isHeroOfferPositionTestActive = ABSwitchOn(doc, "abTestHeroOfferPosition");
    engine::Log::Info(std::string("[AB-TEST MANAGER] hero offer position test enable: ") + ABBoolText(s.isHeroOfferPositionTestActive));
  }
  if (doc.contains("abTestProgressPassLength")) {
    s.isProgressPassLengthTestActive = ABSwitchOn(doc, "abTestProgressPassLength");
    engine::Log::Info(std::string("[AB-TEST MANAGER] Progress pass length test enable: ") + ABBoolText(s.isProgressPassLengthTestActive));
    s.progressPassLengthConfigNumber = ReadABInt(doc, "progressPassLengthConfigNumber", s.progressPassLengthConfigNumber);
  }
  if (doc.contains("abTestStarterPackUI")) {
    s.isStarterPackUITestActive = ABSwitchOn(doc, "abTestStarterPackUI");
    engine::Log::Info(std::string("[AB-TEST MANAGER] Starter pack ui ab test enable: ") + ABBoolText(s.isStarterPackUITestActive));
    s.starterPackUIVariant = ReadABInt(doc, "starterPackUIVariant", s.starterPackUIVariant);
  }
  if (doc.contains("abTestQuests")) {
    s.isQuestsTestActive = ABSwitchOn(doc, "abTestQuests");
    engine::Log::Info(std::string("[AB-TEST MANAGER] Quests ab test enable: ") + ABBoolText(s.isQuestsTestActive));
    // The defaults go in before CheckAndSetTests, which may lay the numbers of variant 1 over
    // them.
    if (doc.contains("abTestQuestsDefaultConfig")) ReadQuestNumbers(s, doc["abTestQuestsDefaultConfig"]);
  }
  // Needed before CheckAndSetTests, which applies the tests created here.
  CreateFeatureTests(s, doc);
  if (doc.contains("abTestMobs")) {
    s.isMobsTestActive = ABSwitchOn(doc, "abTestMobs");
    engine::Log::Info(std::string("[AB-TEST MANAGER] Mobs ab test enable: ") + ABBoolText(s.isMobsTestActive));
  }
  ReadBattlePassTest(s, doc);
  if (doc.contains("abTestChest")) {
    s.ishChestTestActive = ABSwitchOn(doc, "abTestChest");
    engine::Log::Info(std::string("[AB-TEST MANAGER] Chest ab test enable: ") + ABBoolText(s.ishChestTestActive));
    s.defaultChestConfigtConfig = ReadABInt(doc, "chestConfig", s.defaultChestConfigtConfig);
  }
  CheckAndSetTests();
  // Later events now only publish, so no variant is placed twice.
  s.isSetted = true;
}

// Places the variants from the switches and defaults in State and publishes the ready event last,
// so a listener finds the numbers in place.
void ABTestManager::CheckAndSetTests() {
  State& s = MutableState();
  ApplyFeatureTests(s);
  static constexpr SimpleTest kSimpleTests[] = {
      {&State::heroOfferPriceNumber, &State::isHeroOfferPriceTestActive, "HeroOfferPriceABTest",
       "hero_offer_price_ab_test", 3, &LevelTutorialNotPassed, "[AB-TEST MANAGER] Set hero offer price number: "},
      {&State::heroOfferPosition, &State::isHeroOfferPositionTestActive, "HeroOfferPositionABTest",
       "hero_offer_position_ab_test", 2, &LevelTutorialNotPassed, "[AB-TEST MANAGER] Set hero offer position number: "},
      {&State::progressPassLengthConfigNumber, &State::isProgressPassLengthTestActive, "ProgressPassLengthABTest",
       "progress_pass_length_ab_test", 2, &TutorialNotPassed,
       "[AB-TEST MANAGER] Set progress pass length config number: "},
      {&State::starterPackUIVariant, &State::isStarterPackUITestActive, "StarterPackUIABTest",
       "starter_pack_ui_ab_test", 2, &AlwaysDraw, "[AB-TEST MANAGER] Set starter pack ui variant number: "}};
  for (const SimpleTest& test : kSimpleTests) PlaceSimpleTest(s, test);

  if (s.ishChestTestActive) {
    SetChestTestConfig(s);
  } else {
    // With the test off the document decides, and the stored number follows it; it is written only
    // when it differs.
    if (NetworkPrefs::GetInt("ChestABTest") != s.defaultChestConfigtConfig) NetworkPrefs::SetInt("ChestABTest", s.defaultChestConfigtConfig);
    s.isNewChestConfig = s.defaultChestConfigtConfig == 1;
  }
  if (s.isMobsTestActive) {
    // If the configurations can't be parsed, no number is placed and isMobsABTest isn't set, so
    // the test gives no coefficients.
    if (ParseMobsConfig()) SetMobsTestConfigNumber(s);
  } else if (NetworkPrefs::HasKey("MobsDifficultABTest") && NetworkPrefs::GetInt("MobsDifficultABTest") != 0) {
    NetworkPrefs::SetInt("MobsDifficultABTest", 0);
  }
  if (s.isQuestsTestActive) {
    // Relies on the default quest numbers having been read already.
    SetQuestsABTestConfig(s);
  } else if (NetworkPrefs::GetInt("QuestsABTest") != 0) {
    NetworkPrefs::SetInt("QuestsABTest", 0);
  }
  if (s.isBattlePassTestActive) {
    // A stored number wins; a draw here doesn't depend on the tutorial, as the first launch date
    // has already chosen the players.
    if (NetworkPrefs::HasKey("BattlePassABTest")) {
      s.battlePassConfigNumber = NetworkPrefs::GetInt("BattlePassABTest");
      engine::Log::Info("[AB-TEST MANAGER] Set battle pass config number: " + std::to_string(s.battlePassConfigNumber));
    } else {
      SetBattlePassTestConfig();
    }
  }
  core::GlobalEventManager::Get().GetEvent<OnABTestsReadyEvent>().Publish();
}

// Draws without looking at the store, so the caller must check for the key first; another call
// would replace the player's variant and report it again.
void ABTestManager::SetBattlePassTestConfig() {
  const int r = engine::Random::Range(0, 2);
  MutableState().battlePassConfigNumber = r;
  engine::Log::Info("[AB-TEST MANAGER] Set battle pass config number: " + std::to_string(r));
  NetworkPrefs::SetInt("BattlePassABTest", r);
  ReportVariant("BattlePassABTest", "battlepass_ab_test", r);
}

bool ABTestManager::IsBattlePassTestActive() {
  const State& s = state();
  if (!s.isBattlePassTestActive) return false;
  // The cheat panel's days shift the clock: with 3 the date counts as reached three days early.
  const engine::DateTime now = core::TimeManager::UtcNow().AddDays(devtools::CheatPanel::GetDays());
  return now >= s.battlePassTestDate;
}

int ABTestManager::GetBattlePassConfigNumber() { return state().battlePassConfigNumber; }

void ABTestManager::SetChestTest(int value) {
  // Only 1 selects the new configuration, but the value is stored as given: 2 stores 2 and leaves
  // the flag false.
  MutableState().isNewChestConfig = value == 1;
  NetworkPrefs::SetInt("ChestABTest", value);
}

bool ABTestManager::IsAppsflyerAnalyticActive() { return state().isAppsflyerAnalyticEvents; }
bool ABTestManager::IsFacebookAnalyticActive() { return state().isFacebookAnalyticEvents; }
const std::optional<engine::Json>& ABTestManager::GetCentrifugeConfig() { return state().centrifugeConfig; }

// All or nothing: the configurations are built in a local vector and moved into State only when
// each has a usable shape, so a failure halfway leaves State untouched. After a success later
// calls return true without parsing again.
bool ABTestManager::ParseMobsConfig() {
  State& s = MutableState();
  if (s.mobsConfigs) return true;
  const Doc& doc = s.abTestsConfigs;
  const auto configs = doc.find("mobsConfigs");
  if (configs == doc.end() || !configs->is_array() || configs->empty()) return false;
  std::vector<core::DifficultSettings> parsed;
  for (const Doc& config : *configs) {
    const auto levels = config.is_object() ? config.find("levelsConfigs") : config.end();
    // An empty list of maps is refused too, because GetMobsConfig needs at least one map to fall
    // back on.
    if (!config.is_object() || levels == config.end() || !levels->is_array() || levels->empty()) return false;
    core::DifficultSettings settings;
    for (const Doc& map : *levels) {
      if (!map.is_object()) {
        engine::Log::Error("[AB-TEST MANAGER] a mobs map configuration is not an object");
        return false;
      }
      core::MapDifficultSettings entry;
      // Numbered by position in the list, from 0.
      entry.mapNumber = static_cast<int>(settings.mapsConfigs.size());
      for (std::string_view key : core::MapDifficultSettings::kKeys) {
        const auto value = map.find(std::string(key));
        // A missing coefficient keeps the default of the entry without a log; an unreadable one
        // keeps it too, but is logged.
        if (value == map.end()) continue;
        if (const std::optional<float> coef = ParseMobsCoef(*value)) {
          entry.Set(key, *coef);
        } else {
          engine::Log::Error("[AB-TEST MANAGER] bad mobs coefficient " + std::string(key));
        }
      }
      settings.mapsConfigs.push_back(entry);
    }
    parsed.push_back(std::move(settings));
  }
  s.mobsConfigs = std::move(parsed);
  return true;
}

// Needs mobsConfigs filled and a number placed, which isMobsABTest stands for. The reference
// points into State.
const core::MapDifficultSettings& ABTestManager::GetMobsConfig(int mapNumber) {
  const State& s = state();
  const auto& maps = s.mobsConfigs->at(static_cast<std::size_t>(s.mobsConfigNumber)).mapsConfigs;
  // Clamps to the maps that exist: with three maps, -2 gives the first and 5 gives the last. The
  // list isn't empty, so size() - 1 can't wrap around.
  const std::size_t index = std::min(static_cast<std::size_t>(std::max(0, mapNumber)), maps.size() - 1);
  return maps[index];
}

bool ABTestManager::IsTryButtonActive() { return ABTestTryButton::IsTryButtonActive(); }
int ABTestManager::GetHeroUnlockOfferBgNumber() { return ABTestHeroUnlockOfferBg::GetBgNumber(); }
int ABTestManager::GetHeroUpgradeOfferBgNumber() { return ABTestHeroUpgradeOfferBg::GetBgNumber(); }
float ABTestManager::GetSecondItemDropChanceFromChest() { return ABTestSecondItemDropChanceFromChest::GetDropChance(); }

bool ABTestManager::IsPremiumProgressPass() {
  // The test object is null until the setup has created it; until then the answer is false.
  const auto& test = state().testPremiumProgressPass;
  return test && test->IsPremium();
}

bool ABTestManager::IsProgressPassTestConfig() {
  const auto& test = state().testProgressPass;
  return test && test->IsTestConfig();
}

std::optional<engine::Json> ABTestManager::GetProgressPassTestConfig() {
  const auto& test = state().testProgressPass;
  // None stands both for a test not created yet and for one that has no configuration to give.
  return test ? test->GetTestConfig() : std::nullopt;
}

bool ABTestManager::IsProgressiveOfferActive() {
  const auto& test = state().progressiveOffer;
  return test && test->IsOfferActive();
}

float ABTestManager::GetEpicItemDropcChance() {
  const auto& test = state().rareAndEpicItemsDropChanceFromRedChest;
  // The literal is the chance in force until the test object exists; 0.02 means 2 in 100, and the
  // rare chance below is 10 in 100.
  return test ? test->GetEpicItemDropChance() : 0.02f;
}

float ABTestManager::GetRareItemDropChance() {
  const auto& test = state().rareAndEpicItemsDropChanceFromRedChest;
  return test ? test->GetRareItemDropChance() : 0.1f;
}

}  // namespace backend
