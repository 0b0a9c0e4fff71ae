#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layouts.h"
#include "realtime/RealtimeClient.h"
#include "services/AdsMediationSdk.h"
#include "src/backend/services/ADSController.h"
#include "src/backend/services/AdsEvents.h"
#include "src/backend/services/AppLovinManager.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/Item.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/items/ItemsController.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/chests/LevelChestEvents.h"
#include "src/shop/chests/LevelChestPanel.h"
#include "src/shop/chests/LevelChestPanelSlot.h"
#include "engine/Random.h"
#include "src/core/data/ItemsMap.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestItems.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;
using Sdk = services::AdsMediationSdk;

constexpr int kChestHeroHp = 100;
// The panel's pop, then its fade; both well under this.
constexpr double kPanelTurn = 1.0;

// One player's hero in an offline run with the advertisement front, its owned items and the
// level chest panel; a level chest stands in by publishing its interaction.
struct LevelChest : ::testing::Test {
  explicit LevelChest(int openings = 0) {
    testing_support::LoadStore("a", {{"TutorialPassed", 1}, {"LevelChestsOpeningCount", openings}});
    run::GameModeController::set_gameMode(run::GameModeType::adventure);
    realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
    client.set_offlineMode(true);
    client.CreateRoom("offline");
    engine::TemplateRegistry::Get().Register("Hero", [](engine::GameObject& go) {
      go.set_tag("Player");
      go.AddComponent<player::PlayerParams>();
      go.AddComponent<player::PlayerPerks>();
      go.AddComponent<player::PlayerHealth>();
    });
    engine::GameObject& ads = engine::GameObject::Create("Ads");
    ads.AddComponent<backend::AppLovinManager>();
    ads.AddComponent<backend::ADSController>();
    core::GlobalEventManager::Get().GetEvent<backend::OnPrivacyPolicyAcceptEvent>().Publish(true);
    engine::GameObject::Create("ItemsController").AddComponent<items::ItemsController>();
    panel = &testing_support::InstantiatePanel<shop::LevelChestPanel>("LevelChestPanel");
    hero = run::GameManager::Get().CreatePlayer("Hero", "model", kChestHeroHp, 10, "hero");
    subs.Add<shop::OnLevelChestCollectEvent>(this, &LevelChest::OnCollect);
    world.RunFor(1.5);
  }
  void OnCollect(const int& point) { collected.push_back(point); }

  void Open(int point) {
    core::GlobalEventManager::Get().GetEvent<shop::OnLevelChestInteractEvent>().Publish(point);
    world.RunFor(kPanelTurn);
  }
  void Press(const char* path) {
    engine::Layouts::Find(&panel->gameObject(), path)->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  }
  player::PlayerHealth& Health() { return *hero->GetComponent<player::PlayerHealth>(); }
  int Hit() {
    const int before = Health().health();
    Health().Damage(10, -1, nullptr, engine::Vector3(0), false, false, nullptr);
    return before - Health().health();
  }
  int Owned(const core::Item& item) {
    int n = 0;
    for (const auto& data : items::ItemsController::Get()->GetAllItemsData()) n += data->itemConfig == &item ? 1 : 0;
    return n;
  }
  shop::LevelChestPanelSlot& slot() { return *panel->slot(); }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  shop::LevelChestPanel* panel = nullptr;
  engine::GameObject* hero = nullptr;
  std::vector<int> collected;
  core::Subscriptions subs;
};

// An account's first level chest: a rare chest-type item other than ID 4, the key written at the
// draw; the hero is spared while the panel shows and hit again once it has gone.
TEST_F(LevelChest, TheFirstChestGivesARareChestItemAndTheHeroIsSparedWhileItShows) {
  EXPECT_GT(Hit(), 0);
  Open(3);
  ASSERT_TRUE(panel->isOpen());
  EXPECT_TRUE(panel->up());
  const core::Item* item = slot().item();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->itemQuality, core::ItemQuality::rare);
  EXPECT_EQ(item->itemType, core::ItemType::chest);
  EXPECT_NE(item->ID, 4);
  EXPECT_EQ(NetworkPrefs::GetInt("LevelChestsOpeningCount"), 1);
  EXPECT_EQ(slot().countText(), "X1");
  EXPECT_EQ(Hit(), 0);

  const int before = Owned(*item);
  Press("animation/content/slot/getButton");
  EXPECT_EQ(collected, std::vector<int>{3});
  EXPECT_EQ(Owned(*item), before + 1);
  world.RunFor(shop::LevelChestPanel::kHideDelay + kPanelTurn);
  EXPECT_FALSE(panel->isOpen());
  // Like every dialog's, the chest's hold ends with 3 s of immortality.
  EXPECT_EQ(Hit(), 0);
  world.RunFor(3.5);
  EXPECT_GT(Hit(), 0);
}

