#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class MethodTable;
class Transform;
}  // namespace engine

namespace mobskills {

// A sphere circling its boss's sphere point at a radius. Every client hangs it under the point;
// the master moves it round, and the others follow the master's sent position.
class RotatingAroundController final : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  // Master only.
  void Run(std::int32_t parentViewId, float speed, float radius);
  // Every client; a parent without a sphere point is logged and the sphere stays put.
  void RunRPC(std::int32_t parentViewId, float speed, float radius);
  void OnDespawned() { isRun_ = false; }

  void LateUpdate() override;

  bool isRun() const { return isRun_; }
  engine::Transform* parentTransform() const { return parent_.get(); }

 private:
  engine::Ref<engine::Transform> parent_;
  float speed_ = 0;
  float radius_ = 0;
  bool isRun_ = false;
};

}  // namespace mobskills
