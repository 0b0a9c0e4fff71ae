#pragma once
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace player {
class MutationDescription;
}

namespace effects {

// Gives the target its mutation unless it has it, with the hint as the local player's.
class ApplyMutationEffect final : public GameEffect {
 public:
  // The name in the mutation catalogue; looked up when applied, as that catalogue's assets name
  // effects of this file.
  std::string mutationDescription;

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;
  // None, logged, when the catalogue lacks the name.
  const player::MutationDescription* Description() const;

  static constexpr auto Fields() {
    return engine::FieldTable{engine::Req("mutationDescription", &ApplyMutationEffect::mutationDescription)};
  }
};

}  // namespace effects
