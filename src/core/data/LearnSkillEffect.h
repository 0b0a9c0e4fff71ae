#pragma once
#include "src/core/data/GameEffect.h"

namespace effects {

// A spell book: the local hero learns a random skill.
class LearnSkillEffect final : public GameEffect {
 public:
  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;
};

}  // namespace effects
