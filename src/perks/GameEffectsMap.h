#pragma once
#include <string>
#include <vector>

#include "src/core/data/LevelUpEffect.h"

namespace core {

// The level-up effects (data/heroes/GameEffectsMap.json) and their per-account lock flags under
// effect name + "_locked" (1 locked, 0 unlocked, absent reads as unlocked).
class GameEffectsMap {
 public:
  using LevelUpEffect = core::LevelUpEffect;

  static const GameEffectsMap& Get();
  static GameEffectsMap FromData(const engine::DataReader& reader);

  std::vector<LevelUpEffect> levlUpEffects;

  // Writes 1 only when the key is absent, so an effect starts locked once per account.
  static void LockEffect(const std::string& effectName);
  // Writes 0 when the key is absent or holds 1; any other value is left alone.
  static void UnlockEffect(const std::string& effectName);
  static bool IsEffectLock(const std::string& effectName);
};

}  // namespace core
