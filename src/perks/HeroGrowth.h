#pragma once
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace perks {

// How a perk shows a hero's power: the hero grows to scaleCoef in about 0.5 s, holds it, and
// shrinks back as fast; a model given floats up by yOffset meanwhile and settles back.
class HeroGrowth {
 public:
  static engine::Routine Run(engine::Transform& hero, float scaleCoef, float holdSeconds,
                             engine::Ref<engine::GameObject> model = {}, float yOffset = 0.0f);
};

}  // namespace perks
