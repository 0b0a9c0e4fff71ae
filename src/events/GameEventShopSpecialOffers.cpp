/*
 * Fills the event shop's row with one slot for each offer the controller returns, starting afresh
 * whenever the shop opens. The slots are held by Ref, so one destroyed elsewhere is passed over
 * rather than used.
 */
#include "src/events/GameEventShopSpecialOffers.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Layouts.h"
#include "src/events/GameEventSpecialOfferSlot.h"
#include "src/events/GameEventSpecialOffersController.h"
#include "src/events/GameEventsEvents.h"
#include "src/ui/LanguageEvents.h"

namespace events {

void GameEventShopSpecialOffers::Awake() {
  subs_.Add<GameEventShopOpenEvent>(this, &GameEventShopSpecialOffers::ShowOffers);
  subs_.Add<ui::OnLanguageChangeEvent>(this, &GameEventShopSpecialOffers::OnLanguageChange);
}

void GameEventShopSpecialOffers::OnDestroy() { subs_.Clear(); }

std::vector<GameEventSpecialOfferSlot*> GameEventShopSpecialOffers::offerSlots() const {
  std::vector<GameEventSpecialOfferSlot*> live;
  for (const engine::Ref<GameEventSpecialOfferSlot>& slot : offerSlots_) {
    if (slot) live.push_back(slot.get());
  }
  return live;
}

// Old slots are removed before the controller is looked up, so without a controller the row ends
// up empty.
void GameEventShopSpecialOffers::ShowOffers() {
  for (const engine::Ref<GameEventSpecialOfferSlot>& slot : offerSlots_) {
    if (!slot) continue;
    // Out of the row at once; the object goes at the end of the frame.
    slot->gameObject().SetActive(false);
    engine::Destroy(slot->gameObject());
  }
  offerSlots_.clear();
  GameEventSpecialOffersController* controller = GameEventSpecialOffersController::Get();
  if (!controller) return;
  for (const offers::SpecialOfferConfig& config : controller->GetHeroicChallengeOffers()) {
    engine::GameObject* made = engine::Layouts::Instantiate(kSlotLayout, &transform());
    auto* slot = made ? made->GetComponent<GameEventSpecialOfferSlot>() : nullptr;
    // A layout that cannot be made, or lacks the slot component, costs only that offer.
    if (!slot) continue;
    slot->ApplyConfigToSlot(config);
    // Offers A, B, C stand in the row as C, B, A, while offerSlots_ keeps A, B, C.
    made->transform().SetAsFirstSibling();
    offerSlots_.push_back(slot);
  }
}

void GameEventShopSpecialOffers::OnLanguageChange() {
  for (GameEventSpecialOfferSlot* slot : offerSlots()) slot->OnLanguageChange();
}

}  // namespace events
