#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/dungeon/npcs/Ifrit.h"
#include "src/dungeon/npcs/IfritEvents.h"
#include "src/items/buy/ItemBuyEvents.h"
#include "src/ui/IfritInteractEvents.h"
#include "src/ui/IfritPanel.h"
#include "src/ui/npc/IfritSlot.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

// The run screen's ifrit window over the shipped catalogue, for a player in the second world.
struct IfritWindow : ::testing::Test {
  IfritWindow() {
    core::GlobalEventManager::Get();
    testing_support::LoadStore("a", {{"TutorialPassed", 1}, {"WorldNumber", 2}});
    engine::Random::InitState(11);
    panel = &testing_support::InstantiatePanel<ui::IfritPanel>("IfritPanel");
    ifrit = &engine::GameObject::Create("Ifrit").AddComponent<dungeon::Ifrit>();
    subs.Add<items::OnBuyItemClickEvent>(this, &IfritWindow::OnBuyClick);
    subs.Add<ui::OnIfritPanelOpenEvent>(this, &IfritWindow::OnOpen);
  }
  void OnBuyClick(const items::OfferItemsPack& pack) { clicked.push_back(pack); }
  void OnOpen() { ++opened; }
  void Touch(dungeon::Ifrit* touched) {
    core::GlobalEventManager::Get().GetEvent<dungeon::IfritInteractEvent>().Publish(touched);
    world.RunFor(0.5);
  }
  ui::IfritSlot* Slot(const char* name) const {
    const engine::Transform* at = panel->transform().Find(std::string("Window/Slots/") + name);
    return at ? at->gameObject().GetComponent<ui::IfritSlot>() : nullptr;
  }
  static void Buy(const items::OfferItemsPack& pack) {
    core::GlobalEventManager::Get().GetEvent<items::OnIfritOfferBuyEvent>().Publish(pack);
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  ui::IfritPanel* panel = nullptr;
  dungeon::Ifrit* ifrit = nullptr;
  core::Subscriptions subs;
  std::vector<items::OfferItemsPack> clicked;
  int opened = 0;
};

TEST_F(IfritWindow, OffersAreKeptPerIfritAndEachPurchaseRemovesOneUntilNothingOpens) {
  core::GlobalEventManager::Get().GetEvent<dungeon::IfritAppearEvent>().Publish(ifrit);
  world.RunFor(0.5);
  ASSERT_TRUE(panel->isOpen());
  ASSERT_NE(panel->chosedPacks(), nullptr);
  const std::vector<items::OfferItemsPack> first = *panel->chosedPacks();
  ASSERT_EQ(first.size(), 2u) << "the shipped catalogue has commons, rares and epics to draw";
  ui::IfritSlot* slot1 = Slot("Slot1");
  ui::IfritSlot* slot2 = Slot("Slot2");
  ASSERT_TRUE(slot1 && slot2);
  EXPECT_TRUE(slot1->gameObject().activeSelf());
  EXPECT_TRUE(slot2->gameObject().activeSelf());
  EXPECT_EQ(slot1->GetPack()->item, first[0].item);

  // A touch while open changes nothing.
  Touch(ifrit);
  EXPECT_EQ(opened, 1);

  // An item offer goes to the buy window.
  if (!first[0].isADSReward) {
    const engine::Transform* buy = slot1->transform().Find("BuyButton");
    ASSERT_NE(buy, nullptr);
    buy->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0].item, first[0].item);
  }
  Buy(first[0]);
  EXPECT_FALSE(slot1->gameObject().activeSelf());
  EXPECT_EQ(panel->chosedPacks()->size(), 1u);
  EXPECT_TRUE(panel->isOpen());
  panel->Hide();
  world.RunFor(0.5);
  EXPECT_FALSE(panel->isOpen());

  // Reopened: what is left, in the first slot alone.
  Touch(ifrit);
  ASSERT_TRUE(panel->isOpen());
  EXPECT_EQ(slot1->GetPack()->item, first[1].item);
  EXPECT_FALSE(slot2->gameObject().activeSelf());
  Buy(first[1]);
  world.RunFor(0.5);
  EXPECT_FALSE(panel->isOpen()) << "no offer left";
  Touch(ifrit);
  EXPECT_FALSE(panel->isOpen()) << "an ifrit bought out opens nothing";

  // Another ifrit draws its own offers.
  dungeon::Ifrit& other = engine::GameObject::Create("Ifrit2").AddComponent<dungeon::Ifrit>();
  Touch(&other);
  EXPECT_TRUE(panel->isOpen());
}

}  // namespace
