#pragma once
#include <cstdint>

#include "engine/Math.h"
#include "src/skills/core/HeroSkill.h"

namespace engine {
class MethodTable;
}
namespace realtime {
class NetworkView;
}

namespace skills {

class BlinkSkillDescription;

// Moves the hero at once up to blinkDistanse along where it faces, stopping one body radius short
// of a wall. It pays no mana; the other clients see the move through the hero's movement sync.
class BlinkSkill final : public HeroSkill {
 public:
  static constexpr float kCastRadius = 0.3f;

  static void BindMethods(engine::MethodTable& t);

  void Cast() override;
  void SetDescription(const SkillDescription* description) override;

  // Where a blink from the hero's spot towards aim ends.
  engine::Vector3 EndPoint(engine::Vector3 aim) const;

  void StartBlinkRPC();
  void EndBlinkRPC(engine::Vector3 endPoint);

 private:
  const BlinkSkillDescription* myDescription_ = nullptr;
};

}  // namespace skills
