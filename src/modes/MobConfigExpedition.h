#pragma once

namespace modes {

// Mob stat overrides of an expedition; all four 0 means no override.
struct MobConfigExpedition {
  int health = 0;
  int addHealth = 0;
  int damage = 0;
  int addDamage = 0;
};

}  // namespace modes
