#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/AtlasEvents.h"
#include "src/heroes/TalantController.h"
#include "src/heroes/TalantEvents.h"
#include "src/heroes/TalantMap.h"
#include "src/heroes/talents/FreeTalantsViewer.h"
#include "src/heroes/talents/TalantItemController.h"
#include "src/heroes/talents/TalantsPanelController.h"
#include "src/heroes/talents/TalentsPanel.h"
#include "src/hud/RandomPerkPanel.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;
using heroes::TalantController;

// ExtraRerolls writes "HeroRerollsCount" 2 when applied; ThickSkin describes 50 health a level.
core::TalantMap TalentsWindowMap() {
  const engine::Json doc = {{"talants", engine::Json::array({
                                            {{"name", "TwRerolls"}, {"perk", "ExtraRerolls"}, {"maxCount", 2}, {"openIcon", "TwRerollsOpen"}},
                                            {{"name", "TwHealth"}, {"perk", "ThickSkin"}, {"maxCount", 5}, {"openIcon", "TwHealthOpen"}},
                                            {{"name", "TwCrit"}, {"perk", "CriticalEye"}, {"maxCount", 3}, {"openIcon", "TwCritOpen"}},
                                            {{"name", "TwScheme"}, {"perk", "ExtraRerolls"}, {"maxCount", 1}, {"openIcon", "TwSchemeOpen"}},
                                        })}};
  return core::TalantMap::FromData(engine::DataReader(doc, "talants.json"));
}

struct TalentsWindow : ::testing::Test {
  explicit TalentsWindow(float frameDelta = 1.0f / 60.0f) : world(1, frameDelta) {}
  void SetUp() override {
    testing_support::LoadStore("a", {{"GuildLevel", 1}});
    store = &engine::GameObject::Create("Controllers").AddComponent<TalantController>();
    store->set_talantMap(map);
    world.RunFor(0.05);
  }
  const core::TalantDefinition& Talant(const char* name) const { return *map.Find(name); }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  core::TalantMap map = TalentsWindowMap();
  TalantController* store = nullptr;
};

struct BoughtCount {
  int count = 0;
  void On(const core::TalantDefinition* const&) { ++count; }
};

// The store's order: the level, the point, the announcement, then the perk.
TEST_F(TalentsWindow, LearningALevelTakesAPointAndAppliesThePerkUntilTheLastLevel) {
  auto& cell = testing_support::InstantiatePanel<heroes::TalantItemController>("TalantItem");
  cell.Init(Talant("TwRerolls"));
  BoughtCount bought;
  core::GlobalEventManager::Get().GetEvent<core::TalantHasBoughtEvent>().Subscribe(&bought, &BoughtCount::On);

  cell.SetSelected();
  EXPECT_TRUE(cell.notEnoughPointsShown()) << "no free point";
  EXPECT_EQ(TalantController::GetTalantValue("TwRerolls"), 0);
  world.RunFor(heroes::TalantItemController::kNotEnoughPointsTime + 0.05);
  EXPECT_FALSE(cell.notEnoughPointsShown());

  store->set_FreePoints(5);
  cell.SetSelected();
  cell.BuyTalant(Talant("TwRerolls"));
  EXPECT_EQ(TalantController::GetTalantValue("TwRerolls"), 2);
  EXPECT_EQ(NetworkPrefs::GetInt("TalantPoints"), 3);
  EXPECT_EQ(bought.count, 2);
  EXPECT_EQ(NetworkPrefs::GetInt("HeroRerollsCount"), 2) << "the perk applied";
  cell.BuyTalant(Talant("TwRerolls"));
  EXPECT_EQ(TalantController::GetTalantValue("TwRerolls"), 2) << "the last level stays";
  EXPECT_EQ(store->FreePoints(), 3);
  EXPECT_EQ(bought.count, 2);
  EXPECT_FALSE(cell.notEnoughPointsShown());
}

TEST_F(TalentsWindow, ACellAboveTheGuildLevelIgnoresItsClick) {
  const engine::Json doc = {{"talants", engine::Json::array({{{"name", "TwHigh"}, {"perk", "ThickSkin"}, {"maxCount", 2}, {"needLevel", 5},
                                                             {"openIcon", "TwHighOpen"}, {"closeIcon", "TwHighClosed"}}})}};
  const core::TalantMap high = core::TalantMap::FromData(engine::DataReader(doc, "talants.json"));
  auto& cell = testing_support::InstantiatePanel<heroes::TalantItemController>("TalantItem");
  cell.Init(high.talants.front());
  store->set_FreePoints(1);
  cell.SetSelected();
  EXPECT_EQ(TalantController::GetTalantValue("TwHigh"), 0);
  EXPECT_EQ(cell.transform().Find("icon")->gameObject().GetComponent<engine::Image>()->sprite(), "TwHighClosed");
}

