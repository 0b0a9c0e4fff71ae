/*
 * Runs the pass pop-up: it waits hidden for the buy-button event, fills its texts and coin from
 * the current event, and shows itself. The buy button starts the purchase, which is given Hide as
 * its callback; the close button calls Hide directly.
 */
#include "src/eventmodes/HeroicPassBuyPanel.h"

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventType.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsManager.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace eventmodes {

void HeroicPassBuyPanel::BindWidgets(engine::WidgetTable& t) {
  using P = HeroicPassBuyPanel;
  // The same node is bound twice, once as the object to switch on and off and once as its
  // animation.
  t.Widget("content", &P::content_);
  t.Widget("content", &P::windowAnimation_);
  t.Widget("content/Frame/titleShadow", &P::buySurvivalPassShadowText_);
  t.Widget("content/Frame/title", &P::buySurvivalPassText_);
  t.Widget("content/Frame/rewardsText", &P::survivalPassRewardsText_);
  t.Widget("content/Frame/passImage/passName", &P::survivalPassText_);
  t.Widget("content/Frame/coinImage", &P::coinImage_);
  t.Widget("content/Frame/buyButton/price", &P::priceText_);
  t.Click("content/Frame/buyButton", &P::OnBuyClick);
  t.Click("content/Frame/closeButton", &P::Hide);
}

void HeroicPassBuyPanel::Awake() {
  windowAnimation_->HideInstantly();
  content_->SetActive(false);
  // The panel component listens while its content is inactive; the event is what opens it.
  subs_.Add<events::OnHeroicPassBuyButtonClickEvent>(this, &HeroicPassBuyPanel::OnHeroicPassBuyButtonClick);
}

void HeroicPassBuyPanel::OnDestroy() { subs_.Clear(); }

void HeroicPassBuyPanel::OnHeroicPassBuyButtonClick() {
  // The event is looked up at each click, so the panel follows whichever one is current; with none
  // it stays closed.
  const std::shared_ptr<events::GameEventChallengeData>& event = events::GameEventsManager::Get().currentEventData();
  if (!event) {
    engine::Log::Error("HeroicPassBuyPanel: no current event; the pass is not offered");
    return;
  }
  // Every type other than the heroic challenge gets the survival texts.
  const bool heroic = event->eventType == events::GameEventType::heroic_challenge;
  const std::string title = engine::Localization::Translate(heroic ? "tkBuyHeroicPass" : "tkBuySurvivalPass");
  buySurvivalPassText_->set_text(title);
  buySurvivalPassShadowText_->set_text(title);
  survivalPassRewardsText_->set_text(
      engine::Localization::Translate(heroic ? "tkUnlockHeroicAwards!" : "tkUnlockSurvivalRewards"));
  survivalPassText_->set_text(engine::Localization::Translate(heroic ? "tkHeroicPass" : "tkSurvivalPass"));
  coinImage_->set_sprite(event->coinSprite);
  Show();
  priceText_->set_text(HeroicPassPurchase::PriceText());
}

void HeroicPassBuyPanel::Show() {
  shown_ = true;
  // The content is switched on before its show animation starts.
  content_->SetActive(true);
  windowAnimation_->PlayShowAnimation();
}

void HeroicPassBuyPanel::Hide() {
  // A second close while the hide animation runs is ignored and does not start it again.
  if (!shown_) return;
  shown_ = false;
  // The callback holds its own reference and not the panel, and tests it, because the content may
  // be gone when the animation ends.
  engine::Ref<engine::GameObject> content = content_;
  windowAnimation_->PlayHideAnimation([content] {
    if (content) content->SetActive(false);
  });
}

// The click alone does not close the panel; that is left to the callback passed to the purchase.
void HeroicPassBuyPanel::OnBuyClick() { purchase_.Start([this] { Hide(); }); }

}  // namespace eventmodes
