/*
 * Keeps the offer block in step with the selected event: a selection shows or hides it and sets
 * the coin picture, and an activated pass hides it. The buy button only starts the purchase; the
 * hiding comes back through OnHeroicPassActivateEvent, so a purchase made from another view hides
 * this block too.
 */
#include "src/eventmodes/HeroicPassShop.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventsEvents.h"

namespace eventmodes {

void HeroicPassShop::BindWidgets(engine::WidgetTable& t) {
  using S = HeroicPassShop;
  t.Widget("buyButton/price", &S::price_);
  t.Widget("coinImage", &S::coinImage_);
  t.Click("buyButton", &S::OnBuyClick);
}

void HeroicPassShop::Awake() {
  price_->set_text(HeroicPassPurchase::PriceText());
  subs_.Add<events::OnGameEventSelectButtonClickEvent>(this, &HeroicPassShop::OnSelectButtonClick);
  subs_.Add<events::OnHeroicPassActivateEvent>(this, &HeroicPassShop::OnHeroicPassActivate);
}

void HeroicPassShop::OnDestroy() { subs_.Clear(); }

void HeroicPassShop::OnSelectButtonClick(const std::shared_ptr<events::GameEventChallengeData>& data) {
  // A selection without data leaves the block as it was.
  if (!data) return;
  gameObject().SetActive(!data->isHeroicPassActive);
  coinImage_->set_sprite(data->coinSprite);
}

void HeroicPassShop::OnHeroicPassActivate() { gameObject().SetActive(false); }

void HeroicPassShop::OnBuyClick() { purchase_.Start(); }

}  // namespace eventmodes
