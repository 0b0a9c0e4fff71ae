#pragma once
#include "engine/Math.h"

namespace engine {

class Collider;
class GameObject;

// What OnCollisionEnter receives: the collider that was hit and where.
struct Collision {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};
  Vector3 relativeVelocity{0, 0, 0};  // the other's velocity minus the receiver's, as they met
};

}  // namespace engine
