/*
 * Keeps a row of offer slots in step with the controller's current choice. A ready event clears
 * the row and rebuilds it from the configs, and a slot that has finished playing its rewards is
 * taken out alone. No list of slots is stored: slots() reads them from the child objects each
 * time.
 */
#include "src/ui/offers/SpecialOffersShopPanel.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Layouts.h"
#include "src/offers/SpecialOffersController.h"
#include "src/offers/SpecialOffersEvents.h"
#include "src/shop/ShopWindow.h"
#include "src/ui/LanguageEvents.h"
#include "src/ui/offers/SpecialOfferSlot.h"

namespace ui {

void SpecialOffersShopPanel::Awake() {
  subs_.Add<offers::OnSpecialOffersReadyEvent>(this, &SpecialOffersShopPanel::OnSpecialOffersReady);
  subs_.Add<OnSpecialOfferRewardsAnimationEndEvent>(this, &SpecialOffersShopPanel::OnRewardsAnimationEnd);
  subs_.Add<OnLanguageChangeEvent>(this, &SpecialOffersShopPanel::OnLanguageChange);
}

// The choice is made at start-up, before any menu holds this panel.
void SpecialOffersShopPanel::Start() {
  const offers::SpecialOffersController* controller = offers::SpecialOffersController::Get();
  // Covers a ready event published before this panel subscribed. If the event comes again later,
  // the row is rebuilt rather than doubled.
  if (controller && controller->isReady()) OnSpecialOffersReady();
}

std::vector<SpecialOfferSlot*> SpecialOffersShopPanel::slots() const {
  std::vector<SpecialOfferSlot*> found;
  for (int i = 0; i < transform().childCount(); ++i) {
    engine::GameObject& child = transform().GetChild(i).gameObject();
    auto* slot = child.GetComponent<SpecialOfferSlot>();
    // A removed slot remains a child until the end of the frame, so inactive ones are skipped.
    if (slot && child.activeSelf()) found.push_back(slot);
  }
  return found;
}

void SpecialOffersShopPanel::OnSpecialOffersReady() {
  // slots() returns its own vector, so removing slots does not disturb the loop.
  for (SpecialOfferSlot* slot : slots()) RemoveSlot(*slot);
  const offers::SpecialOffersController* controller = offers::SpecialOffersController::Get();
  if (!controller) return;
  for (const offers::SpecialOfferConfig& config : controller->GetCurrentOffersConfigs()) {
    engine::GameObject* made = engine::Layouts::Instantiate("SpecialOfferSlot", &transform());
    auto* slot = made ? made->GetComponent<SpecialOfferSlot>() : nullptr;
    if (!slot) continue;
    slot->ApplyConfigToSlot(config);
    // Each new slot moves to the front: configs A, B, C end up as C, B, A.
    made->transform().SetAsFirstSibling();
  }
}

void SpecialOffersShopPanel::OnRewardsAnimationEnd(SpecialOfferSlot* slot) {
  // The event is global, so slots that sit under another parent are left alone.
  if (!slot || &slot->transform().parent()->gameObject() != &gameObject()) return;
  RemoveSlot(*slot);
  // Runs after the slot is inactive, so the shop's line is updated without it.
  if (shop::ShopWindow* shop = shop::ShopWindow::Get()) shop->UpdateLine();
}

// Out of the row at once; the object goes at the end of the frame.
void SpecialOffersShopPanel::RemoveSlot(SpecialOfferSlot& slot) {
  slot.gameObject().SetActive(false);
  engine::Destroy(slot.gameObject());
}

void SpecialOffersShopPanel::OnLanguageChange() {
  for (SpecialOfferSlot* slot : slots()) slot->OnLanguageChange();
}

}  // namespace ui
