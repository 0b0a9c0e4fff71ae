#pragma once
#include <memory>

namespace engine {
class CanvasGroup;
class Sequence;
class Transform;
}

namespace hud {

struct PopInLook {
  float time = 0.1f;
  float minScale = 0.1f;
  float maxScale = 1.2f;
};

// The group fades in over look.time while the part grows from minScale to maxScale in the first
// half and settles back at restScale in the second.
std::shared_ptr<engine::Sequence> PopIn(engine::CanvasGroup& group, engine::Transform& part, const PopInLook& look,
                                        float restScale);

}  // namespace hud
