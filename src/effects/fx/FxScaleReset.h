#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class MethodTable;
}

namespace effects {

// Effects scaled for one use come back from their pool at their authored size.
class FxScaleReset : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  // The scale it has now is the one it comes back with.
  void SetFx(engine::Transform* fx);
  void Awake() override;
  void OnDespawned();

 private:
  engine::Ref<engine::Transform> fx_;
  engine::Vector3 defaultScale_{1, 1, 1};
};

}  // namespace effects
