#include "src/offers/DailyOfferSlot.h"

#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/offers/DailyOffersEvents.h"

namespace offers {

void DailyOfferSlot::BindWidgets(engine::WidgetTable& t) { t.Click("buyButton", &DailyOfferSlot::OnBuyClick); }

void DailyOfferSlot::OnBuyClick() { core::GlobalEventManager::Get().GetEvent<OnBuyOfferItemClickEvent>().Publish(offer_); }

}  // namespace offers
