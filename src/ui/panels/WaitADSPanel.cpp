#include "src/ui/panels/WaitADSPanel.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/services/ADSController.h"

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
    if (auto* ads = engine::Singleton<backend::ADSController>::Get()) ads->CheckAD(std::move(onAdReady), [] {});
    return;
  }
  panel->onAdReady_ = std::move(onAdReady);
  panel->Wait();
}

void WaitADSPanel::Awake() { window_->SetActive(false); }

void WaitADSPanel::Wait() {
  window_->SetActive(true);
  spinner_->SetActive(true);
  errorText_->SetActive(false);
  retryButton_->SetActive(false);
  backend::ADSController* ads = engine::Singleton<backend::ADSController>::Get();
  const engine::Ref<WaitADSPanel> self(this);
  const auto failed = [self] {
    if (WaitADSPanel* panel = self.get()) {
      panel->spinner_->SetActive(false);
      panel->errorText_->SetActive(true);
      panel->retryButton_->SetActive(true);
    }
  };
  if (!ads) {
    failed();
    return;
  }
  ads->CheckAD(
      [self] {
        WaitADSPanel* panel = self.get();
        if (!panel || !panel->window_->activeSelf()) return;  // closed meanwhile
        panel->window_->SetActive(false);
        if (panel->onAdReady_) std::exchange(panel->onAdReady_, {})();
      },
      failed);
}

void WaitADSPanel::OnRetryClick() { Wait(); }

void WaitADSPanel::OnCloseClick() {
  onAdReady_ = {};
  window_->SetActive(false);
}

bool WaitADSPanel::isShown() const { return window_->activeSelf(); }
bool WaitADSPanel::isErrorShown() const { return isShown() && errorText_->activeSelf(); }

}  // namespace ui
