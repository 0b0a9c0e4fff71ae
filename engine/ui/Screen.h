#pragma once
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Resolution.h"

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

  // The display's modes, as the window found them; none without a window.
  static const std::vector<Resolution>& resolutions();
  static void SetResolutions(std::vector<Resolution> modes);
  static Resolution currentResolution();
  static bool fullScreen();
  // Asks the window for that size and mode; a client without a window keeps its screen.
  static void SetResolution(int width, int height, bool fullScreen);
  // The window's side: the mode last asked for, once.
  static std::optional<Resolution> TakeResolutionRequest();
};

}  // namespace engine
