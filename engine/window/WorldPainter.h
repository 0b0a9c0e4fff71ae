#pragma once

struct ImDrawList;

namespace engine {

// Draws the current context's world from above into an ImGui draw list: each active collider as a
// circle (spheres, capsules) or rectangle (boxes, other shapes) at its object's x and z, labelled
// with the object's name. The view centres on the object tagged "Player", else on the origin.
// Draws nothing when the world has no colliders (menus).
class WorldPainter {
 public:
  static constexpr float kPixelsPerUnit = 24;

  static void Paint(ImDrawList& list, float screenWidth, float screenHeight);
};

}  // namespace engine
