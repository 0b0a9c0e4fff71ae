#pragma once
#include <string>

#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/render/WorldLabel.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}

namespace hud {

// The small bar that floats over a combatant: health fill, level number, shown or hidden as a
// whole. Builds its widgets when it wakes; hangs on a child of the combatant, over which the window
// draws it.
class HealthBar : public engine::WorldLabel {
 public:
  static constexpr float kHeight = 2.5f;  // over a figure two units tall

  void Awake() override;

  // The fill's colour, the bar's width (1 for a common bar) and its height over the combatant.
  void SetLook(engine::Color barColor, float width, float height);

  const engine::Transform& anchor() const override;
  float height() const override { return height_; }
  Content content() const override;

  virtual void SetBar(int) {}
  virtual void SetHp(int) {}

  void SetHpBarSprite(const std::string& sprite);
  // 0 writes an empty text and keeps the colour.
  void SetLevel(int value, engine::Color color);
  void SetFilling(float fraction);
  void ShowHp();
  void Hide();

  engine::Image* healthBar() const { return healthBar_.get(); }
  engine::Text* level() const { return level_.get(); }
  engine::CanvasGroup* canvasGroup() const { return canvasGroup_.get(); }

 private:
  engine::Ref<engine::Image> healthBar_;
  engine::Ref<engine::Text> level_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Color barColor_ = engine::Color(0.85f, 0.2f, 0.2f);
  float width_ = 1.0f;
  float height_ = kHeight;
};

}  // namespace hud
