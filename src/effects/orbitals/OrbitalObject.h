#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace effects {

// A ring on a child of the hero that keeps its objects evenly spaced on a circle round its centre,
// facing outward, and turns at its own speed whatever way the hero faces.
class OrbitalObject final : public engine::Component {
 public:
  float speed = 0;   // degrees per second
  float radius = 0;  // distance of the objects from the centre
  float curAngle = 0;  // degrees, the ring's current heading

  // Parents the object to the ring and lays all of them out again.
  void AddObject(engine::GameObject& object);
  // The layout again at the current radius.
  void UpdateRadius();
  void IncreaseSize(float coef);
  // Sets the damage coefficient of every object that burns what it touches.
  void UpdateFireballDamage(float coef);
  // Every child goes back to its pool, the last first.
  void Clear();
  const std::vector<engine::Ref<engine::GameObject>>& curObjects() const { return curObjects_; }

  void LateUpdate() override;

 private:
  std::vector<engine::Ref<engine::GameObject>> curObjects_;
};

}  // namespace effects
