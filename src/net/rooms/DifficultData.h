#pragma once

namespace net {

// One row of the difficulty table: the multipliers of that difficulty.
struct DifficultData {
  float mobHpCoef = 1;
  float mobDamageCoef = 1;
  float bossHpCoef = 1;
  float bossDamageCoef = 1;
  float healRuneDropCoef = 1;
};

}  // namespace net
