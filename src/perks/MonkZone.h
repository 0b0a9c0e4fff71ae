#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Transform;
}

namespace perks {

// The qi wave's pooled circle: grows to its authored size, holds, shrinks, then goes back to its
// pool (1.95 s in all).
class MonkZone final : public engine::Component {
 public:
  static constexpr float kGrow = 0.2f;
  static constexpr float kHold = 1.5f;
  static constexpr float kShrink = 0.25f;

  // The circle inside the template; its local scale then is the wave's full size.
  void SetCircle(engine::Transform& circle);
  void Run();

 private:
  engine::Routine Play();

  engine::Ref<engine::GameObject> cirlce_;
  engine::Vector3 scale_{1.0f};
};

}  // namespace perks
