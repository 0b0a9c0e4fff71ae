#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/hud/ShieldBar.h"

namespace engine {
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace hud {

// The own hero's bar on the screen HUD: "health/max" over the fill, and a two-layer shield
// overlay whose trailing fills fall back to their layers at speed fill units a second.
class HealthBarController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  // The scene's bar; null where the HUD has none.
  static HealthBarController* Get();

  void Awake() override;
  // Moves the trailing fills; allocates nothing.
  void Update() override;

  // A max of 0 or less empties the fill rather than dividing by it.
  void SetHealth(int health, int max);
  // front: the back layer full and the front at fill; back: the front empty and the back at fill;
  // both: both layers empty.
  void SetShield(ShieldBar bar, float fill, float speed, float emptyHp);

  engine::Image* healthBarFill() const { return healthBarFill_.get(); }
  engine::Text* healthLabel() const { return healthLabel_.get(); }
  engine::Image* shieldBarFront() const { return shieldBarFront_.get(); }
  engine::Image* shieldBarBack() const { return shieldBarBack_.get(); }
  engine::Image* barFrontBg() const { return barFrontBg_.get(); }
  engine::Image* barBackBg() const { return barBackBg_.get(); }

 private:
  engine::Ref<engine::Image> healthBarFill_;
  engine::Ref<engine::Text> healthLabel_;
  engine::Ref<engine::Image> shieldBarFront_;
  engine::Ref<engine::Image> shieldBarBack_;
  engine::Ref<engine::Image> barFrontBg_;
  engine::Ref<engine::Image> barBackBg_;
  float speed_ = 0.0f;
  float emptyHp_ = 0.0f;
};

}  // namespace hud
