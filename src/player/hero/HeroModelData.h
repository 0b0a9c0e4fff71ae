#pragma once
#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "src/core/events/GlobalEvent.h"

namespace engine {
class GameObject;
}

namespace player {

// A hero's model object, made over the realtime service, and the parts it is built of.
struct HeroModelData {
  std::int32_t ownerViewID = 0;  // view id of the hero object that owns the model
  engine::Ref<engine::GameObject> model;
  std::vector<engine::Ref<engine::GameObject>> modelParts;

  std::vector<engine::Ref<engine::GameObject>> GetModelParts() const { return modelParts; }
};

// A hero's model object has been created.
struct NewModelInstantiateEvent final : core::GlobalEvent<HeroModelData*> {};

}  // namespace player
