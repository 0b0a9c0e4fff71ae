#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace events {

class GameEventSpecialOfferSlot;

// The event shop's row of special offers: rebuilt at every opening from the run's choice, the
// last offer first; the slots' texts are rewritten at a language change.
class GameEventShopSpecialOffers final : public engine::Component {
 public:
  static constexpr const char* kSlotLayout = "GameEventSpecialOfferSlot";

  void Awake() override;
  void OnDestroy() override;

  void ShowOffers();
  // The live slots in creation order.
  std::vector<GameEventSpecialOfferSlot*> offerSlots() const;

 private:
  void OnLanguageChange();

  std::vector<engine::Ref<GameEventSpecialOfferSlot>> offerSlots_;
  core::Subscriptions subs_;
};

}  // namespace events
