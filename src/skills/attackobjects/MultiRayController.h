#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class MethodTable;
}

namespace skills {

// A networked lightning ray from its own position to an end point. Its look is its first child, a
// beam one unit long, stretched to the end on every client; its owner takes it down after kRunTime.
class MultiRayController final : public engine::Component {
 public:
  static constexpr float kRunTime = 1.0f;  // seconds

  static void BindMethods(engine::MethodTable& t);

  // On the ray's owner: every client runs the ray to endPoint, owned by the hero of that view.
  void SetRayParamsNetAndRun(engine::Vector3 endPoint, std::int32_t ownerViewId);
  void SetRayParamsRPC(engine::Vector3 endPoint, std::int32_t ownerViewId);

  bool isRun() const { return isRun_; }
  engine::Vector3 endPoint() const { return endPoint_; }
  engine::GameObject* owner() const { return owner_.get(); }

 private:
  engine::Routine TakeDown();

  engine::Vector3 endPoint_{0};
  engine::Ref<engine::GameObject> owner_;
  bool isRun_ = false;
};

}  // namespace skills
