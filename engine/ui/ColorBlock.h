#pragma once
#include "engine/Color.h"

namespace engine {

// The tints a selectable gives its target graphic in each state.
struct ColorBlock {
  Color normalColor = Color::white;
  Color highlightedColor = Color(0.96f, 0.96f, 0.96f, 1);
  Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1);
  Color selectedColor = Color(0.96f, 0.96f, 0.96f, 1);
  Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
};

}  // namespace engine
