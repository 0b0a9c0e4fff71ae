#pragma once
#include <cstdint>

#include "engine/Ref.h"
#include "src/effects/pets/Pet.h"

namespace core {
class AnimalDescription;
}
namespace engine {
class MethodTable;
}
namespace effects {
class PetHealth;
}

namespace player {

class PlayerParams;

// A hero's own pet that grows with the hero: its maximum health and power follow the hero's
// maximum health by the pet's coefficients.
class Animal final : public effects::Pet {
 public:
  static void BindMethods(engine::MethodTable& t);

  // Receiver: every client learns the pet's owner, so its tasks and skills find it there too.
  void SetPetOwner(std::int32_t petViewId, std::int32_t heroViewId);

 protected:
  void CleanUp() override;
  void SetDescription(const core::PetDescription& description) override;
  void SetOwner(engine::GameObject& pet) override;
  void Init(engine::GameObject& pet) override;
  void SetHp() override;
  void SetSkillPower() override;

 private:
  void OnHeroMaxHpChange();
  void Unsubscribe();

  const core::AnimalDescription* description_ = nullptr;
  engine::Ref<PlayerParams> heroParams_;
  engine::Ref<PlayerParams> petParams_;
  engine::Ref<effects::PetHealth> petHealth_;
  std::uint64_t maxHpHandler_ = 0;
  int hpModifier_ = -1;
};

}  // namespace player
