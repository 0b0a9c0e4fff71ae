/*
 * Works out an offer button's time left afresh from its start date, its duration and the current
 * UTC time on each update, so late or irregular updates add no drift.
 */
#include "src/ui/offers/OfferButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/time/TimeManager.h"
#include "src/offers/OfferTimerText.h"

namespace ui {

void OfferButton::BindWidgets(engine::WidgetTable& t) {
  t.Widget("icon", &OfferButton::icon_);
  t.Widget("timer", &OfferButton::timer_);
  t.Click("", &OfferButton::OnClick);
}

void OfferButton::Setup(const std::string& icon, engine::DateTime creationDate, engine::TimeSpan duration,
                        offers::PopUpOfferType offerType, std::function<void()> action) {
  icon_->set_sprite(icon);
  creationDate_ = creationDate;
  duration_ = duration;
  offerType_ = offerType;
  action_ = std::move(action);
  // Cleared before UpdateTime, which can set the flag but never resets it, so a button set up
  // again can start a new offer.
  isOfferEnd_ = false;
  UpdateTime();
}

const std::string& OfferButton::timerText() const { return timer_->text(); }

void OfferButton::UpdateTime() {
  if (duration_ <= engine::TimeSpan::Zero) {
    timer_->set_text("");
    return;
  }
  const engine::TimeSpan left = duration_ - (core::TimeManager::GetUtcNow() - creationDate_);
  // At the end the last text stays and onTimerChange_ is not called; the end shows through
  // isOfferEnd().
  if (left <= engine::TimeSpan::Zero) {
    isOfferEnd_ = true;
    return;
  }
  timer_->set_text(offers::OfferTimerText::Build(left, " "));
  if (onTimerChange_) onTimerChange_(timer_->text());
}

void OfferButton::OnClick() {
  if (action_) action_();
}

}  // namespace ui