TEST_F(TalentsWindow, TheBadgeShowsTheStoredPointsAndTheScreenWhatCanBeLearned) {
  auto& viewer = testing_support::InstantiatePanel<heroes::FreeTalantsViewer>("TalentsTabBadges");
  world.RunFor(0.05);
  EXPECT_FALSE(viewer.shown());
  NetworkPrefs::SetInt("TalantPoints", 3);
  store->set_FreePoints(3);
  core::CardsEndLoadEventArgs args;
  core::GlobalEventManager::Get().GetEvent<core::CardsEndLoadEvent>().Publish(&args);
  EXPECT_TRUE(viewer.shown());
  EXPECT_EQ(viewer.transform().Find("counter/text")->gameObject().GetComponent<engine::Text>()->text(), "3");

  auto& window = testing_support::InstantiatePanel<heroes::TalantsPanelController>("TalentsWindow");
  EXPECT_EQ(window.talents().size(), map.talants.size()) << "no talent of this map is a scheme or a tome";
  world.RunFor(0.05);
  EXPECT_FALSE(window.shown()) << "until its tab is chosen";
  window.OnShow();
  EXPECT_TRUE(window.shown());
  // 3 points, 10 levels to learn: 3 can be learned now.
  EXPECT_EQ(window.GetCanBoughtTalentsCount(), 3);
}

// Steps of 0.01 s, so that the reveal's 0.03 s waits fall on frames.
struct TalentReveal : TalentsWindow {
  TalentReveal() : TalentsWindow(0.01f) {}
};

TEST_F(TalentReveal, IconsRollEveryStepForTheSpinThenTheValuesComeAndContinueWaitsForThem) {
  auto& panel = testing_support::InstantiatePanel<hud::RandomPerkPanel>("RandomPerkPanel");
  panel.set_slowCoef(0.0f);
  const auto text = [&](const char* path) { return panel.transform().Find(path)->gameObject().GetComponent<engine::Text>()->text(); };
  const auto active = [&](const char* path) { return panel.transform().Find(path)->gameObject().activeSelf(); };
  struct Case {
    int level;
    bool arrow;
    std::string first, prev, next;
  };
  for (const Case& c : {Case{0, false, "+ 50", "", ""}, Case{2, true, "", "+ 100", "+ 150"}}) {
    SCOPED_TRACE(c.level);
    TalantController::SetTalantValue("TwHealth", c.level);
    core::GlobalEventManager::Get().GetEvent<core::TalentChooseEvent>().Publish(&Talant("TwHealth"));
    EXPECT_TRUE(panel.shown());
    std::vector<float> changes;
    std::string last = panel.talentImage()->sprite();
    const float start = engine::Time::time();
    changes.push_back(0.0f);
    // Up to the last roll before the spin's end, which falls on the 3 s boundary.
    while (engine::Time::time() - start < 2.985f) {
      world.Step();
      if (panel.talentImage()->sprite() != last) {
        last = panel.talentImage()->sprite();
        changes.push_back(engine::Time::time() - start);
      }
      EXPECT_FALSE(panel.continueButton()->interactable());
    }
    ASSERT_EQ(changes.size(), 100u) << "one icon each 0.03 s of the 3 s";
    for (std::size_t i = 1; i < changes.size(); ++i) EXPECT_NEAR(changes[i] - changes[i - 1], 0.03f, 0.001f) << i;
    world.RunFor(0.9);
    EXPECT_EQ(panel.talentImage()->sprite(), "TwHealthOpen");
    EXPECT_FALSE(text("frame/description").empty());
    EXPECT_FALSE(panel.continueButton()->interactable()) << "not before the values";
    EXPECT_FALSE(active("frame/tapToContinue"));
    world.RunFor(0.15);
    EXPECT_TRUE(panel.continueButton()->interactable());
    EXPECT_TRUE(active("frame/tapToContinue"));
    EXPECT_EQ(active("frame/stats/arrow"), c.arrow);
    EXPECT_EQ(text("frame/stats/firstStat"), c.first);
    EXPECT_EQ(text("frame/stats/prevStat"), c.prev);
    EXPECT_EQ(text("frame/stats/nextStat"), c.next);
    panel.Hide();
  }
}

// The shop pays gold for a draw, the reveal shows the level before the draw, and confirming
// applies it; another draw waits for that.
TEST_F(TalentReveal, ADrawnTalentGainsItsLevelOnceTheRevealIsConfirmed) {
  NetworkPrefs::SetLong("Gold", 1200);
  NetworkPrefs::SetInt("AccountLevel", 10);
  auto& window = testing_support::InstantiatePanel<heroes::TalantsPanelController>("TalentsWindow");
  auto& reveal = testing_support::InstantiatePanel<hud::RandomPerkPanel>("RandomPerkPanel");
  auto* shop = window.transform().Find("frame/shop")->gameObject().GetComponent<heroes::TalentsPanel>();
  world.RunFor(0.05);
  TalantController::SetTalantValue("TwCrit", 3);
  ASSERT_TRUE(shop->CanBuyTalent());
  shop->BuyTalent();
  const core::TalantDefinition* drawn = shop->curentTalent();
  ASSERT_NE(drawn, nullptr);
  EXPECT_NE(drawn->name, "TwCrit") << "a full talent is not drawn";
  EXPECT_TRUE(reveal.shown());
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 700);
  EXPECT_EQ(engine::DeviceSettings::GetInt(heroes::TalentsPanel::kCostIndexKey), 1);
  EXPECT_FALSE(shop->CanBuyTalent()) << "the draw waits to be applied";
  EXPECT_EQ(TalantController::GetTalantValue(drawn->name), 0);
  shop->ApplyTalent();
  EXPECT_EQ(TalantController::GetTalantValue(drawn->name), 1);
  EXPECT_FALSE(shop->CanBuyTalent()) << "700 gold is below the second price";
}

}  // namespace
