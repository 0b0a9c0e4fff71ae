#pragma once

namespace items {

// The strength of the current hero as the hero screen sums it up: health, cast interval and
// damage per second. This form counts the hero's own stats; equipment and talents add nothing yet.
class CharacterStats {
 public:
  static constexpr float kBaseSpeed = 0.55f;

  // 0 without a current hero.
  static int GetHealth();
  static float GetCastSpeed();
  static float GetDps();
};

}  // namespace items
