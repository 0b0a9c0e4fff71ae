/*
 * Announces a pick-up through an event whose payload travels by pointer; the payload's own
 * pointers own nothing, and handlers check them for null.
 */
#pragma once
#include "src/core/events/GlobalEvent.h"

namespace engine {
class GameObject;
}
namespace effects {
class GameEffect;
}

namespace backend {

struct PickUpEventArgs {
  PickUpEventArgs(engine::GameObject* hero_, const effects::GameEffect* gameEffect_)
      : hero(hero_), gameEffect(gameEffect_) {}
  engine::GameObject* hero;
  const effects::GameEffect* gameEffect;
};
struct PickUpEvent final : core::GlobalEvent<PickUpEventArgs*> {};

}  // namespace backend
