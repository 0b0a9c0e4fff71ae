/*
 * Builds one entry object per product under a shared panel, files it in the trader's own
 * shopProductList, and shows or hides those entries as the window opens and closes. SetProductList
 * prepares a list ahead of time; SetTrader then picks the trader and activates its entries, and
 * one of the Show methods opens the window over them. The hypnosis and theft flags have to be set
 * before ShowTraderPanel, since both the look and the published events follow from them. Closing
 * takes two steps, the animation and then OnWindowHide, which resets the flags and the trader for
 * the next opening.
 */
#include "src/dungeon/traders/TraderPanelController.h"

#include <string>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/ProductDefinition.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/objects/TraderEvents.h"
#include "src/dungeon/traders/ProductInfoController.h"
#include "src/dungeon/traders/PurchaseController.h"
#include "src/dungeon/traders/TraderController.h"
#include "src/hud/HUDManager.h"
#include "src/run/GameManager.h"
#include "src/items/usable/StealFromTraderItemController.h"
#include "src/shop/GoldController.h"
#include "src/ui/gamepad/GamepadWindowManager.h"
#include "src/ui/gamepad/JoystickSelectUIButtonController.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace dungeon {

namespace {
// Both helpers skip an unset reference, so a widget missing from the layout is left out rather
// than dereferenced.
void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}
void SetAlpha(const engine::Ref<engine::CanvasGroup>& group, float alpha) {
  if (group) group->set_alpha(alpha);
}
}  // namespace

void TraderPanelController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Window", &TraderPanelController::window_);
  // Two fields share this path: one takes the object's CanvasGroup for its alpha, the other its
  // LocalizedText for the trader's name.
  t.Widget("Window/Frame/Title", &TraderPanelController::titleCanvasGr_);
  t.Widget("Window/Frame/Title", &TraderPanelController::titleLocalize_);
  t.Widget("Window/Frame", &TraderPanelController::gamepadController_);
  t.Widget("Window/Frame/TheftText", &TraderPanelController::theftTextCanvasGr_);
  t.Widget("Window/Frame/HypnoseText", &TraderPanelController::hypnoseTextCanvasGr_);
  t.Widget("Window/Frame/GoldPanel", &TraderPanelController::goldPanelCnvGrp_);
  t.Widget("Window/Frame/GoldPanel/Amount", &TraderPanelController::goldText_);
  t.Widget("Window/Frame/Products", &TraderPanelController::productsPanel_);
  t.Click("Window/Frame/CloseButton", &TraderPanelController::HideTraderPanel);
}

TraderPanelController* TraderPanelController::Get() {
  // Read before the lookup, so the name is logged when the window was not yet remembered and later
  // calls stay silent.
  const bool cached = static_cast<bool>(engine::Singleton<TraderPanelController>::Remembered());
  TraderPanelController* window = engine::Singleton<TraderPanelController>::Get();
  if (!cached && window) engine::Log::Info("TraderPanelController: the shop window is " + window->gameObject().name());
  return window;
}

void TraderPanelController::Awake() {
  if (ui::WindowUIAnimation* window = window_.get()) window->HideInstantly();
  SetAlpha(hypnoseTextCanvasGr_, 0.0f);
  SetAlpha(theftTextCanvasGr_, 0.0f);
  if (gamepadController_) gamepadController_->SetNavigation(ui::Navigation::upDown);
}

void TraderPanelController::OnDestroy() {
  // Closing here skips the animation but still gives back the HUD's window count and publishes the
  // closed state, also when the object goes away halfway through a hide.
  if (isShopActive_) OnWindowHide();
}

