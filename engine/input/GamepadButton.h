#pragma once

namespace engine {

enum class GamepadButton {
  South, East, West, North, LeftShoulder, RightShoulder, Back, Start, Guide,
  LeftStick, RightStick, DpadUp, DpadDown, DpadLeft, DpadRight, Count,
};

enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// Whose face-button glyphs a pad carries: the lettered ones, or the shapes.
enum class GamepadFamily { Xbox, PlayStation };

}  // namespace engine
