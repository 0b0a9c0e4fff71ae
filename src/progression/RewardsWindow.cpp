#include "src/progression/RewardsWindow.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTable.h"
#include "src/hud/ProgressGradient.h"

namespace progression {

void RewardsWindow::BindWidgets(engine::WidgetTable& t) {
  t.Widget("rewardsLine", &RewardsWindow::rewardsLine_);
  t.Widget("rewardsLine/progressGradient", &RewardsWindow::progressGradient_);
}

void RewardsWindow::OnDestroy() {
  if (scroll_) scroll_->Kill();
}

void RewardsWindow::UpdateLine() {
  engine::RectTransform* line = rewardsLine_.get();
  if (!line) return;
  if (hud::ProgressGradient* gradient = progressGradient_.get()) gradient->SetPosition(gradientPoint_);
  const engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
  const auto* canvasRect = canvas ? canvas->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  const float halfCanvas = canvasRect ? canvasRect->width() / 2 : 0.0f;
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
