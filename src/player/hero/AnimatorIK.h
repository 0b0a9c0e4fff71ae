#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
}

namespace player {

// Turns a hero model's head and body towards a look point that always lies at height 2.
class AnimatorIK final : public engine::Component {
 public:
  static constexpr float kLookHeight = 2.0f;

  void Start() override;
  // The engine's look-at pass runs after the frame's movement, so the model looks where the hero
  // looks this frame.
  void LateUpdate() override;

  // The y given is ignored.
  void SetLookPoint(float x, float y, float z);
  engine::Vector3 GetLookPoint() const { return lookPoint_; }

 private:
  engine::Ref<engine::Animator> animator_;
  engine::Vector3 lookPoint_{0, kLookHeight, 0};
};

}  // namespace player
