#pragma once

namespace mobs {
class MobController;
}

namespace mobai {

// The damage of one mob hit or projectile from a base: the mode's overrides, and for a boss its
// share for every hero past the first that it was created with.
struct MobDamage {
  static int Of(const mobs::MobController& mob, int base);
  // The wave's rule: the base and the skill power cut to an integer, and a boss's share per hero
  // past the first, without the mode's overrides.
  static int OfPower(const mobs::MobController& mob, int base, float skillPower);
};

}  // namespace mobai
