/*
 * Runs the buy button of one product entry, from lighting it up to handing over what was bought.
 * ActivateButton finds the entry on the same object and hooks the click and the window's pad, so
 * it has to run before the other methods have anything to work on. A click is turned away when the
 * entry is sold or the inventory is full; otherwise it goes by theft, hypnosis or gold. Success on
 * each of these ways ends in Grant, which marks the entry sold and has the window refresh its
 * buttons.
 */
#include "src/dungeon/traders/PurchaseController.h"

#include <any>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/audio/AudioManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClickSource.h"
#include "engine/ui/Listen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/core/data/GameEffect.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/objects/TraderEvents.h"
#include "src/dungeon/traders/ProductInfoController.h"
#include "src/dungeon/traders/TraderController.h"
#include "src/dungeon/traders/TraderPanelController.h"
#include "src/hud/HUDManager.h"
#include "src/items/InventoryController.h"
#include "src/items/usable/ItemController.h"
#include "src/items/usable/StealFromTraderItemController.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/dungeon/traders/TraderHint.h"
#include "src/shop/GoldController.h"
#include "src/shop/ShopSlotSelect.h"
#include "src/ui/gamepad/JoystickSelectUIButtonController.h"

namespace dungeon {

namespace {
engine::GameObject* LocalHero() { return run::GameManager::Get().GetCurrentPlayer(); }

shop::GoldController* HeroWallet() {
  engine::GameObject* hero = LocalHero();
  return hero ? hero->GetComponent<shop::GoldController>() : nullptr;
}

}  // namespace

// Without a hero or a wallet this reads 0, so an entry priced above 0 shows as too expensive.
int PurchaseController::HeroGold() const {
  const shop::GoldController* gold = HeroWallet();
  return gold ? gold->goldval() : 0;
}

void PurchaseController::ActivateButton() {
  info_ = GetComponent<ProductInfoController>();
  ProductInfoController* info = info_.get();
  if (!info) return;
  if (engine::Button* button = info->purchaseButton.get()) {
    // A ClickSource on the button's object takes precedence over the button's own click event.
    auto* source = button->gameObject().GetComponent<engine::ClickSource>();
    engine::Listen(source ? source->onClick() : button->onClick(), this, &PurchaseController::ButtonPressed);
  }
  if (info->hower) info->hower->SetActive(false);
  if (info->inventoryFullTooltip) info->inventoryFullTooltip->SetActive(false);
  // The label's own colour is kept before UpdateButton below can turn it red, so that it can be
  // put back once the hero has the gold.
  if (info->priceText) prcTextCol_ = info->priceText->color();
  const TraderPanelController* window = TraderPanelController::Get();
  // A set pad_ stops a second call from subscribing again and overwriting the handler ids that
  // OnDestroy needs.
  if (ui::JoystickSelectUIButtonController* pad = window ? window->gamepadController() : nullptr; pad && !pad_) {
    pad_ = pad;
    padSelectHandler_ = pad->onSelect().Subscribe([this](engine::RectTransform& selected) { OnButtonSelect(selected); });
    padDeselectHandler_ = pad->onDeselectAll().Subscribe([this] { OnButtonDeselect(); });
  }
  UpdateButton();
}

// Both handlers capture this, so they have to leave the pad before the component goes away.
void PurchaseController::OnDestroy() {
  if (ui::JoystickSelectUIButtonController* pad = pad_.get()) {
    pad->onSelect().Unsubscribe(padSelectHandler_);
    pad->onDeselectAll().Unsubscribe(padDeselectHandler_);
  }
  pad_ = nullptr;
}

// The match is by the address of the button's transform. A move to another button counts as
// leaving this one.
void PurchaseController::OnButtonSelect(engine::RectTransform& selected) {
  const ProductInfoController* info = info_.get();
  const bool mine = info && info->purchaseButton && &info->purchaseButton->rectTransform() == &selected;
  if (mine) {
    padSelected_ = true;
    SelectSlot(true);
  } else {
    OnButtonDeselect();
  }
}

// The flag keeps the pad's moves among other entries from touching this one's look, which the
// mouse may have lit.
void PurchaseController::OnButtonDeselect() {
  if (!padSelected_) return;
  padSelected_ = false;
  DeselectSlot(true);
}

void PurchaseController::UpdateButton() {
  ProductInfoController* info = info_.get();
  if (!info || !info->priceText) return;
  engine::Text& label = *info->priceText;
  label.set_text(std::to_string(info->price));
  // A sold entry keeps its grey. With 50 gold, a price of 80 turns red, while a price of 50 keeps
  // the normal colour.
  if (!info->wasBuy) label.set_color(HeroGold() < info->price ? kTooExpensive : prcTextCol_);
  // Neither hypnosis nor theft takes gold, so the price is left blank for both.
  if (info->traderController && info->traderController->IsHypnose()) {
    label.set_text("");
    label.set_color(prcTextCol_);
  }
  if (const TraderPanelController* window = TraderPanelController::Get(); window && window->IsStealing()) label.set_text("");
}

void PurchaseController::OnPointerEnter(engine::PointerEventData&) { SelectSlot(false); }
void PurchaseController::OnPointerExit(engine::PointerEventData&) { DeselectSlot(false); }

// The pad works on the frame and the mouse on the highlight. A sold entry lights just that part,
// and one the hero can't pay for adds the coin.
void PurchaseController::SelectSlot(bool isGamepad) {
  ProductInfoController* info = info_.get();
  shop::ShopSlotSelect* select = info ? info->shopSlotSelect.get() : nullptr;
  if (!select) return;
  if (info->wasBuy) {
    if (isGamepad) select->EnableFrame();
    else select->EnableHighlight();
  } else if (HeroGold() >= info->price) {
    select->Enable(isGamepad);
  } else if (isGamepad) {
    select->EnableFrameAndCoin();
  } else {
    select->EnableHighlightAndCoin();
  }
}

// The case is worked out afresh from wasBuy and the gold of the moment, not remembered from
// SelectSlot. An entry bought while selected therefore leaves through the sold branch.
void PurchaseController::DeselectSlot(bool isGamepad) {
  ProductInfoController* info = info_.get();
  shop::ShopSlotSelect* select = info ? info->shopSlotSelect.get() : nullptr;
  if (!select) return;
  if (info->wasBuy) {
    if (isGamepad) select->DisableFrame();
    else select->DisableHighlight();
  } else if (HeroGold() >= info->price) {
    select->Disable();
  } else if (isGamepad) {
    select->DisableFrameAndCoin();
  } else {
    select->DisableHighlightAndCoin();
  }
}

void PurchaseController::ButtonPressed() {
  engine::Log::Info("buying");
  ProductInfoController* info = info_.get();
  if (!info) return;
  if (info->wasBuy) {
    if (info->priceText) info->priceText->set_color(kBought);
    if (info->hower) info->hower->SetActive(true);
    return;
  }
  const items::InventoryController* inventory = items::InventoryController::Get();
  if (inventory && inventory->IsInventoryFull()) {
    if (info->inventoryFullTooltip) info->inventoryFullTooltip->SetActive(true);
    return;
  }
  itemBoughtParams_["item"] = info->effect ? info->effect->effectName : std::string();
  backend::GameAnalytics::CustomEvent("ItemBought", itemBoughtParams_);

  if (TraderPanelController* window = TraderPanelController::Get(); window && window->IsStealing()) {
    Steal(window->StealFromTraderItemController());
    return;
  }
  TraderController* trader = info->traderController.get();
  // Read once into a local, as it decides both whether gold is taken and whether the shop closes
  // after the grant.
  const bool hypnose = trader && trader->IsHypnose();
  if (!hypnose) {
    shop::GoldController* gold = HeroWallet();
    // Gold equal to the price is enough: 80 gold buys an entry at 80 and leaves 0.
    if (!gold || gold->goldval() < info->price) {
      if (info->priceText) info->priceText->set_color(kTooExpensive);
      return;
    }
    gold->set_goldval(gold->goldval() - info->price);
  } else {
    engine::GameObject* hero = LocalHero();
    const player::PlayerPerks* perks = hero ? hero->GetComponent<player::PlayerPerks>() : nullptr;
    const float chance = perks ? perks->GetPerkValue(player::PerkType::free_product) : 0.0f;
    // The perk's value is the chance of success: at 0.3 a roll of 0.25 succeeds and one of 0.6
    // fails. Without the perk the chance is 0, so a roll above 0 fails.
    if (chance < engine::Random::value()) {
      ShowTraderHint("tkHypnoseFailure");
      // Hypnosis gives one try. A failed roll costs no gold, but it clears the flag and closes the
      // shop.
      trader->set_IsHypnose(false);
      if (TraderPanelController* window = TraderPanelController::Get()) window->HideTraderPanel(trader->shopProductList());
      return;
    }
  }
  Grant();
  if (hypnose) {
    ShowTraderHint("tkHypnoseSuccessfull");
    trader->set_IsHypnose(false);
    if (TraderPanelController* window = TraderPanelController::Get()) window->HideTraderPanel(trader->shopProductList());
  }
}

void PurchaseController::Steal(items::StealFromTraderItemController* tool) {
  // Without its tool (already used up while the shop closes) a theft grants nothing.
  if (tool && tool->IsStealingSuccessfull()) Grant();
  engine::GameObject* hero = LocalHero();
  auto* owner = hero ? hero->GetComponent<items::ItemController>() : nullptr;
  // The item is finished only after the tool has been asked for its result above.
  if (tool && owner && tool->InventoryItem()) owner->FinishItem(*tool->InventoryItem());
  TraderController* trader = info_ ? info_->traderController.get() : nullptr;
  if (TraderPanelController* window = TraderPanelController::Get()) {
    if (trader) window->HideTraderPanel(trader->shopProductList());
    else window->HideTraderPanel();
  }
}

// Needs info_ to be set, which ButtonPressed checks before it takes a path that leads here.
// Payment is the caller's business; nothing is charged here.
void PurchaseController::Grant() {
  ProductInfoController& info = *info_;
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("itemBuy");
  if (info.shopSlotSelect) {
    info.shopSlotSelect->DisableFrameAndCoin();
    info.shopSlotSelect->EnableFrame();
  }
  if (info.hower) info.hower->SetActive(true);
  if (engine::GameObject* hero = LocalHero(); hero && info.effect) info.effect->Apply(*hero, nullptr, nullptr, std::any());
  info.wasBuy = true;
  if (info.priceText) info.priceText->set_color(kBought);
  if (info.coinImg) info.coinImg->set_color(kBought);
  if (info.purchaseButton) info.purchaseButton->set_interactable(false);
  // By now wasBuy is set. UpdateButton tests it before colouring by gold, so a refresh after a
  // gold purchase leaves this entry grey.
  if (TraderPanelController* window = TraderPanelController::Get()) window->UpdateButtons();
  core::GlobalEventManager::Get().GetEvent<core::BuyItemEvent>().Publish();
}

}  // namespace dungeon
