#pragma once
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Json.h"
#include "src/core/data/DifficultSettings.h"

namespace backend {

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
  };

  static State& state();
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

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnAppLovinInitialized();
};

}  // namespace backend
