/*
 * Works out a rectangle on demand from the parent's rectangle, two anchors, a size delta and a
 * pivot. The setters of those fields go through Resize, which notes the anchored positions here
 * and below, applies the change and writes them back, and then mark the layout dirty. Anchored
 * positions are not stored but computed from the local position, which is why they have to be
 * saved around a change. World corners and screen hits build on rect() and the transform's
 * matrices.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

RectTransform* RectTransform::parentRect() const { return dynamic_cast<RectTransform*>(parent()); }

// A root, or a child of a plain Transform, counts as lying in an empty rectangle at the origin:
// its anchors then have no effect and sizeDelta is its whole size.
Vector2 RectTransform::ParentSize() const {
  const RectTransform* p = parentRect();
  return p ? p->rect().size() : Vector2(0, 0);
}

Vector2 RectTransform::ParentMin() const {
  const RectTransform* p = parentRect();
  return p ? p->rect().min() : Vector2(0, 0);
}

Vector2 RectTransform::AnchorReference() const {
  // The point the pivot's share of the way from the minimum to the maximum anchor. In a parent 200
  // wide with its minimum at -100, anchors 0 and 1 and a pivot of 0.25 give -100 + 200 * 0.25 =
  // -50.
  return ParentMin() + ParentSize() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

Vector2 RectTransform::anchoredPosition() const { return Vector2(localPosition()) - AnchorReference(); }

void RectTransform::set_anchoredPosition(Vector2 p) {
  const Vector2 local = AnchorReference() + p;
  // Anchors place x and y only, so z is carried over.
  set_localPosition(Vector3(local, localPosition().z));
}

namespace {
// A size change moves the anchors of every rectangle below, not only of the children: a stretched
// child grows with its parent and its own children must follow. Parents come before their children.
void KeepAnchored(const Transform& parent, std::vector<std::pair<RectTransform*, Vector2>>& kept) {
  for (int i = 0; i < parent.childCount(); ++i) {
    if (auto* c = dynamic_cast<RectTransform*>(&parent.GetChild(i))) {
      kept.emplace_back(c, c->anchoredPosition());
      KeepAnchored(*c, kept);
    }
  }
}
}  // namespace

template <class F>
void RectTransform::Resize(F change) {
  // Read before change() runs: afterwards the reference points have moved and the old offsets
  // could no longer be derived.
  const Vector2 anchored = anchoredPosition();
  std::vector<std::pair<RectTransform*, Vector2>> kept;
  KeepAnchored(*this, kept);
  change();
  set_anchoredPosition(anchored);
  for (auto& [child, position] : kept) child->set_anchoredPosition(position);
}

void RectTransform::MarkLayoutDirty() {
  layoutDirty_ = true;
  for (RectTransform* r = parentRect(); r && !r->layoutDirty_; r = r->parentRect()) r->layoutDirty_ = true;
}

void RectTransform::ClearLayoutDirty() {
  if (!layoutDirty_) return;
  layoutDirty_ = false;
  for (int i = 0; i < childCount(); ++i) {
    if (auto* child = dynamic_cast<RectTransform*>(&GetChild(i))) child->ClearLayoutDirty();
  }
}

void RectTransform::OnChanged(Change change) {
  switch (change) {
    case Change::Hierarchy: MarkLayoutDirty(); break;
    // A layout group sets its children's places: moving one undoes that.
    case Change::Position:
      if (const RectTransform* p = parentRect(); p && p->GetComponent<LayoutGroup>()) MarkLayoutDirty();
      break;
    case Change::RotationOrScale: break;
  }
}

void RectTransform::set_sizeDelta(Vector2 s) {
  // Without this return, setting the size it already has would walk the whole subtree and mark the
  // layout dirty.
  if (s == sizeDelta_) return;
  Resize([&] { sizeDelta_ = s; });
  MarkLayoutDirty();
}

void RectTransform::set_anchorMin(Vector2 a) {
  if (a == anchorMin_) return;
  Resize([&] { anchorMin_ = a; });
  MarkLayoutDirty();
}

void RectTransform::set_anchorMax(Vector2 a) {
  if (a == anchorMax_) return;
  Resize([&] { anchorMax_ = a; });
  MarkLayoutDirty();
}

void RectTransform::set_pivot(Vector2 p) {
  if (p == pivot_) return;
  Resize([&] { pivot_ = p; });
  MarkLayoutDirty();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  // An axis out of range is pulled in: -1 counts as x, 5 as y.
  const int a = std::clamp(axis, 0, 1);
  Vector2 s = sizeDelta_;
  // Solves the size formula of rect() for the delta: in a parent 400 wide with anchors 0.25 and
  // 0.75, a wanted 300 gives 300 - 400 * 0.5 = 100.
  s[a] = size - ParentSize()[a] * (anchorMax_[a] - anchorMin_[a]);
  set_sizeDelta(s);
}

Rect RectTransform::rect() const {
  // The delta adds to the span between the anchors: fully stretched in a parent 400 wide, a delta
  // of -20 gives 380; with equal anchors the delta is the size itself.
  const Vector2 size = ParentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  const Rect r = rect();
  return {TransformPoint(Vector3(r.x, r.y, 0)), TransformPoint(Vector3(r.x, r.yMax(), 0)),
          TransformPoint(Vector3(r.xMax(), r.yMax(), 0)), TransformPoint(Vector3(r.xMax(), r.y, 0))};
}

Rect RectTransform::worldRect() const {
  const auto corners = GetWorldCorners();
  // Starts from a corner, not from zero, which would pull the origin into the bounds.
  Vector2 lo(corners[0]);
  Vector2 hi(corners[0]);
  for (const Vector3& c : corners) {
    lo = glm::min(lo, Vector2(c));
    hi = glm::max(hi, Vector2(c));
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

std::optional<Vector2> RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint) const {
  const Matrix4x4 toLocal = worldToLocalMatrix();
  const Vector4 p = toLocal * Vector4(screenPoint, 0, 1);
  // A matrix without an inverse can yield infinities or NaN; those count as no point, so
  // ContainsScreenPoint answers false.
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
  return Vector2(p.x, p.y);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
  const auto local = ScreenPointToLocalPoint(screenPoint);
  return local && rect().Contains(*local);
}

}  // namespace engine
