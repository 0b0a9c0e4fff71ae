#pragma once
#include <string>
#include "engine/bt/ActionTask.h"
#include "engine/Ref.h"
#include "src/effects/pets/PetSkill.h"
#include "engine/bt/Shared.h"

namespace effects {

// Casts the pet's skill, at target when isCastTotarget is set; succeeds.
class CastPetSkill final : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  std::string skill_;
  engine::Ref<PetSkill> cached_;
  engine::bt::SharedObject target_;
  bool isCastTotarget_ = false;
};

}  // namespace effects
