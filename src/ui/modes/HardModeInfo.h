#pragma once
#include "src/ui/modes/ModeMapInfo.h"

namespace ui {

// The hard mode's info panel: the map of the highest hard-mode world reached, world 0 before any.
class HardModeInfo final : public ModeMapInfo {
 public:
  void Open();
};

}  // namespace ui
