#pragma once

namespace ui {

// The axis a gamepad selection list is laid out along.
enum class Navigation { upDown = 0, leftRight = 1, both = 2 };

}  // namespace ui
