#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
class WidgetTable;
}  // namespace engine

namespace heroes {

// Four stat lines of a hero (health, damage, defence, critical chance), each its localised name
// and the value in colour; the heroes screen and the hero card lay one out ("HeroStats").
class HeroStats final : public engine::Component {
 public:
  static constexpr const char* kValueColour = " <color=#2CE3FEFF>";

  static void BindWidgets(engine::WidgetTable& t);

  // Each shows its line.
  void SetHealth(float value);
  void SetDamage(float value);
  void SetDefence(float value);
  // A fraction, shown as a whole percentage.
  void SetCritChance(float value);
  void HideSlots();

  engine::Text* healthText() const { return healthText_.get(); }
  engine::Text* damageText() const { return damageText_.get(); }
  engine::Text* defenceText() const { return defenceText_.get(); }
  engine::Text* critChanceText() const { return critChanceText_.get(); }

 private:
  engine::Ref<engine::GameObject> healthSlot_;
  engine::Ref<engine::Text> healthText_;
  engine::Ref<engine::GameObject> damageSlot_;
  engine::Ref<engine::Text> damageText_;
  engine::Ref<engine::GameObject> defenceSlot_;
  engine::Ref<engine::Text> defenceText_;
  engine::Ref<engine::GameObject> critChanceSlot_;
  engine::Ref<engine::Text> critChanceText_;
};

}  // namespace heroes
