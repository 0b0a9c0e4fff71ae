#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/backend/abtests/ABTestEvents.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/core/time/TimeManager.h"
#include "src/devtools/DeveloperSetting.h"
#include "src/devtools/cheats/CheatPanel.h"
#include "src/settings/GameQualityController.h"
#include "src/settings/GameQualitySettings.h"
#include "src/shop/DailyRewardsController.h"
#include "src/shop/Gold.h"
#include "src/shop/GoldEvents.h"
#include "src/shop/Tokens.h"
#include "src/shop/chests/ChestOpeningEvents.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;
using devtools::CheatPanel;

// 2025-06-15 23:00:00 UTC.
constexpr std::int64_t kAt = 1'750'028'400;
constexpr std::int64_t kDay = 24 * 3600;

// One client with a loaded store, the developer setting on and the panel from its layout.
struct CheatPanelFixture : ::testing::Test {
  CheatPanelFixture() {
    core::GlobalEventManager::Get();  // outlives the store's queue
    core::TimeManager::SetServerTime(kAt);
    devtools::DeveloperSetting::SetOn(true);
    CheatPanel::SetDaysReader([] { return NetworkPrefs::GetInt("CheatDays"); });
    panel = &testing_support::InstantiatePanel<CheatPanel>("CheatPanel");
  }
  void Load(engine::Json prefs) {
    testing_support::LoadStore("a", std::move(prefs));
    engine::GameObject::Create("NetworkPrefs").AddComponent<NetworkPrefs>();
  }
  // The daily rewards as they stand after a load with the next reward due at nextAt.
  bool CanClaimDueAt(std::int64_t nextAt) {
    NetworkPrefs::SetLong("DailyRewardTime", nextAt);
    auto& daily = engine::GameObject::Create("Daily").AddComponent<shop::DailyRewardsController>();
    daily.Init();
    core::GlobalEventManager::Get().GetEvent<backend::OnABTestsReadyEvent>().Publish();
    const bool can = shop::DailyRewardsController::CanGetReward();
    engine::Destroy(daily.gameObject());
    world.Step();
    return can;
  }

  void OnGoldChange() { ++goldChanges; }
  void OnGotItem(const shop::GotItem& g) { got.push_back(g); }

  testing_support::TestWorld world{1, 60.0f};
  engine::ContextScope scope{world.client(0)};
  CheatPanel* panel = nullptr;
  int goldChanges = 0;
  std::vector<shop::GotItem> got;
  core::Subscriptions subs;
};

TEST_F(CheatPanelFixture, DaysAddUpResetAndMoveDailyRewardsOnceWhileTheSettingIsOn) {
  Load({{"CanShowDailyRewards", 1}, {"GameRunsCount", 3}});
  EXPECT_EQ(CheatPanel::GetDays(), 0);  // absent
  EXPECT_FALSE(CanClaimDueAt(kAt + 2 * kDay - 60));

  panel->AddDay(3);
  panel->AddDay(-1);
  EXPECT_EQ(NetworkPrefs::GetInt("CheatDays"), 2);
  EXPECT_EQ(CheatPanel::GetDays(), 2);
  // Two days on, not four: the clock and the rewards count the offset once between them.
  EXPECT_EQ(shop::DailyRewardsController::Now().Date().Ticks(),
            core::TimeManager::UtcNow().AddDays(2).Date().Ticks());
  EXPECT_TRUE(CanClaimDueAt(kAt + 2 * kDay - 60));
  EXPECT_FALSE(CanClaimDueAt(kAt + 2 * kDay + 3600));

  // Off, the stored offset stays but no clock reads it.
  devtools::DeveloperSetting::SetOn(false);
  EXPECT_EQ(CheatPanel::GetDays(), 0);
  EXPECT_FALSE(CanClaimDueAt(kAt + 2 * kDay - 60));
  devtools::DeveloperSetting::SetOn(true);

  panel->ResetDays();
  EXPECT_EQ(NetworkPrefs::GetInt("CheatDays"), 0);
  EXPECT_EQ(CheatPanel::GetDays(), 0);
  EXPECT_FALSE(CanClaimDueAt(kAt + 2 * kDay - 60));
}

TEST_F(CheatPanelFixture, CurrencyButtonsAddTheirAmounts) {
  Load({{"Gold", 250}, {"SimpleTokens", 7}});
  subs.Add<shop::GoldChangeEvent>(this, &CheatPanelFixture::OnGoldChange);
  panel->AddGold100000();
  EXPECT_EQ(shop::Gold::GetCurrentGold(), 100250);
  EXPECT_EQ(goldChanges, 1);
  panel->Add200Tokens();
  EXPECT_EQ(NetworkPrefs::GetInt("SimpleTokens"), 207);
}

