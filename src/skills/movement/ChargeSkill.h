#pragma once
#include "engine/Math.h"
#include "engine/Routine.h"
#include "src/skills/core/HeroSkill.h"

namespace engine {
class MethodTable;
}

namespace skills {

class ChargeSkillDescription;

// Rushes the hero along its movement (else where it looks) until it has covered distanse or the
// next step would meet a wall or a mob. The caster's client moves the hero; the others see the
// move through the hero's movement sync.
class ChargeSkill final : public HeroSkill {
 public:
  static constexpr float kCastRadius = 0.3f;
  static constexpr float kStepMargin = 1.05f;
  static constexpr float kFxSeconds = 1.0f;

  static void BindMethods(engine::MethodTable& t);

  void Cast() override;
  void SetDescription(const SkillDescription* description) override;
  void OnDestroy() override;

  bool isRushing() const { return static_cast<bool>(rush_); }

  void ShowFx();

 private:
  bool Blocked(engine::Vector3 direction) const;
  void AllowMoving();
  engine::Routine Rush(engine::Vector3 direction);

  const ChargeSkillDescription* myDescription_ = nullptr;
  engine::Vector3 startPosition_{0};
  engine::Coroutine rush_;
};

}  // namespace skills
