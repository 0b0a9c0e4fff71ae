/*
 * Runs a timed fill that ends in one of two ways. Network creation resets the bar, subscribes to
 * the mob's death and starts the fill coroutine. If the time runs out, the coroutine drops the
 * subscription, emits the filled signal and hides the bar; if the mob dies first, OnMobDie stops
 * the coroutine, so the signal is not sent. An object without MobHealth just fills.
 */
#include "src/ui/widgets/ProgressBarController.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/player/health/Health.h"
#include "src/player/health/MobHealth.h"

namespace ui {

void ProgressBarController::SetBar(engine::Image* progressBarImage, engine::CanvasGroup* canvasGroup, float prBarFillTime) {
  progressBarImage_ = progressBarImage;
  canvasGroup_ = canvasGroup;
  prBarFillTime_ = prBarFillTime;
}

void ProgressBarController::Awake() { mobHealth_ = GetComponent<player::MobHealth>(); }

void ProgressBarController::OnDestroy() { StopListening(); }

// A listener id of 0 means not subscribed, so each path that ends the fill can call this without
// checking, even twice.
void ProgressBarController::StopListening() {
  if (player::MobHealth* health = mobHealth_.get(); health && deathListener_ != 0) health->onDie.Unsubscribe(deathListener_);
  deathListener_ = 0;
}

void ProgressBarController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // Covers a creation callback that comes before Awake has found the health.
  if (!mobHealth_) mobHealth_ = GetComponent<player::MobHealth>();
  // A repeated creation would otherwise leave the earlier subscription in place beside the new
  // one.
  StopListening();
  if (player::MobHealth* health = mobHealth_.get()) {
    deathListener_ = health->onDie.Subscribe([this](player::Health* dead, engine::Vector3 force) { OnMobDie(dead, force); });
  }
  if (engine::Image* image = progressBarImage_.get()) image->set_fillAmount(0);
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->set_alpha(1);
  if (fillRoutine_) StopCoroutine(fillRoutine_);
  fillRoutine_ = StartCoroutine(StartFillingBar());
}

engine::Routine ProgressBarController::StartFillingBar() {
  const float start = engine::Time::time();
  const float seconds = prBarFillTime_;
  // Fill per second: 4 seconds give 0.25. With no time to fill, the loop below doesn't run and the
  // rate goes unused.
  const float rate = seconds > 0 ? 1.0f / seconds : 1.0f;
  while (engine::Time::time() < start + seconds) {
    if (engine::Image* image = progressBarImage_.get()) image->set_fillAmount(image->fillAmount() + rate * engine::Time::deltaTime());
    co_await engine::NextFrame{};
  }
  fillRoutine_ = {};
  // Dropped before the signal, so a listener that kills the mob in response doesn't bring OnMobDie
  // in as well.
  StopListening();
  onProgressBarFilled.Emit();
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->set_alpha(0);
}

void ProgressBarController::OnMobDie(player::Health*, engine::Vector3) {
  StopListening();
  if (fillRoutine_) StopCoroutine(fillRoutine_);
  fillRoutine_ = {};
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->set_alpha(0);
}

float ProgressBarController::fill() const { return progressBarImage_ ? progressBarImage_->fillAmount() : 0.0f; }

bool ProgressBarController::isShown() const { return canvasGroup_ && canvasGroup_->alpha() > 0; }

}  // namespace ui
