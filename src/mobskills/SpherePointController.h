#pragma once
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class CapsuleCollider;
class GameObject;
class MethodTable;
class Transform;
}  // namespace engine

namespace mobskills {

// On a boss: the point its spheres circle, which keeps its facing while the boss turns. Every
// client holds the same spheres, switches their colliders between solid and pass-through, and
// lets them go when the boss dies.
class SpherePointController final : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  // The child the spheres hang under; unset: the boss itself.
  void SetPoint(engine::GameObject* point) { point_ = point; }
  engine::Transform& point() const;

  void Awake() override;
  void LateUpdate() override;

  void AddSphere(engine::GameObject& sphere) { spheres_.emplace_back(&sphere); }
  const std::vector<engine::Ref<engine::GameObject>>& spheres() const { return spheres_; }
  bool HasColliderList() const { return colliders_.has_value(); }

  // Master only: solid (true) or pass-through (false) on every client.
  void EnableColliders(bool isEnable);
  void ClearSpheres();
  // Every client. The list of colliders is taken at the first switch: spheres added later keep
  // their own setting until a clear drops it.
  void DisableSpheresCollidersRPC(bool isEnable);
  void ClearSpheresRPC();

 private:
  engine::Ref<engine::GameObject> point_;
  engine::Quaternion rotation_{1, 0, 0, 0};
  std::vector<engine::Ref<engine::GameObject>> spheres_;
  std::optional<std::vector<engine::Ref<engine::CapsuleCollider>>> colliders_;
};

}  // namespace mobskills
