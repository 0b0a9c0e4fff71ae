/*
 * Runs a window that starts hidden, opens through Show and closes by either of its buttons. Awake
 * hides the content, and Start publishes the panel itself on the event bus, so a listener can
 * subscribe, set the timer text and show it. Only the go button runs the subscribed callback.
 */
#include "src/eventmodes/miner/StartEventPanel.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/eventmodes/miner/MinerEvents.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace eventmodes::miner {

void StartEventPanel::BindWidgets(engine::WidgetTable& t) {
  using P = StartEventPanel;
  t.Widget("content", &P::content_);
  t.Widget("content", &P::windowAnimation_);
  t.Widget("content/Frame/timeRemains", &P::timeRemainsText_);
  t.Click("content/Frame/closeButton", &P::OnCloseClick);
  t.Click("content/Frame/goButton", &P::OnGoClick);
}

void StartEventPanel::Awake() {
  windowAnimation_->HideInstantly();
  content_->SetActive(false);
}

void StartEventPanel::Start() {
  core::GlobalEventManager::Get().GetEvent<OnStartEventPanelAppearedEvent>().Publish(this);
}

void StartEventPanel::Show() {
  content_->SetActive(true);
  windowAnimation_->PlayShowAnimation();
}

// One callback is held; a second call replaces the first.
void StartEventPanel::Subscribe(std::function<void()> callback) { onGoClick_ = std::move(callback); }

void StartEventPanel::SetTimerText(const std::string& text) { timeRemainsText_->set_text(text); }

// Stays true while the hide animation of a close plays, since the content is switched off only at
// its end.
bool StartEventPanel::isShown() const { return content_->activeSelf(); }

void StartEventPanel::OnCloseClick() {
  // The callback holds a Ref and tests it, because the panel may be gone by the time the animation
  // ends.
  windowAnimation_->PlayHideAnimation([self = engine::Ref<StartEventPanel>(this)] {
    if (self) self->content_->SetActive(false);
  });
}

// At once, so the panel it opens is not covered by a fading window.
void StartEventPanel::OnGoClick() {
  windowAnimation_->HideInstantly();
  content_->SetActive(false);
  if (onGoClick_) onGoClick_();
}

}  // namespace eventmodes::miner
