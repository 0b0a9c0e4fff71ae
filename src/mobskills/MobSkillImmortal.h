#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class MethodTable;
}

namespace mobskills {

// Switches its mob's immortality on every client, with the shield effect shown meanwhile.
class MobSkillImmortal final : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  void SetShieldFx(engine::GameObject* shield) { shieldFx_ = shield; }
  // Any client: one call to all.
  void SetImmortal(bool isImmortal);

  // Receivers.
  void SetMobImmortal();
  void SetMobNotImmortal();

 private:
  void Apply(bool immortal);

  engine::Ref<engine::GameObject> shieldFx_;
};

}  // namespace mobskills
