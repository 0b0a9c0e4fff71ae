#pragma once
#include <string_view>

#include "src/core/events/Subscriptions.h"
#include "src/effects/pets/PetSkill.h"

namespace engine {
class MethodTable;
}

namespace effects {

// When the hero casts its pet-improving skill, the owning client has every client put the
// description's effects on the pet.
class PetApplyEffectSkill final : public PetSkill {
 public:
  static void BindMethods(engine::MethodTable& t);
  std::string_view kindName() const override { return "PetApplyEffectSkill"; }

  void Cast() override;

  // Receiver.
  void ApplyEffectsRPC();

 protected:
  void Initialise() override;
  void CleanUp() override;

 private:
  void OnImprovePets();

  core::Subscriptions subs_;
};

}  // namespace effects
