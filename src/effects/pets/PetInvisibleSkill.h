#pragma once
#include <string_view>

#include "engine/Ref.h"
#include "src/effects/pets/PetSkill.h"

namespace engine {
class MethodTable;
}

namespace effects {

class PetModelController;
class PetModelMaterials;

// Mobs lose the pet until the skill stops: the owner sees it see-through, the others not at all.
class PetInvisibleSkill final : public PetSkill {
 public:
  static constexpr float kFxSeconds = 3.0f;

  static void BindMethods(engine::MethodTable& t);
  std::string_view kindName() const override { return "PetInvisibleSkill"; }

  void Cast() override;
  void StopCast() override;

  // Receivers.
  void StartInvisible();
  void EndInvisible();

 protected:
  void Initialise() override;

 private:
  void SpawnInvisFx();

  engine::Ref<PetModelController> petModelController_;
  engine::Ref<PetModelMaterials> modelMaterials_;
};

}  // namespace effects
