/*
 * Waits a limited time for an advertisement and then runs the caller's callback once. StartWaiting
 * stores the callback and enters through the retry path, so a first try and a retry run the same
 * Wait routine. The callback survives a timeout for the next retry; success uses it up and closing
 * drops it.
 */
#include "src/ui/panels/WaitADSPanel.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/services/AppLovinManager.h"

namespace ui {

void WaitADSPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("window", &WaitADSPanel::window_);
  t.Widget("window/Frame/spinner", &WaitADSPanel::spinner_);
  t.Widget("window/Frame/errorText", &WaitADSPanel::errorText_);
  t.Widget("window/Frame/retryButton", &WaitADSPanel::retryButton_);
  t.Click("window/Frame/retryButton", &WaitADSPanel::OnRetryClick);
  t.Click("window/Frame/closeButton", &WaitADSPanel::OnCloseClick);
}

void WaitADSPanel::StartWaiting(std::function<void()> onAdReady) {
  WaitADSPanel* panel = engine::Singleton<WaitADSPanel>::Get();
  if (!panel) {
    if (backend::AppLovinManager::IsADReady() && onAdReady) onAdReady();
    return;
  }
  // A newer request replaces a callback that is still waiting; the older one does not run.
  panel->onAdReady_ = std::move(onAdReady);
  panel->OnRetryClick();
}

void WaitADSPanel::Awake() { window_->SetActive(false); }

void WaitADSPanel::OnRetryClick() {
  // The old wait is stopped first, so two never run side by side and each try gets the full 5 s.
  if (waiting_) StopCoroutine(waiting_);
  waiting_ = StartCoroutine(Wait());
}

engine::Routine WaitADSPanel::Wait() {
  window_->SetActive(true);
  spinner_->SetActive(true);
  errorText_->SetActive(false);
  retryButton_->SetActive(false);
  float left = kWaitingTime;
  // Checked before the loop, so an advertisement that is already ready needs no frame of waiting.
  bool ready = backend::AppLovinManager::IsADReady();
  while (!ready && left > 0) {
    co_await engine::NextFrame{};
    left -= engine::Time::deltaTime();
    ready = backend::AppLovinManager::IsADReady();
  }
  waiting_ = {};
  if (!ready) {
    spinner_->SetActive(false);
    errorText_->SetActive(true);
    retryButton_->SetActive(true);
    co_return;
  }
  window_->SetActive(false);
  // The stored callback is emptied before it runs, so it may itself call StartWaiting without its
  // new callback being lost.
  if (onAdReady_) std::exchange(onAdReady_, {})();
}

void WaitADSPanel::OnCloseClick() {
  if (waiting_) StopCoroutine(waiting_);
  waiting_ = {};
  onAdReady_ = {};
  window_->SetActive(false);
}

bool WaitADSPanel::isShown() const { return window_->activeSelf(); }
bool WaitADSPanel::isErrorShown() const { return isShown() && errorText_->activeSelf(); }

}  // namespace ui
