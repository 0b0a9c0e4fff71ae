/*
 * Keeps the object tree and derives world values from local ones on demand. A setter stores a
 * local value, marks the subtree stale and then notifies through OnChanged; a later read
 * recomputes from the nearest fresh ancestor downwards. World-space setters convert into the
 * parent's space and end in the local setters, so they share that path. Tree edits keep the child
 * lists or the scene's root list in step with the parent pointer.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace engine {

namespace {
// Read right to left for a point: scale first, then rotate, then move.
Matrix4x4 Trs(Vector3 p, Quaternion r, Vector3 s) {
  return glm::translate(Matrix4x4(1.0f), p) * glm::mat4_cast(r) * glm::scale(Matrix4x4(1.0f), s);
}

// Bit for bit: storing -0 over 0 is a change a later angle can tell.
template <class T>
bool Same(const T& a, const T& b) {
  // A NaN with the same bits also counts as unchanged, where == would report a change on every
  // store.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

void Transform::LocalChanged(Change change) {
  // Marking stale comes first, so an OnChanged override that reads world values gets the new ones.
  Invalidate();
  OnChanged(change);
}

void Transform::set_localPosition(Vector3 p) {
  if (Same(p, localPosition_)) return;
  localPosition_ = p;
  LocalChanged(Change::Position);
}

void Transform::set_localRotation(Quaternion r) {
  if (Same(r, localRotation_)) return;
  localRotation_ = r;
  LocalChanged(Change::RotationOrScale);
}

void Transform::set_localScale(Vector3 s) {
  if (Same(s, localScale_)) return;
  localScale_ = s;
  LocalChanged(Change::RotationOrScale);
}

Vector3 Transform::localEulerAngles() const { return Quat::EulerAngles(localRotation_); }
void Transform::set_localEulerAngles(Vector3 degrees) { set_localRotation(Quat::Euler(degrees)); }

void Transform::Invalidate() {
  // Stopping here relies on the whole subtree being stale already. It also means several changes
  // between two reads raise the version once.
  if (stale_) return;
  stale_ = true;
  ++version_;
  for (Transform* child : children_) child->Invalidate();
}

void Transform::Refresh() const {
  if (!stale_) return;
  // The same products, in the same order, as walking the parents each time.
  const Matrix4x4 local = Trs(localPosition_, localRotation_, localScale_);
  if (parent_) {
    // The parent is brought up to date first; a fresh transform under a stale parent would break
    // the rule that lets Invalidate stop early.
    parent_->Refresh();
    world_ = parent_->world_ * local;
    worldRotation_ = parent_->worldRotation_ * localRotation_;
    // Scales multiply axis by axis and ignore rotation: under a parent of (2, 1, 1), a unit-scale
    // child turned by 90 degrees still reports (2, 1, 1).
    worldScale_ = parent_->worldScale_ * localScale_;
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  stale_ = false;
}

std::uint32_t Transform::worldVersion() const {
  // Refreshing rearms the counter. Invalidate does not count on a stale transform, so without this
  // the next change would leave the number as it was.
  Refresh();
  return version_;
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Refresh();
  return world_;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

// The parent's matrix is enough here, so this transform's own cache can stay stale.
Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::set_position(Vector3 p) { set_localPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const {
  Refresh();
  return worldRotation_;
}

void Transform::set_rotation(Quaternion r) {
  // From world = parent * local follows local = inverse(parent) * world. Normalizing keeps
  // rounding errors from building up over repeated calls.
  set_localRotation(parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * r) : r);
}

Vector3 Transform::eulerAngles() const { return Quat::EulerAngles(rotation()); }
void Transform::set_eulerAngles(Vector3 degrees) { set_rotation(Quat::Euler(degrees)); }

Vector3 Transform::lossyScale() const {
  Refresh();
  return worldScale_;
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion r) {
  set_position(p);
  set_rotation(r);
}

Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }
Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }

Vector3 Transform::TransformPoint(Vector3 p) const { return Vector3(localToWorldMatrix() * Vector4(p, 1.0f)); }
Vector3 Transform::InverseTransformPoint(Vector3 p) const { return Vector3(worldToLocalMatrix() * Vector4(p, 1.0f)); }
Vector3 Transform::TransformDirection(Vector3 d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(Vector3 d) const { return glm::inverse(rotation()) * d; }

void Transform::Translate(Vector3 delta, bool worldSpace) {
  // A local delta is rotated but not scaled, so (1, 0, 0) moves one world unit even on an object
  // of scale 2.
  set_position(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(Vector3 eulerDegrees, bool worldSpace) {
  const Quaternion r = Quat::Euler(eulerDegrees);
  if (worldSpace) {
    // Multiplying on the left turns about the world axes; the local branch multiplies on the right
    // to turn about the object's own axes.
    set_rotation(r * rotation());
  } else {
    set_localRotation(glm::normalize(localRotation_ * r));
  }
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
  const Vector3 dir = worldPoint - position();
  // A target at the object's own position gives no direction, so the rotation is kept.
  if (glm::length(dir) < 1e-6f) return;
  set_rotation(Quat::LookRotation(dir, worldUp));
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &other) return true;
  }
  return false;
}

std::vector<Transform*>& Transform::siblings() const {
  return parent_ ? parent_->children_ : gameObject().scene_->roots;
}

void Transform::DetachFromParent() {
  // The list is chosen by parent_, so it must be fetched before parent_ is cleared. Afterwards
  // this transform is in no list, and the caller has to insert it somewhere or free it.
  auto& list = siblings();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  Transform* old = parent_;
  parent_ = nullptr;
  Invalidate();
  if (old) old->OnChanged(Change::Hierarchy);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf is true for the transform itself, so making an object its own parent is refused here
  // too.
  if (parent && parent->IsChildOf(*this)) {
    Log::Error("Can't make '" + gameObject().name() + "' a child of its own descendant");
    return;
  }
  // The world values must be read while the old parent is still linked.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();
  Scene& scene = gameObject().scene();
  DetachFromParent();
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(this);
    gameObject().scene_ = &parent->gameObject().scene();
  } else {
    gameObject().scene_ = &scene;
    scene.roots.push_back(this);
  }
  if (worldPositionStays) {
    set_position(worldPosition);
    set_rotation(worldRotation);
    const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3(1, 1, 1);
    // The new local scale is the old world scale divided by the parent's, per axis: 6 under a
    // parent of 3 becomes 2. A zero parent axis yields 0 instead of a division by zero.
    localScale_ = Vector3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                          parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                          parentScale.z != 0 ? worldScale.z / parentScale.z : 0);
  }
  OnChanged(Change::Hierarchy);
  // The new parent may be inactive where the old one was active, or the reverse, so components may
  // wake or sleep here.
  gameObject().world_->RefreshActivation(gameObject());
}

Transform* Transform::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->gameObject().name() != head) continue;
    if (slash == std::string_view::npos) return child;
    // A miss goes on to the next child of that name: with two children "a", "a/b" is found even if
    // just the second has a "b".
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// SetParent takes the child out of this list, which is what ends the loop.
void Transform::DetachChildren() {
  while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

int Transform::GetSiblingIndex() const {
  const auto& list = siblings();
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& list = siblings();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  // The index counts positions after the removal: moving A to 1 in [A, B, C] gives [B, A, C], and
  // 99 puts it at the end.
  const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + clamped, this);
  if (parent_) parent_->OnChanged(Change::Hierarchy);
}

// The size still counts this transform, so the index is one too high and the clamp brings it to
// the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(siblings().size())); }

}  // namespace engine