// Replaces the trader's entries: the old objects are destroyed and the list emptied before new
// ones are added, so a reroll leaves no stale entries in it. Without a products panel the list
// stays empty.
void TraderPanelController::SetProductList(const std::vector<core::ProductChance>& products, TraderController& trader) {
  std::vector<engine::Ref<ProductInfoController>>& entries = trader.shopProductList();
  for (const engine::Ref<ProductInfoController>& entry : entries) {
    if (entry) engine::Destroy(entry->gameObject());
  }
  entries.clear();
  if (!productsPanel_) return;
  for (const core::ProductChance& product : products) {
    engine::GameObject* go = engine::Layouts::Instantiate(kProductLayout, &productsPanel_->transform());
    ProductInfoController* info = go ? go->GetComponent<ProductInfoController>() : nullptr;
    if (!info || !product.definition) continue;
    const core::ProductDefinition& definition = *product.definition;
    if (info->header) info->header->SetTerm(definition.productNameLocalizationKey);
    if (info->description) info->description->SetTerm(definition.productDescriptionLocalizationKey);
    info->isRare = definition.isRare;
    info->price = product.price;
    info->effect = definition.effect;
    info->productType = product.productType;
    if (info->prodImage) info->prodImage->set_sprite(definition.productIcon);
    info->traderController = &trader;
    entries.emplace_back(info);
    SetShown(info->regularFrame, !definition.isRare);
    SetShown(info->rareFrame, definition.isRare);
    if (info->purchaseController) info->purchaseController->ActivateButton();
    // Entries wait inactive because traders share the panel; SetTrader turns on those of the
    // trader it shows.
    go->SetActive(false);
  }
}

// Hides every child of the panel, whichever trader it belongs to, and destroys none. The traders'
// lists keep pointing at the same objects, which SetTrader can turn on again.
void TraderPanelController::ClearProductList() {
  if (!productsPanel_) return;
  engine::Transform& panel = productsPanel_->transform();
  for (int i = 0; i < panel.childCount(); ++i) panel.GetChild(i).gameObject().SetActive(false);
}

void TraderPanelController::DeactivateAllEntries() { ClearProductList(); }

// With the shown trader 3 units from the hero, another at 2 units wins and another at 3 does not,
// so a tie keeps the current choice. Without a local hero there is no distance to compare and the
// shown trader stays.
bool TraderPanelController::IsNearer(const TraderController& trader) const {
  if (!curentTrader_) return true;
  const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (!hero) return false;
  const engine::Vector3 at = hero->transform().position();
  return glm::distance(at, trader.transform().position()) < glm::distance(at, curentTrader_->transform().position());
}

void TraderPanelController::SetTrader(TraderController& trader) {
  DeactivateAllEntries();
  // A trader is set after this line in either case, because IsNearer returns true when none is
  // shown. The entries below come from the trader kept, which may not be the one passed in.
  if (curentTrader_.get() != &trader && IsNearer(trader)) curentTrader_ = &trader;
  ui::JoystickSelectUIButtonController* pad = gamepadController_.get();
  // The pad's buttons are rebuilt together with the entries and in the same order, so it cannot
  // walk onto a button of the trader shown before.
  if (pad) pad->Clear();
  for (const engine::Ref<ProductInfoController>& entry : curentTrader_->shopProductList()) {
    if (!entry) continue;
    entry->gameObject().SetActive(true);
    if (pad && entry->purchaseButton) pad->AddButton(entry->purchaseButton.get());
  }
}

// Gold reads 0 when there is no hero or the hero has no GoldController. It is refreshed even with
// no trader shown, while the price buttons need one.
void TraderPanelController::UpdateButtons() {
  const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  const auto* gold = hero ? hero->GetComponent<shop::GoldController>() : nullptr;
  if (goldText_) goldText_->set_text(std::to_string(gold ? gold->goldval() : 0));
  if (!curentTrader_) return;
  for (const engine::Ref<ProductInfoController>& entry : curentTrader_->shopProductList()) {
    if (entry && entry->purchaseController) entry->purchaseController->UpdateButton();
  }
}

void TraderPanelController::ShowTraderPanel() {
  if (isShopActive_) return;
  engine::Log::Info("Show shop");
  // Theft takes precedence: with both flags set, the theft text gets alpha 1 and the hypnosis
  // text, title and gold get 0. With neither set, the title and gold get 1 and both texts 0.
  const bool normal = !isStealing_ && !isHypnose_;
  SetAlpha(theftTextCanvasGr_, isStealing_ ? 1.0f : 0.0f);
  SetAlpha(hypnoseTextCanvasGr_, !isStealing_ && isHypnose_ ? 1.0f : 0.0f);
  SetAlpha(titleCanvasGr_, normal ? 1.0f : 0.0f);
  SetAlpha(goldPanelCnvGrp_, normal ? 1.0f : 0.0f);
  UpdateButtons();
  if (isInProcess_) return;
  OnWindowShow();
  if (ui::WindowUIAnimation* window = window_.get()) window->PlayShowAnimation();
}

