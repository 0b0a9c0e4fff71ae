#pragma once
#include <cstdint>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/skills/core/Skill.h"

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
class BlinkSkill final : public Skill {
 public:
  static constexpr float kCastRadius = 0.3f;

  static void BindMethods(engine::MethodTable& t);

  void OnAwake() override;
  void Cast() override;
  void SetDescription(const SkillDescription* description) override;

  // Where a blink from the hero's spot towards aim ends.
  engine::Vector3 EndPoint(engine::Vector3 aim) const;

  void StartBlinkRPC();
  void EndBlinkRPC(engine::Vector3 endPoint);

 private:
  const BlinkSkillDescription* myDescription_ = nullptr;
  engine::Ref<realtime::NetworkView> heroView_;
};

}  // namespace skills
