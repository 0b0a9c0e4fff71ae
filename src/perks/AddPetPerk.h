#pragma once
#include <string>

#include "src/perks/HeroStartPerk.h"

namespace perks {

// A pet that fights beside the hero from the start of the run, its shots scaled by damageCoef of
// the hero's power. Made by the hero's owning client (the master for a bot).
class AddPetPerk final : public HeroStartPerk {
 public:
  static constexpr float kPetAhead = 1.5f;

  std::string pet;  // networked pet template
  float damageCoef = 0;

  void Impact(engine::GameObject& hero) const override;

  static constexpr auto OwnFields() {
    return engine::FieldTable{engine::Req("pet", &AddPetPerk::pet), engine::Opt("damageCoef", &AddPetPerk::damageCoef)};
  }
};

}  // namespace perks
