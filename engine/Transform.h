#pragma once
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Position, rotation and scale of an object, and its place in the object tree. Every object has
// exactly one, created with it. World values are computed through the parents on request.
class Transform : public Component {
 public:
  Vector3 localPosition() const { return localPosition_; }
  void set_localPosition(Vector3 p) { localPosition_ = p; }
  Quaternion localRotation() const { return localRotation_; }
  void set_localRotation(Quaternion r) { localRotation_ = r; }
  Vector3 localScale() const { return localScale_; }
  void set_localScale(Vector3 s) { localScale_ = s; }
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

 private:
  friend class GameObject;
  friend class World;

  std::vector<Transform*>& siblings() const;
  void DetachFromParent();

  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
