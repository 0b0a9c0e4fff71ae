#pragma once
#include "engine/GameObject.h"
#include "engine/bt/Shared.h"
#include "src/player/hero/AnimationEventsController.h"

namespace mobai {

// The clip events of a mob's model: found under the task's model object, or under the mob when unset.
inline player::AnimationEventsController* ModelEvents(const engine::bt::SharedObject& model, engine::GameObject& mob) {
  engine::GameObject* shown = model.Value().get();
  return (shown ? shown : &mob)->GetComponentInChildren<player::AnimationEventsController>();
}

}  // namespace mobai
