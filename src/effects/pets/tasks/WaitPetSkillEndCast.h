#pragma once
#include <cstdint>
#include <string>
#include "engine/bt/ActionTask.h"
#include "engine/Ref.h"
#include "src/effects/pets/PetSkill.h"

namespace effects {

// Runs from entry until the pet's skill next ends its cast.
class WaitPetSkillEndCast final : public engine::bt::ActionTask {
 public:
  ~WaitPetSkillEndCast() override;
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  std::string skill_;
  engine::Ref<PetSkill> subscribed_;
  std::uint64_t handler_ = 0;
  bool complete_ = false;
};

}  // namespace effects
