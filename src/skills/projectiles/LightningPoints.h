#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace skills {

// A lightning ray's two ends: it stands at the start and keeps both while it is shown.
class LightningPoints final : public engine::Component {
 public:
  void ApplyFx(engine::GameObject& start, engine::GameObject& end);

  engine::GameObject* start() const { return start_.get(); }
  engine::GameObject* end() const { return end_.get(); }

 private:
  engine::Ref<engine::GameObject> start_;
  engine::Ref<engine::GameObject> end_;
};

}  // namespace skills
