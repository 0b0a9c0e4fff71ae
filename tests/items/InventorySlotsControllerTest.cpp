/*
 * Checks the bar of inventory slots on the run screen: what its slots show, and which taps, keys
 * and events they answer. Item changes reach the bar as events, and its answers come back as
 * events that the fixture records in clicks and selecting. Whole lists are compared at the end, so
 * an extra or missing event fails a test as surely as a wrong one. Slots are numbered from 0 in
 * code but from 1 in action and object names.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "src/core/data/ItemInfo.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/hud/HUDManager.h"
#include "src/hud/HotKeyController.h"
#include "src/items/InventoryEvents.h"
#include "src/items/InventorySlotsController.h"
#include "src/items/UIItemSlot.h"
#include "src/settings/options/ZiviRedirExtension.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using items::InventorySlotsController;

// Subscribes before any test acts, so the recorded lists hold each click and each selection change
// from the start.
struct SlotBar : ::testing::Test {
  SlotBar() {
    bar = &testing_support::InstantiatePanel<InventorySlotsController>("SlotBar");
    subs.Add<core::ItemSlotClickEvent>(this, &SlotBar::Clicked);
    subs.Add<core::InventoryEvent>(this, &SlotBar::Selecting);
    potion.Icon = "HealPotion";
  }
  // Copies the two numbers out, as the arguments belong to the publisher and end with the event.
  void Clicked(core::ItemSlotClickEventArgs* args) { clicks.push_back({args->slotId, static_cast<int>(args->actionOnSlot)}); }
  void Selecting(const bool& on) { selecting.push_back(on); }
  // A null info empties the slot. The arguments live on this stack frame, so a listener may read
  // them only during Publish; the item itself must outlive its stay in the slot.
  static void Change(const core::ItemInfo* info, int slot) {
    core::ItemSlotChangedEventArgs args{info, slot};
    core::GlobalEventManager::Get().GetEvent<core::ItemSlotChangedEvent>().Publish(&args);
  }
  // Button 0 uses the item and button 1 sells it; the recorded action carries the same number.
  void Tap(int slot, int button) {
    engine::PointerEventData data;
    data.button = button;
    bar->itemSlot(slot)->OnPointerClick(data);
  }

  // The defaulted comparison lets a test compare the whole list of clicks at once.
  struct Click {
    int slot;
    int action;
    bool operator==(const Click&) const = default;
  };
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  InventorySlotsController* bar = nullptr;
  core::Subscriptions subs;
  core::ItemInfo potion;
  std::vector<Click> clicks;
  std::vector<bool> selecting;
};

TEST_F(SlotBar, ATapUsesAndARightClickSellsOncePerClickWhileTheSlotHoldsAnItem) {
  ASSERT_EQ(bar->slotCount(), 6);
  Change(&potion, 2);
  EXPECT_TRUE(bar->itemSlot(2)->isAssigned());
  EXPECT_EQ(bar->itemSlot(2)->icon()->sprite(), "HealPotion");
  Tap(2, 0);
  Change(nullptr, 2);
  Tap(2, 0);  // empty: nothing to use
  Change(&potion, 2);
  Tap(2, 0);
  Tap(2, 1);
  // Four taps but three clicks: the second tap met an empty slot. Refilling the slot made it
  // usable again.
  EXPECT_EQ(clicks, (std::vector<Click>{{2, 0}, {2, 0}, {2, 1}}));
}

// Its key uses a slot's item as a tap does; not an empty slot's, nor while a HUD window is open.
TEST_F(SlotBar, ASlotsKeyUsesItsItem) {
  auto& hud = testing_support::InstantiatePanel<hud::HUDManager>("HudScreen");
  engine::InputActions::Get().AddAction("InventorySlot4", engine::KeyCode::Alpha4);
  engine::InputActions::Get().AddAction("InventorySlot5", engine::KeyCode::Alpha5);
  // Two steps with the key down show that holding it does not repeat the use. The step after the
  // release lets the bar see the key up, so the next press counts as new.
  const auto press = [&](engine::KeyCode key) {
    engine::InputState::Get().PressKey(key);
    world.Step();
    world.Step();  // held: no second use
    engine::InputState::Get().ReleaseKey(key);
    world.Step();
  };
  // Slot 3 answers to InventorySlot4; slot 4, behind InventorySlot5, stays empty.
  Change(&potion, 3);
  press(engine::KeyCode::Alpha4);
  press(engine::KeyCode::Alpha5);
  hud.set_windowsOpenCount(1);
  press(engine::KeyCode::Alpha4);
  hud.set_windowsOpenCount(0);
  press(engine::KeyCode::Alpha4);
  // Only the first and the last of the four presses count: the second hits the empty slot, the
  // third comes while a window is open.
  EXPECT_EQ(clicks, (std::vector<Click>{{3, 0}, {3, 0}}));
}

TEST_F(SlotBar, ASlotBeyondTheBarIsIgnored) {
  // With six slots the valid numbers are 0 to 5, so these are the nearest ones outside on either
  // side.
  Change(&potion, 6);
  Change(&potion, -1);
  for (int i = 0; i < bar->slotCount(); ++i) EXPECT_FALSE(bar->itemSlot(i)->isAssigned()) << i;
}

TEST_F(SlotBar, ABindingRelabelsItsSlotAndAGlyphKeyShowsItsPicture) {
  // The event is shared by all actions, so each key label has to pick out its own action by name.
  settings::ZiviRedirExtension::Publish("InventorySlot4", engine::KeyCode::R);
  settings::ZiviRedirExtension::Publish("MainSpell", engine::KeyCode::Q);
  hud::HotKeyController* fourth = bar->hotKey(3);
  EXPECT_EQ(fourth->hotKeyText()->text(), "R");
  EXPECT_TRUE(fourth->hotKeyText()->gameObject().activeSelf());
  EXPECT_NE(bar->hotKey(0)->hotKeyText()->text(), "Q") << "a spell's key is not the bar's";

  // Text and picture take turns: a key with a glyph hides the text that R had shown.
  settings::ZiviRedirExtension::Publish("InventorySlot4", engine::KeyCode::Mouse0);
  EXPECT_FALSE(fourth->hotKeyText()->gameObject().activeSelf());
  EXPECT_TRUE(fourth->hotKeyImage()->gameObject().activeSelf());
  EXPECT_EQ(fourth->hotKeyImage()->sprite(), "MouseLeftGlyph");
}

TEST_F(SlotBar, TheSellWindowEndsTheGamepadSelection) {
  bar->SelectSlot(1);
  const engine::GameObject& highlight = bar->transform().Find("Slots/Slot2/Highlight")->gameObject();
  ASSERT_TRUE(highlight.activeSelf());
  core::GlobalEventManager::Get().GetEvent<core::SellItemWindowChangeStateEvent>().Publish(true);
  // Exactly one event, and it says false: selecting the slot published nothing by itself.
  EXPECT_EQ(selecting, std::vector<bool>{false});
  EXPECT_FALSE(bar->IsSelectingMode());
  EXPECT_FALSE(highlight.activeSelf());
}

}  // namespace
