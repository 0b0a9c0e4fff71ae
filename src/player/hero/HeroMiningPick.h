#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class MethodTable;
}

namespace player {

// On a hero's model: the pick it holds while mining a gold ore, hidden otherwise.
class HeroMiningPick final : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  // The hit moment of the swing: the ore it holds takes one hit at the pick.
  void OnHitAnimation();
  // Set by the model's template.
  void set_pickObject(engine::GameObject* pick) { pickObject_ = pick; }
  engine::GameObject* pickObject() const { return pickObject_.get(); }

  void ShowPick();
  // Hides the pick and forgets the ore.
  void HidePick();
  void SetOre(engine::GameObject* goldOre) { goldOre_ = goldOre; }
  engine::GameObject* goldOre() const { return goldOre_.get(); }

 private:
  engine::Ref<engine::GameObject> pickObject_;
  engine::Ref<engine::GameObject> goldOre_;
};

}  // namespace player
