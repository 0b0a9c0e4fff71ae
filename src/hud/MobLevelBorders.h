#pragma once
#include <string>

#include "engine/Color.h"

namespace hud {

// How a mob's bar marks the level gap to the own hero: a mob at least highLevelDifference above
// the hero looks dangerous, one lowLevelDifference below (or any mob against a hero above level 11)
// looks easy.
struct MobLevelBorders {
  struct Look {
    std::string sprite;
    engine::Color color;
  };

  // The game's own borders.
  static const MobLevelBorders& Default();

  int lowLevelDifference = 5;
  Look low;
  int highLevelDifference = 5;
  Look high;
  Look regular;
};

}  // namespace hud
