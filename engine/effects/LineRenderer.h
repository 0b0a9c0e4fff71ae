#pragma once
#include <vector>

#include "engine/Math.h"
#include "engine/effects/Renderer.h"

namespace engine {

// A line through its points (world space unless useWorldSpace is off), tapering from startWidth
// to endWidth, in its material's colour. The window draws every enabled one.
class LineRenderer : public Renderer {
 public:
  // This context's enabled lines.
  static const std::vector<LineRenderer*>& Active();
  void OnEnable() override;
  void OnDisable() override;

  // Point i in world space.
  Vector3 WorldPosition(int index) const;

  int positionCount() const { return static_cast<int>(points_.size()); }
  void set_positionCount(int count);
  // Out-of-range indices are ignored (logged); GetPosition gives zero for them.
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;
  void SetPositions(std::vector<Vector3> positions) { points_ = std::move(positions); }
  const std::vector<Vector3>& positions() const { return points_; }

  float startWidth() const { return startWidth_; }
  void set_startWidth(float width) { startWidth_ = width; }
  float endWidth() const { return endWidth_; }
  void set_endWidth(float width) { endWidth_ = width; }
  bool useWorldSpace() const { return useWorldSpace_; }
  void set_useWorldSpace(bool world) { useWorldSpace_ = world; }

 private:
  std::vector<Vector3> points_;
  float startWidth_ = 1;
  float endWidth_ = 1;
  bool useWorldSpace_ = true;
};

}  // namespace engine
