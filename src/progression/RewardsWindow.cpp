#include "src/progression/RewardsWindow.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace progression {

void RewardsWindow::Setup(engine::RectTransform* rewardsLine, engine::RectTransform* mainCanvasRectTransform) {
  rewardsLine_ = rewardsLine;
  mainCanvasRectTransform_ = mainCanvasRectTransform;
}

void RewardsWindow::OnDestroy() {
  if (scroll_) scroll_->Kill();
}

void RewardsWindow::UpdateLine() {
  engine::RectTransform* line = rewardsLine_.get();
  if (!line) return;
  const float halfCanvas = mainCanvasRectTransform_ ? mainCanvasRectTransform_->width() / 2 : 0.0f;
  const float x = linePoint_ - halfCanvas;
  const float target = x < 0 ? 0.0f : -x;
  if (scroll_) scroll_->Kill();
  engine::Ref<engine::RectTransform> lineRef(line);
  scroll_ = engine::Tweens::To<float>(
      [lineRef] { return lineRef ? lineRef->anchoredPosition().x : 0.0f; },
      [lineRef](float value) {
        if (engine::RectTransform* rect = lineRef.get()) rect->set_anchoredPosition({value, rect->anchoredPosition().y});
      },
      target, 0.3f);
  scroll_->SetDelay(0.1f).SetLink(*line);
}

}  // namespace progression
