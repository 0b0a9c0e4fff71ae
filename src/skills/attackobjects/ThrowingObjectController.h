#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

namespace engine {
class GameObject;
class MethodTable;
}

namespace skills {

// Flies the object it sits on along an arc to a drop point, on this client only, and remembers who
// threw it.
class ThrowingObjectController final : public engine::Component {
 public:
  static constexpr float kFlightTime = 0.6f;  // seconds
  static constexpr float kArcHeight = 2.0f;   // units above the straight line at mid-flight

  static void BindMethods(engine::MethodTable& t);

  void RunLocaly(engine::Vector3 dropPoint, engine::GameObject& owner);
  engine::GameObject* owner() const { return owner_.get(); }
  bool isFlying() const { return isFlying_; }
  // Called once per throw, when the object reaches its drop point.
  engine::Signal<>& onLanded() { return onLanded_; }

  void Update() override;
  // Back to its pool mid-flight: the flight ends without a landing.
  void OnDespawned();

 private:
  engine::Ref<engine::GameObject> owner_;
  engine::Vector3 from_{0};
  engine::Vector3 to_{0};
  float elapsed_ = 0;
  bool isFlying_ = false;
  engine::Signal<> onLanded_;
};

}  // namespace skills
