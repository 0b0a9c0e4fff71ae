#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/shop/OneTimeTicketsOfferTransaction.h"
#include "src/shop/SpecialOfferType.h"

namespace engine {
class Button;
class Text;
class WidgetTable;
}  // namespace engine

namespace events {

struct GameEventChallengeData;

// The event shop's one-time tickets offer: two golden tickets and the pass's points for the
// current event, once per event. Hidden once bought and for a selected event that has it.
class TicketsSpecialOfferSlot final : public engine::Component {
 public:
  static constexpr shop::SpecialOfferType kTier = shop::SpecialOfferType::special_offer_2;
  static constexpr int kTickets = 2;

  static void BindWidgets(engine::WidgetTable& t);

  TicketsSpecialOfferSlot();
  ~TicketsSpecialOfferSlot() override;

  void Awake() override;
  // Shown unless the current event's offer is bought; the shop calls it as it opens.
  void Refresh();
  void OnBuyClick();

 private:
  void OnGameEventSelect(const std::shared_ptr<GameEventChallengeData>& event);
  engine::Routine PlaySuccess();

  engine::Ref<engine::Button> buyButton_;
  engine::Ref<engine::Text> price_;
  engine::Ref<engine::Text> count_;
  bool buying_ = false;
  std::unique_ptr<shop::OneTimeTicketsOfferTransaction> transaction_;
  core::Subscriptions subs_;
};

}  // namespace events
