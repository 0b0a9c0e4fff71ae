#pragma once
#include "engine/Template.h"
#include "engine/grid/DungeonVolume.h"

namespace engine::grid {

// Cells whose world centre lies inside the volume are dressed with its theme instead of the
// dungeon's.
class ThemeOverrideVolume : public DungeonVolume {
 public:
  const TemplateRef& overrideTheme() const { return overrideTheme_; }
  void set_overrideTheme(TemplateRef theme) { overrideTheme_ = std::move(theme); }

 private:
  TemplateRef overrideTheme_;
};

}  // namespace engine::grid
