/*
 * Runs the pickaxe shop pop-up: it forwards the two buy buttons to callbacks and switches between
 * the adverts left and a countdown. Set supplies the callbacks and fixed labels, while UpdateUI is
 * meant to be called repeatedly with the current state. The purchase itself happens in the
 * callbacks. Show and Hide keep shown_ in step with the animation and the content's active state.
 */
#include "src/eventmodes/miner/PickaxesShop.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/eventmodes/miner/PickaxesPanel.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace eventmodes::miner {

void PickaxesShop::BindWidgets(engine::WidgetTable& t) {
  using P = PickaxesShop;
  t.Widget("content", &P::content_);
  // The same widget is bound twice, as the object to activate and as the animation that plays on
  // it.
  t.Widget("content", &P::windowAnimation_);
  t.Click("content/Frame/closeButton", &P::Hide);
  t.Click("content/Frame/buyForCrystalsButton", &P::OnBuyForCrystalsClick);
  t.Widget("content/Frame/buyForCrystalsButton/price", &P::crystalsPriceText_);
  t.Widget("content/Frame/pickaxesForCrystals", &P::pickaxesForCrystals_);
  t.Click("content/Frame/buyForADButton", &P::OnWatchAdClick);
  t.Widget("content/Frame/adCountText", &P::adCountText_);
  t.Widget("content/Frame/timerPanel", &P::timerPanel_);
  t.Widget("content/Frame/timerPanel/timerText", &P::timerText_);
  t.Widget("content/Frame/animationPoint", &P::animationPoint_);
}

void PickaxesShop::Awake() {
  windowAnimation_->HideInstantly();
  // The content starts inactive as well as hidden, so Show has to activate it before playing its
  // animation.
  content_->SetActive(false);
}

void PickaxesShop::Set(std::function<void()> onWatchAd, std::function<void()> onBuyForCrystals, int crystalsPrice,
                       int pickaxesForCrystals) {
  onWatchAd_ = std::move(onWatchAd);
  onBuyForCrystals_ = std::move(onBuyForCrystals);
  crystalsPriceText_->set_text(std::to_string(crystalsPrice));
  pickaxesForCrystals_->set_text("<size=35>x</size>" + std::to_string(pickaxesForCrystals));
}

void PickaxesShop::UpdateUI(int viewsLeft, engine::TimeSpan remaining) {
  if (viewsLeft < 1) {
    timerPanel_->SetActive(true);
    adCountText_->gameObject().SetActive(false);
    // A refresh time just passed reads zero until the adverts come back.
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", std::max(0, remaining.Hours()), std::max(0, remaining.Minutes()),
                  std::max(0, remaining.Seconds()));
    timerText_->set_text(text);
  } else {
    timerPanel_->SetActive(false);
    adCountText_->gameObject().SetActive(true);
    // The panels are switched before this return because the count can be unchanged while the
    // timer was showing. Going from 3 to 0 and back to 3 leaves shownViews_ at 3: the label
    // reappears, and its text is still right.
    if (viewsLeft == shownViews_) return;
    shownViews_ = viewsLeft;
    adCountText_->set_text(engine::Localization::Translate("tkMinerRemainingToday") + std::to_string(viewsLeft));
  }
}

void PickaxesShop::Show() {
  shown_ = true;
  content_->SetActive(true);
  windowAnimation_->PlayShowAnimation();
}

void PickaxesShop::Hide() {
  // A second Hide, or one before any Show, must not start the animation again.
  if (!shown_) return;
  shown_ = false;
  // The callback captures its own Ref to the content instead of this, so it does not need the shop
  // when it runs. Deactivation is left to it, since switching the content off here would cut the
  // animation short.
  engine::Ref<engine::GameObject> content = content_;
  windowAnimation_->PlayHideAnimation([content] {
    if (content) content->SetActive(false);
  });
}

void PickaxesShop::ShopButtonSubscribe(PickaxesPanel& panel) {
  engine::Ref<PickaxesShop> self(*this);
  // The panel holds one callback, so this replaces whatever its plus button opened before.
  panel.Subscribe([self] {
    if (self) self->Show();
  });
}

engine::Vector3 PickaxesShop::GetAnimationStartPoint() const { return animationPoint_->position(); }

void PickaxesShop::OnWatchAdClick() {
  // Empty until Set has supplied it, so a click before then does nothing.
  if (onWatchAd_) onWatchAd_();
}

void PickaxesShop::OnBuyForCrystalsClick() {
  if (onBuyForCrystals_) onBuyForCrystals_();
}

}  // namespace eventmodes::miner
