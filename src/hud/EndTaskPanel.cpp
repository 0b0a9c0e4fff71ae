/*
 * Shows a finished task's text as a banner that is visible only while its canvas group's alpha is
 * above zero. ShowPanel writes the text and starts a coroutine, which after its wait raises alpha
 * and starts the slide; the slide's callback drops alpha again. The object stays active
 * throughout, since it has to run that coroutine.
 */
#include "src/hud/EndTaskPanel.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/audio/AudioManager.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/ui/widgets/BannerSlide.h"

namespace hud {

void EndTaskPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &EndTaskPanel::canvasGroup_);
  t.Widget("description", &EndTaskPanel::description_);
}

EndTaskPanel* EndTaskPanel::Get() { return engine::Singleton<EndTaskPanel>::Get(); }

void EndTaskPanel::Awake() {
  canvasGroup_->set_alpha(0.0f);
  canvasGroup_->set_interactable(false);
  canvasGroup_->set_blocksRaycasts(false);
}

void EndTaskPanel::OnDestroy() {
  if (slide_) slide_->Kill();
}

bool EndTaskPanel::isShown() const { return canvasGroup_->alpha() > 0.0f; }

void EndTaskPanel::ShowPanel(const std::string& description, float delaySeconds) {
  description_->set_text(description);
  // A second call during the wait replaces the pending one, so the banner slides once, with the
  // newest text and delay.
  if (delay_) StopCoroutine(delay_);
  delay_ = StartCoroutine(SlideLater(delaySeconds));
}

engine::Routine EndTaskPanel::SlideLater(float delaySeconds) {
  // The level-up that did the task may open its window, which stops the game clock.
  co_await engine::WaitForSecondsRealtime{delaySeconds + kPause};
  // The handle is dropped once the wait ends, so a later ShowPanel does not stop a finished
  // routine.
  delay_ = {};
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("tutorTaskComplete");
  if (slide_) slide_->Kill();
  canvasGroup_->set_alpha(1.0f);
  slide_ = ui::BannerSlide::Play(gameObject(), [this] { canvasGroup_->set_alpha(0.0f); });
  slide_->SetUpdate(true);
}

}  // namespace hud
