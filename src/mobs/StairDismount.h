#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Rigidbody;
}
namespace player {
class Health;
}

namespace mobs {

// A mob without a death clip falls as a ragdoll on every client: at its death its bodies leave
// their animated pose to physics and the killing blow pushes the main one. The bodies stay
// kinematic and their colliders off, following the model, until then; the mob's controller stands
// a pooled mob up again.
class StairDismount : public engine::Component {
 public:
  static constexpr float kBlendSeconds = 0.5f;

  // Given by the template before the first frame.
  void Set(player::Health* health, engine::Rigidbody* mainImpactTarget);

  // Marks every body under the mob as its part, notes their animated pose and hears the death.
  void Start() override;
  void OnDestroy() override;

  // Nothing for a mob with a death clip; else the bodies go to physics and the force pushes the
  // main one.
  void Impact(engine::Vector3 force);
  // Back to the animated pose over kBlendSeconds.
  void StandUp();
  // At once in the animated pose.
  void RestoreTransform();
  bool isRagdolled() const { return isRagdolled_; }

 private:
  struct Part {
    engine::Ref<engine::Rigidbody> body;
    engine::Vector3 position;
    engine::Quaternion rotation;
  };
  void Unhook();
  void SetKinematic(bool kinematic);
  engine::Routine BlendBack();

  engine::Ref<player::Health> health_;
  engine::Ref<engine::Rigidbody> mainImpactTarget_;
  std::vector<Part> parts_;
  bool isRagdolled_ = false;
  std::uint64_t deathHook_ = 0;
  engine::Coroutine blending_;
};

}  // namespace mobs
