#pragma once
#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "src/core/events/GlobalEvent.h"

namespace engine {
class Animator;
class GameObject;
}

namespace player {

class AnimatorIK;

// A hero's model object, made over the realtime service, and the parts it is built of.
struct HeroModelData {
  std::int32_t ownerViewID = 0;  // view id of the hero object that owns the model
  engine::Ref<engine::GameObject> model;
  std::vector<engine::Ref<engine::GameObject>> modelParts;
  engine::Ref<engine::Animator> animator;
  engine::Ref<AnimatorIK> animatorIK;  // the model's head look

  std::vector<engine::Ref<engine::GameObject>> GetModelParts() const { return modelParts; }
};

// A hero's model object has been created.
struct NewModelInstantiateEvent final : core::GlobalEvent<HeroModelData*> {};

}  // namespace player
