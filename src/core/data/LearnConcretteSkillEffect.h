#pragma once

#include "engine/FieldTable.h"
#include "src/core/data/AssetRefs.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// The target learns that skill into its book, when its book holds it unlearned.
class LearnConcretteSkillEffect final : public GameEffect {
 public:
  // Authored as the skill's name; its record is the target's own.
  const skills::SkillDescription* skillInfo = nullptr;

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("skillInfo", &LearnConcretteSkillEffect::skillInfo, core::ReadSkillRef),
    };
  }
};

}  // namespace effects
