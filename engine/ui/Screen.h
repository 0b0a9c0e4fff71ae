#pragma once
#include "engine/Math.h"

namespace engine {

struct Rect;

// The current context's screen in pixels, origin bottom-left; set by the window (default 1280x720).
class Screen {
 public:
  // AutoRotation stands for "not known yet"; a screen reports the shape it has.
  enum class Orientation { AutoRotation, Portrait, Landscape };

  static int width();
  static int height();
  static Vector2 size();
  // The part of the screen not covered by notches and rounded corners; the whole screen by default.
  static Rect safeArea();
  // Portrait when taller than wide.
  static Orientation orientation();
  static void SetSize(int width, int height);
  static void SetSafeArea(const Rect& area);
};

}  // namespace engine
