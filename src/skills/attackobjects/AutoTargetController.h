#pragma once

namespace engine {
class GameObject;
}

namespace skills {

// The client's auto-aim: the nearest living mob the local hero can see within a distance, or the
// nearest hidden one when none is in sight.
class AutoTargetController {
 public:
  static AutoTargetController& Get();

  // nullptr without a local hero or a mob within the distance.
  engine::GameObject* GetTarget(float distance);
};

}  // namespace skills
