#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Json.h"
#include "src/core/data/DifficultSettings.h"
#include "src/core/events/Subscriptions.h"

namespace backend {

class ABTestProgressiveOffer;
class ABTestPremiumProgressPass;
class ABTestProgressPass;
class ABTestAlchemistInDailyRewards;
class ABTestFreeTokens;
class ABTestBots;
class ABTestTryButton;
class ABTestHeroUnlockOfferBg;
class ABTestHeroUpgradeOfferBg;
class ABTestSecondItemDropChanceFromChest;
class ABTestRareAndEpicItemsDropChanceFromRedChest;

// Places the account into the variants of the remote A/B tests once per process, when the ads
// SDK has started, and publishes OnABTestsReadyEvent.
class ABTestManager final : public engine::Component {
 public:
  // The settled state; readers take it at or after OnABTestsReadyEvent.
  struct State {
    engine::Json abTestsConfigs = engine::Json::object();
    bool isSetted = false;
    bool isAppsflyerAnalyticEvents = false;
    bool isFacebookAnalyticEvents = false;
    std::optional<engine::Json> centrifugeConfig;
    bool isHeroOfferPriceTestActive = false;
    int heroOfferPriceNumber = 0;
    bool isHeroOfferPositionTestActive = false;
    int heroOfferPosition = 0;
    bool isProgressPassLengthTestActive = false;
    int progressPassLengthConfigNumber = 0;
    bool isStarterPackUITestActive = false;
    int starterPackUIVariant = 0;
    bool isQuestsTestActive = false;
    int questsCount = 2;
    int questReward = 100;
    int specialQuestReward = 200;
    int seasonQuestReward = 100;
    bool isMobsTestActive = false;
    std::optional<std::vector<core::DifficultSettings>> mobsConfigs;
    int mobsConfigNumber = 0;
    bool isMobsABTest = false;
    bool isBattlePassTestActive = false;
    engine::DateTime battlePassTestDate;
    int battlePassConfigNumber = 0;
    bool ishChestTestActive = false;
    int defaultChestConfigtConfig = 0;
    bool isNewChestConfig = false;
    // The per-feature tests, created once when the document is applied.
    std::shared_ptr<ABTestProgressiveOffer> progressiveOffer;
    std::shared_ptr<ABTestPremiumProgressPass> testPremiumProgressPass;
    std::shared_ptr<ABTestProgressPass> testProgressPass;
    std::shared_ptr<ABTestAlchemistInDailyRewards> testAlchemistInDailyDeals;
    std::shared_ptr<ABTestFreeTokens> freeTokens;
    std::shared_ptr<ABTestBots> testBots;
    std::shared_ptr<ABTestTryButton> testTryButton;
    std::shared_ptr<ABTestHeroUnlockOfferBg> testHeroUnlockOfferBg;
    std::shared_ptr<ABTestHeroUpgradeOfferBg> testHeroUpgradeOfferBg;
    std::shared_ptr<ABTestSecondItemDropChanceFromChest> secondItemDropChanceFromChest;
    std::shared_ptr<ABTestRareAndEpicItemsDropChanceFromRedChest> rareAndEpicItemsDropChanceFromRedChest;
  };

  static const State& state();
  // Test-only: the game config's document stands in, and a fresh state stands for a new process.
  static void SetTestsConfigs(engine::Json abTestsConfigs);
  static void ResetState();
  static void DeserializeTestsConfigs();
  static void CheckAndSetTests();
  static bool ParseMobsConfig();
  static void SetBattlePassTestConfig();
  // The account takes part and the test's start date has come (with the developer day offset).
  static bool IsBattlePassTestActive();
  static int GetBattlePassConfigNumber();
  // Developer tool.
  static void SetChestTest(int value);
  static bool IsAppsflyerAnalyticActive();
  static bool IsFacebookAnalyticActive();
  static const std::optional<engine::Json>& GetCentrifugeConfig();
  // The account's variant for a map; the last map's entry past the end.
  static const core::MapDifficultSettings& GetMobsConfig(int mapNumber);
  // The per-feature tests' answers; their initial values before the tests are created.
  static bool IsTryButtonActive();
  static int GetHeroUnlockOfferBgNumber();
  static int GetHeroUpgradeOfferBgNumber();
  static bool IsPremiumProgressPass();
  static bool IsProgressPassTestConfig();
  static std::optional<engine::Json> GetProgressPassTestConfig();
  static bool IsProgressiveOfferActive();
  static float GetSecondItemDropChanceFromChest();
  static float GetEpicItemDropcChance();
  static float GetRareItemDropChance();

  void Awake() override;

 private:
  void OnAppLovinInitialized();
  core::Subscriptions subs_;
};

}  // namespace backend
