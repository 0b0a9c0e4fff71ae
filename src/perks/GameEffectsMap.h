#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/LevelUpEffect.h"

namespace core {

// A table of level-up effects (the full one: Get) and their per-account lock flags under
// effect name + "_locked" (1 locked, 0 unlocked, absent reads as unlocked).
class GameEffectsMap {
 public:
  using LevelUpEffect = core::LevelUpEffect;

  static const GameEffectsMap& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("levlUpEffects", &GameEffectsMap::levlUpEffects),
    };
  }
  // Fails the file on values the game cannot use.
  void AfterRead(const engine::DataReader& reader) const;

  std::vector<LevelUpEffect> levlUpEffects;

  // Writes 1 only when the key is absent, so an effect starts locked once per account.
  static void LockEffect(const std::string& effectName);
  // Writes 0 when the key is absent or holds 1; any other value is left alone.
  static void UnlockEffect(const std::string& effectName);
  static bool IsEffectLock(const std::string& effectName);
};

}  // namespace core