TEST_F(CheatPanelFixture, TheItemFieldsGrantOnlyWholeNumbers) {
  Load(engine::Json::object());
  const core::Item* blade = core::ItemsMap::Get().GetByName("tkTombBladeEpic");
  ASSERT_NE(blade, nullptr);
  subs.Add<shop::OnGotItemEvent>(this, &CheatPanelFixture::OnGotItem);
  struct Case {
    std::string id, count;
    bool grants;
  };
  const std::string id = std::to_string(blade->ID);
  const Case cases[] = {
      {id, "2", true}, {id + "x", "2", false}, {id, "two", false}, {"", "1", false},
      {id, "1.5", false}, {id, "0", false}, {"999999", "1", false},
  };
  engine::InputField* idInput = nullptr;
  engine::InputField* countInput = nullptr;
  for (engine::InputField* field : engine::FindObjectsOfType<engine::InputField>(true)) {
    (field->gameObject().name() == "ItemId" ? idInput : countInput) = field;
  }
  ASSERT_TRUE(idInput && countInput);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id + " / " + c.count);
    got.clear();
    idInput->set_text(c.id);
    countInput->set_text(c.count);
    panel->GetItemFromFields();
    ASSERT_EQ(got.size(), c.grants ? 1u : 0u);
    if (c.grants) {
      EXPECT_EQ(got[0].item, blade);
      EXPECT_EQ(got[0].count, 2);
    }
  }
}

TEST_F(CheatPanelFixture, FrameRateLineReadsTwoDecimalsInItsBandColour) {
  panel->ShowFPS();
  engine::Text* line = panel->fpsText();
  ASSERT_NE(line, nullptr);
  ASSERT_TRUE(line->gameObject().activeInHierarchy());
  const engine::Color red(1, 0, 0, 1);
  const engine::Color yellow(1, 0.92156863f, 0.015686275f, 1);
  const engine::Color green(0, 1, 0, 1);
  struct Case {
    float fps;
    const char* text;
    engine::Color color;
  };
  const Case cases[] = {
      {29.99f, "FPS: 29.99", red}, {30, "FPS: 30.00", yellow}, {49.5f, "FPS: 49.50", yellow}, {50, "FPS: 50.00", green},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The first frame after a reading counts towards the next one, half a second on.
    panel->CountFrame(CheatPanel::UpdateInterval, c.fps * CheatPanel::UpdateInterval);
    EXPECT_EQ(line->text(), c.text);
    EXPECT_EQ(line->color(), c.color);
  }
  // Between readings the line keeps the last one.
  panel->CountFrame(0.1f, 1);
  EXPECT_EQ(line->text(), "FPS: 50.00");
  panel->HideFPS();
  EXPECT_FALSE(line->gameObject().activeInHierarchy());
}

TEST_F(CheatPanelFixture, EffectSwitchesChangeOnlyTheirGroup) {
  settings::GameQualitySettings all;
  settings::GameQualityController::SetSettings(all);
  panel->ShadowsOff();
  panel->FootDustOff();
  const settings::GameQualitySettings& now = settings::GameQualityController::settings();
  EXPECT_FALSE(now.isShadowsOn);
  EXPECT_FALSE(now.isFootDustOn);
  EXPECT_TRUE(now.isCastFxsOn);
  EXPECT_TRUE(now.isSpawnFxsOn);
  EXPECT_TRUE(now.isDeathFxsOn);
  panel->DeathFxOff();
  panel->ShadowsOn();
  EXPECT_TRUE(settings::GameQualityController::settings().isShadowsOn);
  EXPECT_FALSE(settings::GameQualityController::settings().isDeathFxsOn);
  EXPECT_FALSE(settings::GameQualityController::settings().isFootDustOn);
}

TEST_F(CheatPanelFixture, PassTutorMarksTheTutorialOnce) {
  Load({{"TutorialPassed", 0}});
  panel->PassTutor();
  EXPECT_EQ(NetworkPrefs::GetInt("TutorialPassed"), 1);
  EXPECT_EQ(shop::Tokens::GetSimpleTokensGetted(), 5);
  shop::Tokens::SaveSimpleTokensGetted(9);
  panel->PassTutor();  // passed: nothing
  EXPECT_EQ(shop::Tokens::GetSimpleTokensGetted(), 9);
}

TEST_F(CheatPanelFixture, OnePanelOpensAndClosesAndALaterCopyGoes) {
  EXPECT_FALSE(panel->isOpen());
  panel->Open();
  EXPECT_TRUE(panel->isOpen());
  panel->Close();
  EXPECT_FALSE(panel->isOpen());
  engine::GameObject::Create("Copy").AddComponent<CheatPanel>();
  world.Step();
  EXPECT_EQ(engine::FindObjectsOfType<CheatPanel>().size(), 1u);
  EXPECT_EQ(CheatPanel::Get(), panel);
}

}  // namespace
