#pragma once
#include "src/ui/modes/ModeMapInfo.h"

namespace ui {

// The adventure mode's info panel: the map of the world of the next run.
class AdventureModeInfo final : public ModeMapInfo {
 public:
  void Open();
};

}  // namespace ui
