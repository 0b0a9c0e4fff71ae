/*
 * Declares a task that keeps its skill's name from the tree data and a reference resolved from it.
 */
#pragma once
#include <string>
#include "engine/bt/ActionTask.h"
#include "engine/Ref.h"
#include "src/effects/pets/PetSkill.h"

namespace effects {

// Stops the pet's skill; succeeds.
class StopCastPetSkill final : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  std::string skill_;
  // Filled on wake, so skill_ must be loaded before then.
  engine::Ref<PetSkill> cached_;
};

}  // namespace effects
