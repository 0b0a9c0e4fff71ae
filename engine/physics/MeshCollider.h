#pragma once
#include <vector>

#include "engine/physics/Collider.h"

class btTriangleIndexVertexArray;

namespace engine {

// Static level geometry: triangles in the object's local space.
class MeshCollider : public Collider {
 public:
  MeshCollider();
  ~MeshCollider() override;
  void SetMesh(std::vector<Vector3> vertices, std::vector<int> indices);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;

 private:
  std::vector<Vector3> vertices_;
  std::vector<int> indices_;
  mutable std::unique_ptr<btTriangleIndexVertexArray> arrays_;
};

}  // namespace engine
