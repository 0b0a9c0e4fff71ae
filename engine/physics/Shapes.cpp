/*
 * Turns the dimensions of sphere, box, capsule and mesh colliders into Bullet shapes. Setters
 * clamp or check their input, store it and then call ShapeChanged; MakeShape reads the stored
 * values together with a scale. Sphere, box and capsule work the scale into their dimensions, with
 * a floor of 1e-4 on radii and half extents, while a mesh hands it to Bullet as local scaling.
 */
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

float MaxAbs(Vector3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

}  // namespace

void SphereCollider::set_radius(float radius) {
  radius_ = std::max(0.0f, radius);
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vector3 scale) const {
  // A sphere can't stretch, so the largest axis wins: radius 0.5 at scale (1, -3, 2) gives 1.5.
  return std::make_unique<btSphereShape>(std::max(1e-4f, radius_ * MaxAbs(scale)));
}

void BoxCollider::set_size(Vector3 size) {
  size_ = glm::max(size, Vector3(0));
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vector3 scale) const {
  // Bullet takes half extents: size (2, 0, 1) at scale (1, 1, -2) gives (1, 0.0001, 1).
  const Vector3 h = glm::max(glm::abs(size_ * scale) * 0.5f, Vector3(1e-4f));
  auto box = std::make_unique<btBoxShape>(btVector3(h.x, h.y, h.z));
  box->setMargin(0);  // queries must see the box's exact faces
  return box;
}

void CapsuleCollider::set_radius(float radius) {
  radius_ = std::max(0.0f, radius);
  ShapeChanged();
}

void CapsuleCollider::set_height(float height) {
  height_ = std::max(0.0f, height);
  ShapeChanged();
}

void CapsuleCollider::set_direction(int direction) {
  // MakeShape indexes scale with this, so it must stay within 0 to 2.
  direction_ = std::clamp(direction, 0, 2);
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vector3 scale) const {
  const float along = std::fabs(scale[direction_]);
  const float across = std::max(std::fabs(scale[(direction_ + 1) % 3]), std::fabs(scale[(direction_ + 2) % 3]));
  const float r = std::max(1e-4f, radius_ * across);
  // Bullet's capsule height leaves out the round caps. Height 2 and radius 0.5 at scale 1 give a
  // cylinder of 1; height 0.5 gives 0, a plain ball.
  const float cylinder = std::max(0.0f, height_ * along - 2 * r);
  switch (direction_) {
    case 0: return std::make_unique<btCapsuleShapeX>(r, cylinder);
    case 2: return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    // Bullet's plain capsule stands along Y, which is direction 1.
    default: return std::make_unique<btCapsuleShape>(r, cylinder);
  }
}

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> indices) {
  const int count = static_cast<int>(vertices.size());
  // Every index must name a vertex, as Bullet doesn't check them: with 3 vertices, index 3 rejects
  // the whole mesh.
  if (indices.size() % 3 != 0 || std::any_of(indices.begin(), indices.end(), [&](int i) { return i < 0 || i >= count; })) {
    Log::Error("MeshCollider \"" + gameObject().name() + "\": bad triangle list, mesh left empty");
    vertices.clear();
    indices.clear();
  }
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(Vector3 scale) const {
  // Also keeps front() below from being called on an empty vertex list.
  if (indices_.empty()) return std::make_unique<btEmptyShape>();
  // Bullet keeps these pointers and copies nothing, so vertices_, indices_ and arrays_ must stay
  // in place while the shape is in use.
  arrays_ = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(indices_.size() / 3), const_cast<int*>(indices_.data()), static_cast<int>(3 * sizeof(int)),
      static_cast<int>(vertices_.size()), const_cast<btScalar*>(&vertices_.front().x),
      static_cast<int>(sizeof(Vector3)));
  auto mesh = std::make_unique<btBvhTriangleMeshShape>(arrays_.get(), true);
  mesh->setLocalScaling(btVector3(scale.x, scale.y, scale.z));
  return mesh;
}

}  // namespace engine
