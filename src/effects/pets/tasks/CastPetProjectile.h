#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"
#include "src/effects/pets/PetCastProjectileSkill.h"

namespace effects {

// Fires the pet's projectile skill at target; succeeds.
class CastPetProjectile final : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<PetCastProjectileSkill> skill_;
  engine::bt::SharedObject target_;
};

}  // namespace effects
