#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}

namespace hud {

// The small bar that floats over a combatant: health fill, level number, shown or hidden as a
// whole. Builds its widgets when it wakes.
class HealthBar : public engine::Component {
 public:
  void Awake() override;

  virtual void SetBar(int) {}
  virtual void SetHp(int) {}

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
};

}  // namespace hud
