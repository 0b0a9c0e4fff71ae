#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class MethodTable;
}

namespace skills {

// A ray between two objects: each frame after all movement it runs from the start's body centre
// to the end's, its look (first child, one unit long) stretched between them.
class LightningPoints final : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);
  void ApplyFx(engine::GameObject& start, engine::GameObject& end);

  engine::GameObject* start() const { return start_.get(); }
  engine::GameObject* end() const { return end_.get(); }

  void LateUpdate() override;
  void OnDespawned();

 private:
  engine::Ref<engine::GameObject> start_;
  engine::Ref<engine::GameObject> end_;
  float startHeight_ = 0;
  float endHeight_ = 0;
};

}  // namespace skills
