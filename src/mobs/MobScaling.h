#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "src/core/data/MobSpawnConfig.h"
#include "src/mobs/MobType.h"

namespace player {
class MobHealth;
class PlayerParams;
}  // namespace player

namespace mobs {

// The arithmetic of a new mob's health and damage. Every client runs it on the same inputs (mode,
// difficulty data, worlds, creation data) and so reaches the same numbers without traffic.
class MobScaling {
 public:
  // Base health and its per-level increase × c, each truncated.
  static void Scale(player::PlayerParams& params, float c);
  // (damageCoef, addDamageCoef) for the selected world.
  static std::pair<float, float> DamageCoefs(bool boss, MobType type);
  // The mode's boss health, then each hero beyond the first adds a bossHpCoef share of it.
  static void ScaleBoss(player::PlayerParams& params, int playersOnBoss);
  // From the template's start values: the mode's or the creation data's base stats, then the mode
  // and kind coefficients. Returns the base stats in force (current when none were read).
  static std::optional<core::MobSpawnConfig> ScaleMob(player::PlayerParams& params, player::MobHealth& health, MobType type,
                                                      std::span<const std::int32_t> config,
                                                      const std::optional<core::MobSpawnConfig>& current);

 private:
  static std::optional<core::MobSpawnConfig> ApplyConfig(player::PlayerParams& params, player::MobHealth& health,
                                                         std::span<const std::int32_t> config,
                                                         const std::optional<core::MobSpawnConfig>& current);
  static void ApplyModeAndKind(player::PlayerParams& params, MobType type);
};

}  // namespace mobs
