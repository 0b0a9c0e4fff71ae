#pragma once
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace effects {

// Writes the pet's projectile damage, its coefficient of the owner's power, when the tree wakes.
class GetPetDamage final : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;

 private:
  engine::bt::SharedInt damage_;
};

}  // namespace effects
