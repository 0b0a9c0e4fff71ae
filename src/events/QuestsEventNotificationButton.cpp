/*
 * Shows or hides a badge in answer to events: either of two events shows it, and a click or the
 * opened window hides it. Start subscribes, hides the badge and then announces it on the bus, in
 * that order.
 */
#include "src/events/QuestsEventNotificationButton.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/QuestsGameEventEvents.h"

namespace events {

void QuestsEventNotificationButton::BindWidgets(engine::WidgetTable& t) {
  using P = QuestsEventNotificationButton;
  t.Click("", &P::OnClick);
  t.Widget("coin", &P::coinImage_);
}

void QuestsEventNotificationButton::Start() {
  // Subscribing comes before the announcement below, so that an event published in answer to it
  // already finds ShowButton bound.
  subs_.Add<OnQuestGameEventFreeRewardExistEvent>(this, &QuestsEventNotificationButton::ShowButton);
  subs_.Add<OnCanClaimQuestsExistsEvent>(this, &QuestsEventNotificationButton::ShowButton);
  subs_.Add<OnQuestGameEventCurrentQuestCheckedEvent>(this, &QuestsEventNotificationButton::OnWindowOpened);
  // Has to precede the announcement: hiding afterwards would undo a ShowButton that the answer
  // caused.
  HideButton();
  core::GlobalEventManager::Get().GetEvent<OnQuestsEventNotificationButtonAppearAvent>().Publish(this);
}

void QuestsEventNotificationButton::OnDestroy() { subs_.Clear(); }

void QuestsEventNotificationButton::ShowButton() {
  // The scale is set back to 1, so the badge appears at full size whatever scale it was left with.
  transform().set_localScale(engine::Vector3(1.0f));
  gameObject().SetActive(true);
}

void QuestsEventNotificationButton::HideButton() { gameObject().SetActive(false); }

bool QuestsEventNotificationButton::isShown() const { return gameObject().activeSelf(); }

// An empty name keeps the current picture.
void QuestsEventNotificationButton::UpdateCoinIcon(const std::string& sprite) {
  if (!sprite.empty()) coinImage_->set_sprite(sprite);
}

void QuestsEventNotificationButton::OnClick() {
  core::GlobalEventManager::Get().GetEvent<OnQuestsEventNotificationButtonClickEvent>().Publish();
  // Hides at once, without waiting for the event that reports the window as opened.
  HideButton();
}

}  // namespace events
