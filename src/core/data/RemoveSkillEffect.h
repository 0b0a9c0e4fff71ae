#pragma once

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// The target forgets skillCount learned skills at random (never a start or the main skill).
class RemoveSkillEffect final : public GameEffect {
 public:
  int skillCount = 1;

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("skillCount", &RemoveSkillEffect::skillCount),
    };
  }
};

}  // namespace effects
