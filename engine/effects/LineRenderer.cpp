/*
 * Keeps a line's points and a per-context list of the enabled lines. OnEnable and OnDisable
 * maintain that list, which Active hands out by reference, so enabling or disabling a line while
 * iterating over it changes the vector underfoot.
 */
#include "engine/effects/LineRenderer.h"

#include <algorithm>
#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

namespace {
struct LineRendererActiveList {
  std::vector<LineRenderer*> lines;
};
std::vector<LineRenderer*>& LineRendererList() { return ClientStatic<LineRendererActiveList>().lines; }
}  // namespace

const std::vector<LineRenderer*>& LineRenderer::Active() { return LineRendererList(); }

void LineRenderer::OnEnable() { LineRendererList().push_back(this); }

void LineRenderer::OnDisable() { std::erase(LineRendererList(), this); }

// A bad index in local space gives the object's own origin in world space, since GetPosition's
// zero is still transformed.
Vector3 LineRenderer::WorldPosition(int index) const {
  const Vector3 point = GetPosition(index);
  return useWorldSpace_ ? point : transform().TransformPoint(point);
}

// A negative count empties the line; shrinking keeps the leading points.
void LineRenderer::set_positionCount(int count) { points_.resize(static_cast<std::size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) {
    Log::Error("LineRenderer.SetPosition: index " + std::to_string(index) + " out of " +
               std::to_string(positionCount()) + " points");
    return;
  }
  points_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vector3(0);
  return points_[static_cast<std::size_t>(index)];
}

}  // namespace engine
