/*
 * Shows the health label and fill, and a shield drawn as two layers, each with a trail that lags
 * behind when the layer shrinks. SetHealth and SetShield write the label and the layers at once;
 * Update then moves only the trails, using the speed and threshold stored by the last SetShield.
 * The front trail drains before the back one starts, so a loss across both layers reads as one
 * continuous fall. The widgets must be bound before Awake, which dereferences the four shield
 * images without a check.
 */
#include "src/hud/HealthBarController.h"


#include "engine/Format.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/ColorData.h"

namespace hud {

void HealthBarController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Fill", &HealthBarController::healthBarFill_);
  t.Widget("Label", &HealthBarController::healthLabel_);
  t.Widget("ShieldBack", &HealthBarController::shieldBarBack_);
  t.Widget("ShieldBackTrail", &HealthBarController::barBackBg_);
  t.Widget("ShieldFront", &HealthBarController::shieldBarFront_);
  t.Widget("ShieldFrontTrail", &HealthBarController::barFrontBg_);
}

HealthBarController* HealthBarController::Get() { return engine::Singleton<HealthBarController>::Get(); }

void HealthBarController::Awake() {
  // One colour from the data file tints both layers and both trails.
  const engine::Color color = core::ColorData::Load("core/ShieldColorData.json").color;
  for (engine::Image* fill : {shieldBarFront_.get(), shieldBarBack_.get(), barFrontBg_.get(), barBackBg_.get()}) {
    fill->set_fillAmount(0.0f);
    fill->set_color(color);
  }
}

// Example at speed 0.5: the front layer was at 0.3 and SetShield now gives back at 0.8. The front
// trail takes about 0.6 seconds from 0.3 to 0, and only then does the back trail fall from 1 to
// 0.8, in about 0.4 seconds.
void HealthBarController::Update() {
  engine::Image& front = *shieldBarFront_;
  engine::Image& back = *shieldBarBack_;
  engine::Image& frontTrail = *barFrontBg_;
  engine::Image& backTrail = *barBackBg_;
  const float step = engine::Time::deltaTime() * speed_;
  if (frontTrail.fillAmount() > front.fillAmount()) frontTrail.set_fillAmount(frontTrail.fillAmount() - step);
  // The threshold cuts off the last sliver and any step below 0, and opens the way for the back
  // trail.
  if (frontTrail.fillAmount() <= emptyHp_) {
    frontTrail.set_fillAmount(0.0f);
    if (backTrail.fillAmount() > back.fillAmount()) backTrail.set_fillAmount(backTrail.fillAmount() - step);
  }
  // A trail is never left under its layer: this undoes a step that went too far, and lifts the
  // trail at once when the shield grows.
  if (frontTrail.fillAmount() < front.fillAmount()) frontTrail.set_fillAmount(front.fillAmount());
  if (backTrail.fillAmount() < back.fillAmount()) backTrail.set_fillAmount(back.fillAmount());
}

void HealthBarController::SetHealth(int health, int max) {
  healthLabel_->set_text(engine::Format("{0}/{1}", health, max));
  // Cast before dividing, since integer division would give 0 for 30 of 120 instead of 0.25.
  healthBarFill_->set_fillAmount(max > 0 ? static_cast<float>(health) / static_cast<float>(max) : 0.0f);
}

void HealthBarController::SetShield(ShieldBar bar, float fill, float speed, float emptyHp) {
  speed_ = speed;
  emptyHp_ = emptyHp;
  switch (bar) {
    case ShieldBar::front:
      // The front layer lies on top of a full back one, so fill counts for the front alone.
      shieldBarBack_->set_fillAmount(1.0f);
      shieldBarFront_->set_fillAmount(fill);
      break;
    case ShieldBar::back:
      shieldBarFront_->set_fillAmount(0.0f);
      shieldBarBack_->set_fillAmount(fill);
      break;
    case ShieldBar::both:
      shieldBarFront_->set_fillAmount(0.0f);
      shieldBarBack_->set_fillAmount(0.0f);
      break;
  }
}

}  // namespace hud
