#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

namespace dungeon {

// The pooled broken version of a destroyable prop: its child rigid bodies are the pieces. The first
// break records where the pieces lie, so that a copy taken from the pool again starts whole.
class BrokenObject final : public engine::Component {
 public:
  void Init(float startForce, engine::GameObject* forcePoint, float forceMultipler);
  // Pushes every piece away from the force point, harder the farther it lies.
  void ApplyForce();

  float startForce() const { return startForce_; }
  const std::vector<engine::Vector3>& startPositions() const { return startPositions_; }
  bool recorded() const { return recorded_; }

 private:
  void CollectPieces();

  float startForce_ = 0;
  engine::Ref<engine::GameObject> forcePoint_;
  float forceMultipler_ = 1;
  bool recorded_ = false;
  std::vector<engine::Vector3> startPositions_;
  // Scratch list of the pieces during one call; its storage is kept between breaks.
  std::vector<engine::Rigidbody*> pieces_;
};

}  // namespace dungeon
