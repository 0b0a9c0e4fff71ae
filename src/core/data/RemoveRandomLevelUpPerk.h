#pragma once

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// Takes perkCount level-up perks of this run back into the offer at random; what they gave stays.
class RemoveRandomLevelUpPerk final : public GameEffect {
 public:
  int perkCount = 1;

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("perkCount", &RemoveRandomLevelUpPerk::perkCount),
    };
  }
};

}  // namespace effects
