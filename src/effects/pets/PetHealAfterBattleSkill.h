#pragma once
#include <string_view>

#include "src/core/events/Subscriptions.h"
#include "src/effects/pets/PetSkill.h"

namespace dungeon {
struct FightStatusEventArgs;
}

namespace effects {

// When a fight ends the owning client puts the description's effect on its pet. The master hears the
// room's fight end; the others hear the battle state the master sends them.
class PetHealAfterBattleSkill final : public PetSkill {
 public:
  std::string_view kindName() const override { return "PetHealAfterBattleSkill"; }

 protected:
  void Initialise() override;
  void CleanUp() override;

 private:
  void OnFightEnd(dungeon::FightStatusEventArgs* args);
  void OnBattleState(bool inBattle);
  void ApplyEffect();

  core::Subscriptions subs_;
};

}  // namespace effects
