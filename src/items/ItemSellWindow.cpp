/*
 * Asks the player to confirm the sale of one in-run item. SetParams remembers the slot and fills
 * in the texts, Show opens the window, and either button ends in Hide. Show raises the HUD's
 * window count, blocks inventory use and publishes the open state, and Hide undoes each of these,
 * so the two must stay in step.
 */
#include "src/items/ItemSellWindow.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/ItemInfo.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/HUDManager.h"
#include "src/items/InventoryController.h"
#include "src/items/InventoryEvents.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"

namespace items {

void ItemSellWindow::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Frame/ItemImage", &ItemSellWindow::itemImage_);
  t.Widget("Frame/DescriptionStart", &ItemSellWindow::descriptionTextStart_);
  t.Widget("Frame/DescriptionEnd", &ItemSellWindow::descriptionTextEnd_);
  t.Widget("Frame/ApplyButton/GamepadTooltip", &ItemSellWindow::applyBtnGamepadTooltip_);
  t.Widget("Frame/CancelButton/GamepadTooltip", &ItemSellWindow::cancelbtnGamepadTooltip_);
  t.Click("Frame/ApplyButton", &ItemSellWindow::OnApplySell);
  t.Click("Frame/CancelButton", &ItemSellWindow::OnCancelSell);
}

ItemSellWindow* ItemSellWindow::Get() { return engine::Singleton<ItemSellWindow>::Get(); }

void ItemSellWindow::Awake() {
  canvasGroup_ = GetComponent<engine::CanvasGroup>();
  // Hidden by its layout: its dimmer must not take the HUD's touches.
  if (engine::CanvasGroup* group = canvasGroup_.get(); group && group->alpha() == 0) {
    group->set_interactable(false);
    group->set_blocksRaycasts(false);
  }
}

void ItemSellWindow::SetParams(const core::ItemInfo& info, int slotID) {
  slotID_ = slotID;
  if (engine::Image* image = itemImage_.get()) image->set_sprite(info.Icon);
  const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  const auto* perks = director ? player::PlayerPerks::GetPlayerPerks(director->GetCurrentPlayer()) : nullptr;
  // Without a game manager or perks the share is 0, and the window offers 0 gold.
  const float share = perks ? perks->GetPerkValue(player::PerkType::sell_item) : 0;
  // The cast drops the fraction: a share of 0.5 on a price of 75 gives 37.5, shown as 37.
  // InventoryController::OnApplySell is described as truncating too, so a change of rounding here
  // would make the offer differ from the payout.
  const int gold = static_cast<int>(share * static_cast<float>(info.price));
  if (engine::Text* start = descriptionTextStart_.get()) start->set_text(engine::Localization::Translate("tkSell"));
  if (engine::Text* end = descriptionTextEnd_.get()) {
    end->set_text(engine::Localization::Translate("tkFor") + "<color=#D49A2DFF><b>  o </b>" + std::to_string(gold) + "</color>");
  }
}

void ItemSellWindow::Show() {
  if (engine::CanvasGroup* group = canvasGroup_.get()) {
    group->set_alpha(1);
    group->set_interactable(true);
    group->set_blocksRaycasts(true);
  }
  isOpen_ = true;
  // A count above zero also stops the slot keys, since InventorySlotsController::Update returns
  // early then.
  if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) hud->set_windowsOpenCount(hud->windowsOpenCount() + 1);
  if (InventoryController* inventory = InventoryController::Get()) inventory->set_canUseInventory(false);
  core::GlobalEventManager::Get().GetEvent<core::SellItemWindowChangeStateEvent>().Publish(true);
}

void ItemSellWindow::Hide() {
  if (engine::CanvasGroup* group = canvasGroup_.get()) {
    group->set_alpha(0);
    group->set_interactable(false);
    group->set_blocksRaycasts(false);
  }
  // A window closed twice must not close another's count.
  hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get();
  if (hud && isOpen_) hud->RemoveOpenWindow();
  for (engine::GameObject* hint : {applyBtnGamepadTooltip_.get(), cancelbtnGamepadTooltip_.get()}) {
    if (hint) hint->SetActive(false);
  }
  // Cleared only after the count check above, which needs the old value.
  isOpen_ = false;
  if (InventoryController* inventory = InventoryController::Get()) inventory->set_canUseInventory(true);
  core::GlobalEventManager::Get().GetEvent<core::SellItemWindowChangeStateEvent>().Publish(false);
}

void ItemSellWindow::OnApplySell() {
  // The callback is moved out and the member cleared before the call, so one confirmation runs it
  // at most once even if it leads back into this window. The explicit null is needed because a
  // moved-from std::function has an unspecified state. Hide comes last, so inventory use is still
  // blocked while the callback runs.
  std::function<void(int)> apply = std::move(onApplySell_);
  onApplySell_ = nullptr;
  if (apply) apply(slotID_);
  Hide();
}

void ItemSellWindow::OnCancelSell() {
  // Dropped so that a later press of the apply button cannot run the cancelled sale.
  onApplySell_ = nullptr;
  Hide();
}

}  // namespace items
