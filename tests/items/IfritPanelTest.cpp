/*
 * Runs the ifrit's offer window from its opening to the last purchase, and times its opening
 * animation. The fixture loads a saved player, builds the panel and an ifrit, and records what the
 * window publishes: buy clicks, openings and the start of the interaction. Tests drive the window
 * through the event bus, as the ifrit and the purchase would, then let the world run so that
 * animations can finish. The panel keeps the drawn packs for each ifrit, so the order of touches
 * and purchases within a test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/dungeon/npcs/Ifrit.h"
#include "src/dungeon/npcs/IfritEvents.h"
#include "src/items/buy/ItemBuyEvents.h"
#include "src/ui/IfritInteractEvents.h"
#include "src/ui/IfritPanel.h"
#include "src/ui/npc/IfritPanelAnimation.h"
#include "src/ui/npc/IfritSlot.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

// The run screen's ifrit window over the shipped catalogue, for a player in the second world.
struct IfritWindow : ::testing::Test {
  // The store is loaded and the seed set before the panel and the ifrit exist, so both start from
  // the same player and the same random state in each test. By the time this body runs, scope has
  // already made the client's context current.
  IfritWindow() {
    core::GlobalEventManager::Get();
    testing_support::LoadStore("a", {{"TutorialPassed", 1}, {"WorldNumber", 2}});
    engine::Random::InitState(11);
    panel = &testing_support::InstantiatePanel<ui::IfritPanel>("IfritPanel");
    ifrit = &engine::GameObject::Create("Ifrit").AddComponent<dungeon::Ifrit>();
    subs.Add<items::OnBuyItemClickEvent>(this, &IfritWindow::OnBuyClick);
    subs.Add<ui::OnIfritPanelOpenEvent>(this, &IfritWindow::OnOpen);
    subs.Add<ui::OnIfritInteractStartEvent>(this, &IfritWindow::OnStart);
  }
  // Keeps a copy, so the pack can be compared after the event is over.
  void OnBuyClick(const items::OfferItemsPack& pack) { clicked.push_back(pack); }
  void OnOpen() { ++opened; }
  void OnStart() { ++started; }
  // Half a second lets the window finish opening. A test that must see the first frames publishes
  // the event itself instead.
  void Touch(dungeon::Ifrit* touched) {
    core::GlobalEventManager::Get().GetEvent<dungeon::IfritInteractEvent>().Publish(touched);
    world.RunFor(0.5);
  }
  // Gives null for a name the layout lacks, so callers check the slots before using them.
  ui::IfritSlot* Slot(const char* name) const {
    const engine::Transform* at = panel->transform().Find(std::string("Window/Slots/") + name);
    return at ? at->gameObject().GetComponent<ui::IfritSlot>() : nullptr;
  }
  // Announces a finished purchase directly, without the buy window or a payment.
  static void Buy(const items::OfferItemsPack& pack) {
    core::GlobalEventManager::Get().GetEvent<items::OnIfritOfferBuyEvent>().Publish(pack);
  }

  // Members die in reverse order, so the subscriptions go before the context and the world they
  // were made in.
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  ui::IfritPanel* panel = nullptr;
  dungeon::Ifrit* ifrit = nullptr;
  core::Subscriptions subs;
  std::vector<items::OfferItemsPack> clicked;
  int opened = 0;
  int started = 0;
};

TEST_F(IfritWindow, OffersAreKeptPerIfritAndEachPurchaseRemovesOneUntilNothingOpens) {
  core::GlobalEventManager::Get().GetEvent<dungeon::IfritAppearEvent>().Publish(ifrit);
  world.RunFor(0.5);
  ASSERT_TRUE(panel->isOpen());
  ASSERT_NE(panel->chosedPacks(), nullptr);
  // A copy, because each purchase shortens the panel's own list while the test still needs both
  // packs.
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
  // The slot is hidden within the event itself; no frame has run since the purchase.
  EXPECT_FALSE(slot1->gameObject().activeSelf());
  EXPECT_EQ(panel->chosedPacks()->size(), 1u);
  EXPECT_TRUE(panel->isOpen());
  panel->Hide();
  world.RunFor(0.5);
  EXPECT_FALSE(panel->isOpen());

  // Reopened: what is left, in the first slot alone.
  Touch(ifrit);
  ASSERT_TRUE(panel->isOpen());
  // The second pack has moved up into the first slot, since slots are filled from what is left.
  EXPECT_EQ(slot1->GetPack()->item, first[1].item);
  EXPECT_FALSE(slot2->gameObject().activeSelf());
  Buy(first[1]);
  // Nobody calls Hide here: the last purchase closes the window by itself.
  world.RunFor(0.5);
  EXPECT_FALSE(panel->isOpen()) << "no offer left";
  Touch(ifrit);
  EXPECT_FALSE(panel->isOpen()) << "an ifrit bought out opens nothing";

  // Another ifrit draws its own offers.
  dungeon::Ifrit& other = engine::GameObject::Create("Ifrit2").AddComponent<dungeon::Ifrit>();
  // The first ifrit's empty list must not count for this one.
  Touch(&other);
  EXPECT_TRUE(panel->isOpen());
}

// The window pops in body first, then each shown slot, each overshooting and settling at full
// scale; it takes input and tells the bus only once all are in. With one offer left the second
// slot is skipped, so the window is in sooner.
TEST_F(IfritWindow, TheWindowScalesInBodyThenSlotsToFullSizeBeforeItTakesInput) {
  const engine::Transform* body = panel->transform().Find("Window");
  ASSERT_NE(body, nullptr);
  const auto* animation = body->gameObject().GetComponent<ui::IfritPanelAnimation>();
  ASSERT_NE(animation, nullptr);
  const auto* group = panel->gameObject().GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  ui::IfritSlot* slots[] = {Slot("Slot1"), Slot("Slot2")};
  // Takes any component, so the same reading serves both slots.
  const auto scale = [](const engine::Component* part) { return part->transform().localScale().x; };
  // Frames from the opening until the window takes input, with the largest scale each part reached.
  const auto scaleIn = [&](float peaks[3]) {
    int frames = 0;
    for (; !group->interactable() && frames < 600; ++frames) {
      world.Step();
      peaks[0] = std::max(peaks[0], body->localScale().x);
      for (int i = 0; i < 2; ++i) peaks[i + 1] = std::max(peaks[i + 1], scale(slots[i]));
      if (!group->interactable()) EXPECT_EQ(started, 0);
    }
    return frames;
  };
  // The ifrit opens the window by itself once it has appeared.
  ASSERT_TRUE(world.RunUntil([&] { return panel->isOpen(); }, 3));
  EXPECT_FALSE(group->interactable());
  float both[3] = {0, 0, 0};
  const int withTwo = scaleIn(both);
  EXPECT_EQ(started, 1);
  EXPECT_FLOAT_EQ(body->localScale().x, 1.0f);
  for (ui::IfritSlot* slot : slots) EXPECT_FLOAT_EQ(scale(slot), 1.0f);
  for (const float peak : both) EXPECT_NEAR(peak, ui::IfritPanelAnimation::kOvershoot, 0.05f);
  // Three parts come in one after another, the body and two slots, and each adds its own growing
  // time and one settling time. The tolerance is two frames, since the count is in whole frames.
  const float expected = animation->contentTime() + 2 * animation->slotTime() + 3 * ui::IfritPanelAnimation::kSettleTime;
  EXPECT_NEAR(static_cast<float>(withTwo) * world.frameDelta(), expected, 2 * world.frameDelta());

  panel->Hide();
  world.RunFor(0.5);
  ASSERT_FALSE(panel->isOpen());
  // Closing leaves the scale at zero, so the next opening grows from nothing again.
  EXPECT_FLOAT_EQ(body->localScale().x, 0.0f);
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);

  // Touched again with one offer left.
  Buy((*panel->chosedPacks())[0]);
  started = 0;
  // Published without running the world: Touch would let half a second pass, and the checks for
  // zero scale and the frame count need the very first frame.
  core::GlobalEventManager::Get().GetEvent<dungeon::IfritInteractEvent>().Publish(ifrit);
  ASSERT_TRUE(panel->isOpen());
  EXPECT_FLOAT_EQ(body->localScale().x, 0.0f);
  EXPECT_FLOAT_EQ(scale(slots[0]), 0.0f);
  float one[3] = {0, 0, 0};
  const int withOne = scaleIn(one);
  EXPECT_FALSE(slots[1]->gameObject().activeSelf());
  // One slot less saves exactly one growing and one settling time; the body's share cancels out in
  // the difference.
  EXPECT_NEAR(static_cast<float>(withTwo - withOne) * world.frameDelta(),
              animation->slotTime() + ui::IfritPanelAnimation::kSettleTime, 2 * world.frameDelta());
  EXPECT_FLOAT_EQ(body->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(scale(slots[0]), 1.0f);
  EXPECT_EQ(started, 1);
}

}  // namespace
