#include "src/hud/HealthBar.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace hud {

void HealthBar::Awake() {
  canvasGroup_ = &gameObject().AddComponent<engine::CanvasGroup>();
  auto& fill = engine::GameObject::Create<engine::RectTransform>("healthBar", &transform());
  healthBar_ = &fill.AddComponent<engine::Image>();
  healthBar_->set_type(engine::Image::Type::Filled);
  healthBar_->set_fillMethod(engine::Image::FillMethod::Horizontal);
  level_ = &engine::GameObject::Create<engine::RectTransform>("level", &transform()).AddComponent<engine::Text>();
}

void HealthBar::SetLook(engine::Color barColor, float width, float height) {
  barColor_ = barColor;
  width_ = width;
  height_ = height;
}

const engine::Transform& HealthBar::anchor() const {
  const engine::Transform* parent = transform().parent();
  return parent ? *parent : transform();
}

engine::WorldLabel::Content HealthBar::content() const {
  Content c;
  if (healthBar_) c.fill = healthBar_->fillAmount();
  if (level_) {
    c.level = level_->text();
    c.levelColor = level_->color();
  }
  c.barColor = barColor_;
  c.barWidth = width_;
  c.alpha = canvasGroup_ ? canvasGroup_->alpha() : 1.0f;
  return c;
}

void HealthBar::SetLevel(int value, engine::Color color) {
  if (!level_) return;
  if (value == 0) {
    level_->set_text("");
    return;
  }
  level_->set_text(std::to_string(value));
  level_->set_color(color);
}

void HealthBar::SetHpBarSprite(const std::string& sprite) {
  if (healthBar_) healthBar_->set_sprite(sprite);
}

void HealthBar::SetFilling(float fraction) {
  if (healthBar_) healthBar_->set_fillAmount(fraction);
}

void HealthBar::ShowHp() {
  if (canvasGroup_) canvasGroup_->set_alpha(1.0f);
}

void HealthBar::Hide() {
  if (canvasGroup_) canvasGroup_->set_alpha(0.0f);
}

}  // namespace hud
