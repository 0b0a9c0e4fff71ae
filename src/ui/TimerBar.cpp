/*
 * Keeps a fill bar placed over its owner by turning a world point into a canvas position in each
 * LateUpdate.
 */
#include "src/ui/TimerBar.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTable.h"
#include "src/ui/WorldCanvasDrawer.h"

namespace ui {

void TimerBar::BindWidgets(engine::WidgetTable& t) { t.Widget("Fill", &TimerBar::bar_); }

void TimerBar::Awake() { rectTransform_ = gameObject().GetComponent<engine::RectTransform>(); }

void TimerBar::SetOwner(engine::GameObject& owner) { owner_ = &owner; }

void TimerBar::SetFillValue(float value) {
  if (engine::Image* bar = bar_.get()) bar->set_fillAmount(value);
}

float TimerBar::fillValue() const { return bar_ ? bar_->fillAmount() : 0.0f; }

void TimerBar::LateUpdate() {
  const engine::GameObject* owner = owner_.get();
  // An owner never set counts the same as one that is gone, so SetOwner must come before the first
  // LateUpdate.
  if (!owner) {
    gameObject().SetActive(false);
    return;
  }
  // An owner at height 2 puts the bar at height 5.
  const engine::Vector3 over = owner->transform().position() + engine::Vector3(0, kHeight, 0);
  if (engine::RectTransform* rect = rectTransform_.get()) {
    rect->set_anchoredPosition(WorldCanvasDrawer::Get().WorldToAnchored(over));
  }
}

}  // namespace ui
