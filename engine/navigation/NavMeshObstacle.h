#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A box that cuts a hole into the surfaces under it while it carves and is enabled. Changing the
// carve state, the box or its placement rebuilds the surfaces at the start of the next frame.
class NavMeshObstacle : public Component {
 public:
  NavMeshObstacle();
  ~NavMeshObstacle() override;

  bool carving() const { return carving_; }
  void set_carving(bool carving) { carving_ = carving; }
  Vector3 center() const { return center_; }
  void set_center(Vector3 center) { center_ = center; }
  Vector3 size() const { return size_; }
  void set_size(Vector3 size) { size_ = size; }

  // The box's world bounds as now placed.
  void WorldBounds(Vector3& min, Vector3& max) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector3 center_{0, 0, 0};
  Vector3 size_{1, 1, 1};
  bool carving_ = false;
};

}  // namespace engine
