#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}

namespace mobskills {

// A boss's entrance timeline: its model rises out of the floor to its place.
class BossAppearController final : public engine::Component {
 public:
  static constexpr float kDepth = 3.0f;

  // Template values: the model and how long its rise takes.
  void Set(engine::GameObject& model, float duration);
  float duration() const { return duration_; }

  // Every client, as the boss's appear call arrives; the timeline lasts duration() seconds.
  void Play();

 private:
  engine::Routine Rise();

  engine::Ref<engine::GameObject> model_;
  float duration_ = 1.5f;
  engine::Coroutine rise_;
};

}  // namespace mobskills
