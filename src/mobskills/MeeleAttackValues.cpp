/*
 * Checks a touch attack's authored numbers after they are read.
 */
#include "src/mobskills/MeeleAttackValues.h"

#include <cmath>

#include "engine/DataAssets.h"

namespace mobskills {

void MeeleAttackValues::AfterRead(const engine::DataReader& reader) const {
  // Negating the comparison also catches NaN, since NaN >= 0 is false; isfinite then rules out
  // infinity.
  if (!(cd >= 0) || !std::isfinite(cd)) reader.Fail("cd", "a cooldown is a finite number, not negative");
  if (!(radius >= 0) || !std::isfinite(radius)) reader.Fail("radius", "a reach is a finite number, not negative");
  if (damage < 0) reader.Fail("damage", "damage is not negative");
}

}  // namespace mobskills
