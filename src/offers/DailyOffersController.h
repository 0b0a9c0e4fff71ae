#pragma once
#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"
#include "src/offers/DailyOfferInfo.h"

namespace offers {

// The shop's daily deals; they are made for the account level the roster's readiness finds.
class DailyOffersController final : public engine::Component {
 public:
  using OfferInfo = offers::OfferInfo;

  // The account level the deals were last loaded for; -1 before the roster is ready.
  int offersAccountLevel() const { return offersAccountLevel_; }

  // Called once by the start-up bootstrap.
  void Init();

 private:
  void OnHeroesControllerReady();

  int offersAccountLevel_ = -1;
  bool isInited_ = false;
  core::Subscriptions subs_;
};

}  // namespace offers
