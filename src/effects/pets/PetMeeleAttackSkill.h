#pragma once
#include <cstdint>
#include <string_view>
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/effects/pets/PetSkill.h"

namespace engine {
class GameObject;
class MethodTable;
}  // namespace engine

namespace effects {

// A melee blow: the pet closes in for half a second, then every client applies the blow to its copy
// of the target.
class PetMeeleAttackSkill final : public PetSkill {
 public:
  static constexpr float kCloseInSeconds = 0.5f;
  static constexpr float kCloseInSpeed = 3.0f;
  static constexpr float kPushForward = 5000.0f;
  static constexpr float kPushUp = 2000.0f;

  static void BindMethods(engine::MethodTable& t);
  std::string_view kindName() const override { return "PetMeeleAttackSkill"; }

  void set_attackSound(std::string sound) { attackSound_ = std::move(sound); }
  void set_isOneAttackAnimation(bool one) { isOneAttackAnimation_ = one; }

  void CastToTarget(engine::GameObject* target) override;
  // The blow's damage: the description's plus the pet's power.
  int BlowDamage() const;

  // Receiver.
  void MeeleDamageRPC(std::int32_t targetViewId, std::int32_t damage);

 protected:
  void OnDie(player::Health* health, engine::Vector3 force) override;

 private:
  engine::Routine Blow(engine::Ref<engine::GameObject> target, std::int32_t damage);

  std::string attackSound_;
  engine::Coroutine blow_;
  bool isOneAttackAnimation_ = true;
};

}  // namespace effects
