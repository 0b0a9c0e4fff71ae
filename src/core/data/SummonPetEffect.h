#pragma once
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// Switches the affected hero's own pet to the pets-list entry whose template is pet.
class SummonPetEffect final : public GameEffect {
 public:
  std::string pet;  // template of an entry of the pets list

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;

  static constexpr auto Fields() { return engine::FieldTable{engine::Req("pet", &SummonPetEffect::pet)}; }
};

}  // namespace effects
