/*
 * Holds one tab's pressed state, moves its body to match and publishes a click on it. SetAsPressed
 * and SetAsReleased change only this tab and publish nothing; releasing the others is left to
 * PopupOffersTabs.
 */
#include "src/ui/offers/PopupOfferTab.h"

#include "engine/audio/AudioManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/ui/offers/PopupOffersEvents.h"

namespace ui {

void PopupOfferTab::BindWidgets(engine::WidgetTable& t) {
  t.Widget("body", &PopupOfferTab::body_);
  t.Widget("body/icon", &PopupOfferTab::icon_);
  t.Widget("body/timer", &PopupOfferTab::timer_);
  t.Click("body", &PopupOfferTab::OnTabClick);
}

void PopupOfferTab::OnTabClick() {
  // A pressed tab publishes nothing, which is why PopupOffersTabs sends the event itself when the
  // more-offers button opens the frame.
  if (isPressed_) return;
  // Carries this tab, so PopupOffersTabs can release the others and leave this one to press
  // itself.
  core::GlobalEventManager::Get().GetEvent<OnPopupOfferTabClickEvent>().Publish(this);
  SetAsPressed();
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("shopTab");
}

void PopupOfferTab::SetAsPressed() {
  isPressed_ = true;
  body_->set_anchoredPosition(engine::Vector2(0.0f, 0.0f));
}

void PopupOfferTab::SetAsReleased() {
  isPressed_ = false;
  body_->set_anchoredPosition(engine::Vector2(0.0f, kReleasedY));
}

void PopupOfferTab::UpdateTimer(const std::string& text) { timer_->set_text(text); }

void PopupOfferTab::SetIcon(const std::string& icon) { icon_->set_sprite(icon); }

const std::string& PopupOfferTab::timerText() const { return timer_->text(); }

}  // namespace ui
