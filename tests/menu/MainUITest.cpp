/*
 * Checks how the hub screen's two layers, the hud and the hero choice, fade and take input. Each
 * test gets a fresh world and panel from the fixture, drives the panel through Hide, Show,
 * TogglePanel or a published event, then runs the clock and reads alpha and input flags from the
 * canvas groups. Fades advance as the world runs, so the checks sit at fractions of
 * kDefaultFadeTime.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/objects/TraderEvents.h"
#include "src/items/SelectHeroEvents.h"
#include "src/ui/MainUI.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

struct MainUIFixture : ::testing::Test {
  MainUIFixture() : ui(testing_support::InstantiatePanel<ui::MainUI>("HubScreen")) { world.Step(); }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  // Bound in the constructor once world and scope exist, since the panel is built in the current
  // client. The two layers below are read from it, so the order of these members matters.
  ui::MainUI& ui;
  engine::CanvasGroup& hud = *ui.hudLayer();
  engine::CanvasGroup& choice = *ui.heroChoiceLayer();
};

TEST_F(MainUIFixture, HideThenShowJumpsToTheFarEndAndFadesBackInOverTheFadeTime) {
  ui.Hide();
  EXPECT_FALSE(hud.interactable());
  EXPECT_FALSE(hud.blocksRaycasts());
  world.RunFor(ui::MainUI::kDefaultFadeTime / 2);
  EXPECT_GT(hud.alpha(), 0.1f);
  EXPECT_LT(hud.alpha(), 0.9f);
  ui.Show();
  EXPECT_EQ(hud.alpha(), 0) << "a cut fade restarts from the far end";
  EXPECT_EQ(choice.alpha(), 0);
  EXPECT_TRUE(hud.interactable());
  EXPECT_TRUE(hud.blocksRaycasts());
  world.RunFor(ui::MainUI::kDefaultFadeTime / 2);
  EXPECT_GT(hud.alpha(), 0.2f);
  EXPECT_LT(hud.alpha(), 0.8f);
  world.RunFor(ui::MainUI::kDefaultFadeTime);
  EXPECT_EQ(hud.alpha(), 1);
  EXPECT_EQ(choice.alpha(), 1);

  // an ended fade leaves nothing to cut: the next fade starts where the layer is
  ui.Hide();
  EXPECT_EQ(hud.alpha(), 1);
  world.RunFor(ui::MainUI::kDefaultFadeTime * 2);
  EXPECT_EQ(hud.alpha(), 0);
}

TEST_F(MainUIFixture, WhileTheHeroChoiceIsUpOnlyItsLayerComesBack) {
  ui.Hide();
  world.RunFor(ui::MainUI::kDefaultFadeTime * 2);
  core::GlobalEventManager::Get().GetEvent<core::ChoseHeroWindowActivityEvent>().Publish(true);
  ui.Show();
  world.RunFor(ui::MainUI::kDefaultFadeTime * 2);
  EXPECT_EQ(choice.alpha(), 1);
  EXPECT_TRUE(choice.interactable());
  EXPECT_EQ(hud.alpha(), 0);
  EXPECT_FALSE(hud.interactable());
  // The end of the hero choice is enough to bring the hud back: no second Show is called.
  core::GlobalEventManager::Get().GetEvent<core::ChoseHeroWindowActivityEvent>().Publish(false);
  world.RunFor(ui::MainUI::kDefaultFadeTime * 2);
  EXPECT_EQ(hud.alpha(), 1);
  EXPECT_TRUE(hud.interactable());
}

TEST_F(MainUIFixture, AZeroDurationTogglePlacesTheTargetOnTheFirstFrameAndLeavesInputAlone) {
  ui.TogglePanel(1, 0, 0);
  EXPECT_EQ(hud.alpha(), 1) << "not before the next frame";
  world.Step();
  EXPECT_EQ(hud.alpha(), 0);
  EXPECT_TRUE(hud.interactable());
  ui.TogglePanel(1, 1, 0.5f);
  world.RunFor(0.25);
  // Only 0.25 s of the 0.5 s fade has run, so this call cuts it: alpha drops to 0 and the 0.6 s
  // below cover the whole new fade up to 0.5.
  ui.TogglePanel(1, 0.5f, 0.5f);
  EXPECT_EQ(hud.alpha(), 0) << "cut towards a visible target: from 0";
  world.RunFor(0.6);
  EXPECT_FLOAT_EQ(hud.alpha(), 0.5f);
}

TEST_F(MainUIFixture, TheInventoryEscapesTheLayersWhileTheShopIsOpenAndRejoinsAfterTheFadeTime) {
  auto& inventory = engine::GameObject::Create<engine::RectTransform>("Inventory", &hud.transform()).AddComponent<engine::CanvasGroup>();
  ui.set_inventoryPanel(&inventory);
  auto& shop = core::GlobalEventManager::Get().GetEvent<core::ShopActiveEvent>();
  shop.Publish(true);
  EXPECT_TRUE(inventory.ignoreParentGroups());
  shop.Publish(false);
  world.RunFor(ui::MainUI::kDefaultFadeTime / 2);
  EXPECT_TRUE(inventory.ignoreParentGroups());
  // opened again meanwhile: the pending restore is dropped
  shop.Publish(true);
  // The dropped restore was due half a fade time after the reopening, so a full fade time runs
  // past it.
  world.RunFor(ui::MainUI::kDefaultFadeTime);
  EXPECT_TRUE(inventory.ignoreParentGroups());
  shop.Publish(false);
  world.RunFor(ui::MainUI::kDefaultFadeTime + 0.05);
  EXPECT_FALSE(inventory.ignoreParentGroups());
}

}  // namespace
