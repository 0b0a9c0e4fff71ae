#pragma once
#include <string>
#include "engine/bt/ConditionTask.h"
#include "engine/Ref.h"
#include "src/effects/pets/PetSkill.h"
#include "engine/bt/Shared.h"

namespace effects {

// Succeeds while the pet's skill is off cooldown and the target, one pets may attack, stands
// within its reach (widened by the target's collider when checkTargetCollider is set).
class CanPetCastSkill final : public engine::bt::ConditionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  std::string skill_;
  engine::Ref<PetSkill> cached_;
  engine::bt::SharedObject target_;
  bool checkTargetCollider_ = false;
};

}  // namespace effects
