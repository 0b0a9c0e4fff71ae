#pragma once
#include "engine/Component.h"
#include "src/offers/DailyOfferInfo.h"

namespace engine {
class WidgetTable;
}

namespace offers {

// A daily deal in the shop; its buy button opens the buy panel on it.
class DailyOfferSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void SetOffer(const OfferInfo& offer) { offer_ = offer; }
  const OfferInfo& offer() const { return offer_; }
  void OnBuyClick();

 private:
  OfferInfo offer_;
};

}  // namespace offers
