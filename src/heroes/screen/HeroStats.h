#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
class WidgetTable;
}  // namespace engine

namespace heroes {

// A hero's four stat lines (health, damage, defence, critical chance); each setter shows its line.
class HeroStats final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void SetHealth(float value);
  void SetDamage(float value);
  void SetDefence(float value);
  // A fraction, shown as a whole percent.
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
