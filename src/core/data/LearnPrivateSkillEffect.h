#pragma once
#include "src/core/data/GameEffect.h"

namespace effects {

// The local hero learns a random skill of its own hero's book.
class LearnPrivateSkillEffect final : public GameEffect {
 public:
  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;
};

}  // namespace effects
