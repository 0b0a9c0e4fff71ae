#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Position, rotation and scale of an object, and its place in the object tree. Every object has
// exactly one, created with it. World values are computed through the parents when first asked
// after a change and kept until this transform, an ancestor or the parent changes.
class Transform : public Component {
 public:
  Vector3 localPosition() const { return localPosition_; }
  void set_localPosition(Vector3 p);
  Quaternion localRotation() const { return localRotation_; }
  void set_localRotation(Quaternion r);
  Vector3 localScale() const { return localScale_; }
  void set_localScale(Vector3 s);
  Vector3 localEulerAngles() const;
  void set_localEulerAngles(Vector3 degrees);

  Vector3 position() const;
  void set_position(Vector3 p);
  Quaternion rotation() const;
  void set_rotation(Quaternion r);
  Vector3 eulerAngles() const;
  void set_eulerAngles(Vector3 degrees);
  Vector3 lossyScale() const;
  void SetPositionAndRotation(Vector3 p, Quaternion r);

  Vector3 forward() const;
  Vector3 right() const;
  Vector3 up() const;
  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;
  Vector3 TransformPoint(Vector3 p) const;
  Vector3 InverseTransformPoint(Vector3 p) const;
  Vector3 TransformDirection(Vector3 d) const;
  Vector3 InverseTransformDirection(Vector3 d) const;
  void Translate(Vector3 delta, bool worldSpace = false);
  void Rotate(Vector3 eulerDegrees, bool worldSpace = false);
  void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3(0, 1, 0));

  Transform* parent() const { return parent_; }
  // Moves this object under parent (nullptr: the scene root). With worldPositionStays the world
  // position, rotation and scale are kept; otherwise the local ones. A cycle is refused (logged).
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform& GetChild(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
  Transform* Find(std::string_view childName) const;  // a direct child by name, or "a/b" by path
  bool IsChildOf(const Transform& other) const;      // true for itself too
  void DetachChildren();

  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Rises each time the world pose or scale may have changed (through this transform's own
  // values, an ancestor's, or a new parent): a reader that kept the number knows when to read again.
  std::uint32_t worldVersion() const;

 protected:
  enum class Change { Position, RotationOrScale, Hierarchy };
  // After this transform's own local values changed, or (Hierarchy) its parent, its children, its
  // object's activity or its components.
  virtual void OnChanged(Change /*change*/) {}

 private:
  friend class GameObject;
  friend class World;

  std::vector<Transform*>& siblings() const;
  void DetachFromParent();
  // The world values of this transform and every one below are stale.
  void Invalidate();
  void Refresh() const;
  void LocalChanged(Change change);

  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  // A stale transform has only stale ones below it, so invalidating stops where it finds one.
  mutable bool stale_ = true;
  std::uint32_t version_ = 0;
  mutable Matrix4x4 world_{1.0f};
  mutable Quaternion worldRotation_{1, 0, 0, 0};
  mutable Vector3 worldScale_{1, 1, 1};
};

}  // namespace engine
