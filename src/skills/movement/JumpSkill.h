#pragma once
#include "engine/Math.h"
#include "engine/Routine.h"
#include "src/skills/core/HeroSkill.h"

namespace engine {
class MethodTable;
}

namespace skills {

class JumpSkillDescription;

// Throws the hero along an arc to a point up to distance ahead, at its take-off height, in
// distance / speed seconds. Only obstacles reaching 4 units up shorten the leap.
class JumpSkill final : public HeroSkill {
 public:
  static constexpr float kCastRadius = 0.3f;
  static constexpr float kObstacleHeight = 4.0f;

  static void BindMethods(engine::MethodTable& t);

  void Cast() override;
  void SetDescription(const SkillDescription* description) override;
  void OnDestroy() override;

  bool isFlying() const { return static_cast<bool>(flight_); }
  float flightTime() const { return flightTime_; }

  void PlaySound();

 private:
  engine::Vector3 JumpPoint(engine::Vector3 direction) const;
  void Land();
  engine::Routine Flight(engine::Vector3 jumpPoint);

  const JumpSkillDescription* myDescription_ = nullptr;
  engine::Vector3 startPosition_{0};
  engine::Vector3 track_{0};
  engine::Vector3 direction_{0};
  float flightTime_ = 0;
  float startTime_ = 0;
  float endTime_ = 0;
  float ySpeed_ = 0;
  engine::Coroutine flight_;
};

}  // namespace skills
