/*
 * Builds the one shared set of borders on the first call; a function-local static is initialised
 * once, and later calls return the same object.
 */
#include "src/hud/MobLevelBorders.h"

namespace hud {

const MobLevelBorders& MobLevelBorders::Default() {
  static const MobLevelBorders borders = [] {
    MobLevelBorders b;
    b.lowLevelDifference = 5;
    b.low = {"MobBarLow", engine::Color(0.62f, 0.70f, 0.66f)};
    b.highLevelDifference = 5;
    b.high = {"MobBarHigh", engine::Color(1.0f, 0.30f, 0.25f)};
    b.regular = {"MobBarRegular", engine::Color::white};
    return b;
  }();
  return borders;
}

}  // namespace hud
