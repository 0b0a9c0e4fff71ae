/*
 * Two views driven by the start and end events of a resend: Show starts the FillBar coroutine,
 * which fills the bar frame by frame and then swaps it for the try-later view, while Hide stops it
 * and closes both. The timer handle is the state they share.
 */
#include "src/ui/PropsResendPanel.h"

#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefsEvents.h"

namespace ui {

void PropsResendPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("progressPanel", &PropsResendPanel::progressPanel_);
  t.Widget("tryLaterPanel", &PropsResendPanel::tryLaterPanel_);
  t.Widget("progressPanel/Bar/progressBar", &PropsResendPanel::progressBar_);
}

void PropsResendPanel::Awake() {
  subs_.Add<backend::OnPropsResendStartEvent>(this, &PropsResendPanel::Show);
  subs_.Add<backend::OnPropsResendEndEvent>(this, &PropsResendPanel::Hide);
}

void PropsResendPanel::Show() {
  // A repeated start event restarts the fill instead of running two at once.
  if (timer_) StopCoroutine(timer_);
  if (tryLaterPanel_) tryLaterPanel_->SetActive(false);
  if (progressPanel_) progressPanel_->SetActive(true);
  timer_ = StartCoroutine(FillBar());
}

void PropsResendPanel::Hide() {
  // Without the stop, a running fill would still open the try-later view after the end event.
  if (timer_) StopCoroutine(timer_);
  timer_ = {};
  if (progressPanel_) progressPanel_->SetActive(false);
  if (tryLaterPanel_) tryLaterPanel_->SetActive(false);
}

engine::Routine PropsResendPanel::FillBar() {
  float elapsed = 0.0f;
  while (elapsed < kFillSeconds) {
    // Halfway, at 1.5 of 3 seconds, the fill is 0.5.
    if (progressBar_) progressBar_->set_fillAmount(elapsed / kFillSeconds);
    co_await engine::NextFrame{};
    elapsed += engine::Time::deltaTime();
  }
  if (progressBar_) progressBar_->set_fillAmount(1.0f);
  if (progressPanel_) progressPanel_->SetActive(false);
  if (tryLaterPanel_) tryLaterPanel_->SetActive(true);
  timer_ = {};
}

}  // namespace ui