// The guard comes first so that an open shop keeps its look and its trader. The flag must be up
// before ShowTraderPanel, which would otherwise choose the normal look.
void TraderPanelController::ShowHypnosePanel(TraderController& trader) {
  if (isShopActive_) return;
  isHypnose_ = true;
  SetAlpha(hypnoseTextCanvasGr_, 1.0f);
  SetTrader(trader);
  ShowTraderPanel();
}

void TraderPanelController::ShowStealingPanel(items::StealFromTraderItemController& item, TraderController& trader) {
  if (isShopActive_) return;
  // The tool is held for as long as the window is open and dropped in OnWindowHide.
  stealFromTraderItemController_ = &item;
  isStealing_ = true;
  SetAlpha(theftTextCanvasGr_, 1.0f);
  SetTrader(trader);
  ShowTraderPanel();
}

// The tooltips are taken down even when the call below returns early because the window is closed
// or already closing.
void TraderPanelController::HideTraderPanel(const std::vector<engine::Ref<ProductInfoController>>& entries) {
  for (const engine::Ref<ProductInfoController>& entry : entries) {
    if (entry && entry->inventoryFullTooltip) entry->inventoryFullTooltip->SetActive(false);
  }
  HideTraderPanel();
}

void TraderPanelController::HideTraderPanel() {
  // A second request during the closing animation is dropped, so one coroutine runs per closing
  // and the window is not hidden twice.
  if (!isShopActive_ || isInProcess_) return;
  isInProcess_ = true;
  if (ui::WindowUIAnimation* window = window_.get()) window->PlayHideAnimation();
  StartCoroutine(HideAfterAnimation());
}

// The Show methods test isShopActive_, which stays true through the wait, so a request 0.3 seconds
// into the 0.77 is refused.
engine::Routine TraderPanelController::HideAfterAnimation() {
  co_await engine::WaitForSeconds{kHideTime};
  isInProcess_ = false;
  OnWindowHide();
}

// Raises the HUD count that OnWindowHide gives back, so the two have to run in pairs.
// isShopActive_ is set before publishing, so a handler that asks the window finds it open.
void TraderPanelController::OnWindowShow() {
  if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) hud->set_windowsOpenCount(hud->windowsOpenCount() + 1);
  if (titleLocalize_ && curentTrader_) titleLocalize_->SetTerm(curentTrader_->GetNameTk());
  isShopActive_ = true;
  PublishShopState(true);
  // With a pad in hand the shop takes it; touch and mouse players see no pad selection.
  ui::GamepadWindowManager* pad = ui::GamepadWindowManager::Get();
  if (pad && gamepadController_ && engine::Input::gamepadConnected()) pad->SetWindowController(gamepadController_.get());
}

void TraderPanelController::PublishShopState(bool open) {
  auto& bus = core::GlobalEventManager::Get();
  // The shop's use is told only for its normal look.
  if (!isHypnose_ && !isStealing_) {
    // The event carries the address of a local object, so a handler must not keep that pointer
    // beyond the call.
    core::UseShopEventArgs args(curentTrader_ ? &curentTrader_->gameObject() : nullptr, open);
    bus.GetEvent<core::UseShopEvent>().Publish(&args);
  }
  bus.GetEvent<core::ShopActiveEvent>().Publish(open);
}

// The closed state is published while the look flags and curentTrader_ still hold, so it follows
// the same condition as the opening and names the trader shown. Clearing the flags earlier would
// report shop use after a hypnosis or theft; clearing the trader earlier would send the event
// without one.
void TraderPanelController::OnWindowHide() {
  DeactivateAllEntries();
  SetAlpha(hypnoseTextCanvasGr_, 0.0f);
  SetAlpha(theftTextCanvasGr_, 0.0f);
  stealFromTraderItemController_ = nullptr;
  if (isShopActive_) {
    if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) hud->RemoveOpenWindow();
    isShopActive_ = false;
    PublishShopState(false);
    if (ui::JoystickSelectUIButtonController* pad = gamepadController_.get()) {
      if (ui::GamepadWindowManager* manager = ui::GamepadWindowManager::Get()) manager->ReturnFrom(pad);
      pad->Deactivate();
      pad->Clear();
    }
    isHypnose_ = false;
    isStealing_ = false;
  }
  curentTrader_ = nullptr;
}

}  // namespace dungeon