TEST_F(LevelChest, AChestClosedUntakenKeepsItsDrawForTheSamePoint) {
  Open(5);
  const core::Item* first = slot().item();
  Press("animation/content/closeButton");
  world.RunFor(kPanelTurn);
  ASSERT_FALSE(panel->isOpen());
  EXPECT_TRUE(collected.empty());
  Open(5);
  EXPECT_EQ(slot().item(), first);
  EXPECT_EQ(slot().count(), 1);
}

TEST_F(LevelChest, ADeadHeroOpensNoPanel) {
  Health().PureDamage(kChestHeroHp * 10, -1, nullptr, engine::Vector3(0), false);
  Open(1);
  EXPECT_FALSE(panel->isOpen());
}

// After the first chest the draw's r picks the quality: up to 0.02 epic, up to 0.1 rare.
struct LevelChestLater : LevelChest {
  LevelChestLater() : LevelChest(1) {}
};

TEST_F(LevelChestLater, TheDrawsQualityFollowsItsBoundsInclusive) {
  const std::pair<float, core::ItemQuality> cases[] = {{0.0f, core::ItemQuality::epic},
                                                       {0.02f, core::ItemQuality::epic},
                                                       {0.021f, core::ItemQuality::rare},
                                                       {0.1f, core::ItemQuality::rare},
                                                       {0.5f, core::ItemQuality::common}};
  for (const auto& [r, quality] : cases) {
    const auto [item, count] = panel->GenerateReward(r);
    ASSERT_NE(item, nullptr) << r;
    EXPECT_EQ(item->itemQuality, quality) << r;
    EXPECT_EQ(count, 1);
  }
}

// A quality without a candidate among the unlocked items leaves the chest with nothing to take:
// logged, no panel, the chest left in the level.
TEST_F(LevelChestLater, AQualityWithoutACandidateOpensNoPanel) {
  const core::ItemsMap noEpic({testing_support::MakeItem(1, core::ItemQuality::common)});
  panel->set_itemsMap(&noEpic);
  testing_support::LogLines log;
  engine::Random::InitState(3);
  EXPECT_EQ(panel->GenerateReward(0.01f).first, nullptr);
  EXPECT_TRUE(log.Has("no unlocked item"));
  // r is the shared generator's here: every draw of this catalogue but a common one finds nothing.
  for (int i = 0; i < 20 && !panel->isOpen(); ++i) Open(9);
  ASSERT_TRUE(panel->isOpen());
  EXPECT_EQ(slot().item()->ID, 1);
  EXPECT_TRUE(collected.empty());
}

// The double button: only a watched advertisement doubles the item, which is then taken at once;
// a skipped one gives the buttons back and grants nothing.
TEST_F(LevelChestLater, AWatchedAdvertisementDoublesTheItemAndTakesIt) {
  const struct {
    Sdk::ShowOutcome outcome;
    int count;
    bool taken;
  } cases[] = {{Sdk::ShowOutcome::Skip, 1, false}, {Sdk::ShowOutcome::Finish, 2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    Sdk::Get().SetShowOutcome(c.outcome);
    collected.clear();
    Open(7);
    ASSERT_TRUE(panel->isOpen());
    const core::Item* item = slot().item();
    const int before = Owned(*item);
    Press("animation/content/slot/getX2Button");
    world.RunFor(2.0);
    EXPECT_EQ(slot().count(), c.count);
    EXPECT_EQ(slot().countText(), "X" + std::to_string(c.count));
    EXPECT_EQ(Owned(*item), before + (c.taken ? c.count : 0));
    EXPECT_EQ(collected, c.taken ? std::vector<int>{7} : std::vector<int>{});
    if (!c.taken) {
      EXPECT_TRUE(slot().buttonsInteractable());
      Press("animation/content/closeButton");
    }
    world.RunFor(shop::LevelChestPanel::kHideDelay + kPanelTurn);
    EXPECT_FALSE(panel->isOpen());
  }
}

}  // namespace
