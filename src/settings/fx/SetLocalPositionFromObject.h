#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace settings {

// After every frame its local x and z follow another object's local x and z; its own y stays.
class SetLocalPositionFromObject final : public engine::Component {
 public:
  void set_objTransform(engine::Transform* source) { objTransform_ = source; }

  void LateUpdate() override;

 private:
  engine::Ref<engine::Transform> objTransform_;
};

}  // namespace settings
