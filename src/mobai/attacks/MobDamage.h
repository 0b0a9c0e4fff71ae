#pragma once

namespace mobs {
class MobController;
}

namespace mobai {

// The damage of one mob hit or projectile from a base: the mode's overrides, and for a boss its
// share for every hero past the first that it was created with.
struct MobDamage {
  static int Of(const mobs::MobController& mob, int base);
};

}  // namespace mobai
