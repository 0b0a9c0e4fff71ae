#pragma once
#include "engine/ui/UiEvent.h"

namespace engine {

// A component that takes over its object's Button as the place panels hear its clicks from, so
// that it can hold a click back (an animation, a double-click guard) before the panel sees it.
class ClickSource {
 public:
  virtual ~ClickSource() = default;
  virtual UiEvent<>& onClick() = 0;
};

}  // namespace engine
