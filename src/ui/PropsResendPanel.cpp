#include "src/ui/PropsResendPanel.h"

#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/backend/store/NetworkPrefsEvents.h"

namespace ui {

void PropsResendPanel::Awake() {
  auto& progress = engine::GameObject::Create<engine::RectTransform>("progressPanel", &transform());
  auto& bar = engine::GameObject::Create<engine::RectTransform>("progressBar", &progress.transform());
  auto& image = bar.AddComponent<engine::Image>();
  image.set_fillAmount(0.0f);
  auto& tryLater = engine::GameObject::Create<engine::RectTransform>("tryLaterPanel", &transform());
  progress.SetActive(false);
  tryLater.SetActive(false);
  progressPanel_ = &progress;
  tryLaterPanel_ = &tryLater;
  progressBar_ = &image;
  subs_.Add<backend::OnPropsResendStartEvent>(this, &PropsResendPanel::Show);
  subs_.Add<backend::OnPropsResendEndEvent>(this, &PropsResendPanel::Hide);
}

void PropsResendPanel::Show() {
  if (timer_) StopCoroutine(timer_);
  if (tryLaterPanel_) tryLaterPanel_->SetActive(false);
  if (progressPanel_) progressPanel_->SetActive(true);
  timer_ = StartCoroutine(FillBar());
}

void PropsResendPanel::Hide() {
  if (timer_) StopCoroutine(timer_);
  timer_ = {};
  if (progressPanel_) progressPanel_->SetActive(false);
  if (tryLaterPanel_) tryLaterPanel_->SetActive(false);
}

engine::Routine PropsResendPanel::FillBar() {
  float elapsed = 0.0f;
  while (elapsed < kFillSeconds) {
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
