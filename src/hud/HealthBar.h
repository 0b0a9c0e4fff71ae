#pragma once
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}

namespace hud {

// The small bar that floats over a combatant on the world canvas: health fill over its frame,
// level number, an optional shield fill and shield mark, shown or hidden as a whole. Builds its
// widgets when it wakes; the world canvas' drawer pools it and its owner binds it.
class HealthBar : public engine::Component {
 public:
  // In the bar's own units; the drawer shows bars at half scale.
  static constexpr float kWidth = 112;
  static constexpr float kBarHeight = 14;
  // Round the texts over a bar, which stand over the floor.
  static constexpr engine::Color kTextOutline{0.02f, 0.02f, 0.04f, 0.8f};

  void Awake() override;

  // The bar's width against a common bar's, and the fill's colour while no look sets a sprite.
  void SetLook(engine::Color barColor, float width);

  virtual void SetBar(int) {}
  virtual void SetHp(int) {}

  // The health fill takes the sprite; with a list, the first frame image takes its first sprite.
  void SetHpBarSprite(const std::string& sprite, const std::vector<std::string>* sprites = nullptr);
  // 0 writes an empty text and keeps the colour.
  void SetLevel(int value, engine::Color color);
  void HideLevel();
  void ShowLevel();
  void SetFilling(float fraction);
  void ShowHp();
  void Hide();
  // The shield's fill; the shield mark shows exactly while it is not 0. A bar built without a
  // shield fill logs instead.
  void UpdateShieldBar(float fraction);

  engine::Image* healthBar() const { return healthBar_.get(); }
  engine::Image* shieldBar() const { return shieldBar_.get(); }
  engine::GameObject* shield() const { return shield_.get(); }
  engine::Text* level() const { return level_.get(); }
  engine::CanvasGroup* canvasGroup() const { return canvasGroup_.get(); }

 protected:
  // Hero bars carry a shield; the others are built without one.
  void BuildShield();
  // The bar and what travels with it, at a point of the world; neither is drawn while the point is
  // off the screen.
  void PlaceAt(engine::Vector3 world, engine::RectTransform* companion);
  engine::RectTransform& rect() const;
  // What the bar draws; hidden while it is out of sight.
  engine::GameObject& content() const;

 private:
  engine::Ref<engine::RectTransform> content_;
  engine::Ref<engine::Image> healthBar_;
  engine::Ref<engine::Image> shieldBar_;
  engine::Ref<engine::GameObject> shield_;
  std::vector<engine::Ref<engine::Image>> otherImages_;
  engine::Ref<engine::Text> level_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
};

}  // namespace hud
