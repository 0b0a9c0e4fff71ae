/*
 * Works out a mob's health and damage numbers from the game mode, the difficulty data and the
 * mob's kind. An ordinary mob goes through ScaleMob: start values first, then base stats from the
 * mode's controller or the creation data, then the coefficients, and the full values are
 * recomputed last. Bosses take their own path, where the number of players counts as well. Results
 * are written into the PlayerParams passed in, and the order matters because products are cut to
 * whole numbers along the way.
 */
#include "src/mobs/MobScaling.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/core/data/DifficultData.h"
#include "src/heroes/HeroesController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/modes/expedition/ExpeditionController.h"
#include "src/modes/survival/SurvivalModeController.h"
#include "src/modes/timemode/TimeModeController.h"
#include "src/modes/trials/TrialsModeController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameModeController.h"

namespace mobs {

namespace {
using run::GameModeType;
using Coefs = std::pair<float, float>;

// The full value is recomputed first because callers have just changed the base; health then takes
// it with the fraction dropped.
void RefillToMax(player::PlayerParams& params, player::MobHealth& health) {
  params.maxHp.UpdateFullVal();
  health.SetHealth(static_cast<int>(params.maxHp.GetValue()));
}

// The elite and miniboss coefficients on top of a mode's own.
void ScaleKind(player::PlayerParams& params, MobType type, float elite, float miniboss) {
  // Other types pass through unchanged.
  if (type == MobType::elite) MobScaling::Scale(params, elite);
  if (type == MobType::miniboss) MobScaling::Scale(params, miniboss);
}
}  // namespace

// Truncating at each call makes chained scaling differ from one combined factor: 101 × 1.5 gives
// 151, then × 2.5 gives 377, while 101 × 3.75 would give 378.
void MobScaling::Scale(player::PlayerParams& params, float c) {
  params.maxHp.baseValue = static_cast<float>(static_cast<int>(c * params.maxHp.baseValue));
  params.SetMaxHpIncrease(static_cast<int>(c * static_cast<float>(params.maxHpIncrease())));
}

Coefs MobScaling::DamageCoefs(bool boss, MobType type) {
  using D = core::DifficultData;
  const int map = core::WorldsData::GetCurrentWorldNumber();
  switch (run::GameModeController::gameMode()) {
    case GameModeType::adventure:
      // The boss flag is tested before the type, so a boss's type has no influence here.
      if (boss) return {D::GetBossDamageCoef(map), D::GetBossAddDamageCoef(map)};
      if (type == MobType::miniboss) return {D::GetMinibossDamageCoef(map), D::GetMinibossAddDamageCoef(map)};
      if (type == MobType::elite) return {D::GetEliteMobDamageCoef(map), D::GetEliteMobAddDamageCoef(map)};
      return {D::GetMobDamageCoef(map), D::GetMobAddDamageCoef(map)};
    case GameModeType::hard:
      if (boss) return {D::GetHardModeBossDamageCoef(map), D::GetHardModeBossAddDamageCoef(map)};
      if (type == MobType::miniboss) return {D::GetHardModeMinibossDamageCoef(map), D::GetHardModeMinibossAddDamageCoef(map)};
      if (type == MobType::elite) return {D::GetHardModeEliteMobDamageCoef(map), D::GetHardModeEliteMobAddDamageCoef(map)};
      return {D::GetHardModeMobDamageCoef(map), D::GetHardModeMobAddDamageCoef(map)};
    default:
      // Modes without damage coefficients of their own get the neutral pair.
      return {1.0f, 1.0f};
  }
}

void MobScaling::ScaleBoss(player::PlayerParams& params, int playersOnBoss) {
  const core::DifficultData& d = RoomMobsManager::Get().difficultData();
  // A reference into params: assigning b changes the boss's base health itself, and the share for
  // further players below is taken from the changed value.
  float& b = params.maxHp.baseValue;
  // In training the boss keeps the base health it came with, whatever the mode; the share for
  // further players still applies.
  if (!heroes::HeroesController::IsTrainingGame()) {
    switch (run::GameModeController::gameMode()) {
      case GameModeType::trials:
        // Without its controller the mode leaves the base health as it was.
        if (const auto* trials = engine::Singleton<modes::TrialsModeController>::Get()) {
          b = static_cast<float>(trials->GetBossHealth());
        }
        break;
      case GameModeType::expedition:
        if (const auto* expedition = engine::Singleton<modes::ExpeditionController>::Get()) {
          b = static_cast<float>(static_cast<int>(expedition->GetBossHpCoef() * static_cast<float>(expedition->bossHealth())));
        }
        break;
      case GameModeType::hard:
        b = static_cast<float>(static_cast<int>(b * d.hardModBossHpCoef));
        break;
      default:
        break;
    }
  }
  params.maxHp.UpdateFullVal();
  // With a base of 1000, a bossHpCoef of 0.5 and 3 players, 1000 × 2 × 0.5 adds 1000. One player
  // gives 0 and a count of 0 a negative number; the test below skips both.
  const float add = b * static_cast<float>(playersOnBoss - 1) * d.bossHpCoef;
  if (add > 0) params.maxHp.AddAdditiveValue(add);
}

std::optional<core::MobSpawnConfig> MobScaling::ScaleMob(player::PlayerParams& params, player::MobHealth& health,
                                                         MobType type, std::span<const std::int32_t> config,
                                                         const std::optional<core::MobSpawnConfig>& current) {
  // Going back to the start values first keeps a repeated call from multiplying numbers that were
  // already scaled.
  params.SetMaxHpStartValue();
  params.SetHpIncreaseDefaultValue();
  params.SetDamageStartValue();
  params.SetDamageIncreaseDefaultValue();
  std::optional<core::MobSpawnConfig> result = ApplyConfig(params, health, config, current);
  ApplyModeAndKind(params, type);
  // Comes after the last change to the base values, so that the full values include the
  // coefficients.
  params.maxHp.UpdateFullVal();
  params.skillPower.UpdateFullVal();
  return result;
}

// Chooses where the base stats come from: the controller in trials and expedition, which ignore
// config, else the four numbers of config. When the source is absent, params keep their start
// values and current is handed back.
std::optional<core::MobSpawnConfig> MobScaling::ApplyConfig(player::PlayerParams& params, player::MobHealth& health,
                                                            std::span<const std::int32_t> config,
                                                            const std::optional<core::MobSpawnConfig>& current) {
  const GameModeType mode = run::GameModeController::gameMode();
  if (mode == GameModeType::trials) {
    const auto* trials = engine::Singleton<modes::TrialsModeController>::Get();
    if (!trials) return current;
    engine::Log::Info("mob: " + health.gameObject().name());
    params.maxHp.baseValue = static_cast<float>(trials->GetMobHealth());
    params.SetMaxHpIncrease(trials->GetMobAddHealth());
    params.SetSkillPowerIncrease(trials->GetMobAddDamage());
    // The order is skill power, its increase, health, its increase, as in config. The leading 0 is
    // there because this mode sets no base skill power.
    return core::MobSpawnConfig(0, params.skillPowerIncrease(), static_cast<int>(params.maxHp.baseValue), params.maxHpIncrease());
  }
  if (mode == GameModeType::expedition) {
    const auto* expedition = engine::Singleton<modes::ExpeditionController>::Get();
    if (!expedition) return current;
    params.maxHp.baseValue = static_cast<float>(expedition->mobHealth());
    params.SetMaxHpIncrease(expedition->mobAddHealth());
    params.SetSkillPowerIncrease(expedition->mobAddDamage());
    return core::MobSpawnConfig(0, expedition->mobAddDamage(), expedition->mobHealth(), expedition->mobAddHealth());
  }
  // Indexes 0 to 3 are read below, so a shorter list counts as no creation data.
  if (config.size() < 4) return current;
  float h = 1;
  float a = 1;
  if (mode == GameModeType::hard) {
    const core::DifficultData& d = RoomMobsManager::Get().difficultData();
    h = d.hardModMobHpCoef;
    a = d.hardModMobAddHpCoef;
  }
  params.skillPower.baseValue = static_cast<float>(config[0]);
  params.SetSkillPowerIncrease(config[1]);
  params.maxHp.baseValue = h * static_cast<float>(config[2]);
  params.SetMaxHpIncrease(static_cast<int>(a * static_cast<float>(config[3])));
  RefillToMax(params, health);
  // Returns the numbers as they were received, without the hard mode factors h and a.
  return core::MobSpawnConfig(config[0], config[1], config[2], config[3]);
}

// Applies the mode's coefficient and then the kind's, on the base stats ApplyConfig left in
// params. Where a mode's controller is absent, only its own coefficient is skipped.
void MobScaling::ApplyModeAndKind(player::PlayerParams& params, MobType type) {
  const core::DifficultData& d = RoomMobsManager::Get().difficultData();
  const float e = d.eliteMobHpCoef;
  const float m = d.minibossHpCoef;
  // A first-world player meets elites at half strength.
  const float earlyElite = core::WorldsData::GetWorldNumber() == 0 ? e / 2 : e;
  // Leaves before the switch, so training mobs get the kind's coefficient but none from the mode.
  if (heroes::HeroesController::IsTrainingGame()) {
    ScaleKind(params, type, earlyElite, m);
    return;
  }
  switch (run::GameModeController::gameMode()) {
    case GameModeType::hard: {
      // Here the kind's coefficient is added to the mode's instead of multiplied: with 2 for the
      // mode and 1.5 for elites, a base of 100 becomes 350, not 300. Common mobs add 0.
      const float x = type == MobType::elite ? e : type == MobType::miniboss ? m : 0.0f;
      params.maxHp.baseValue = static_cast<float>(static_cast<int>((d.hardModMobHpCoef + x) * params.maxHp.baseValue));
      params.SetMaxHpIncrease(static_cast<int>((d.hardModMobAddHpCoef + x) * static_cast<float>(params.maxHpIncrease())));
      break;
    }
    case GameModeType::expedition:
      if (const auto* expedition = engine::Singleton<modes::ExpeditionController>::Get()) Scale(params, expedition->GetMobsHpCoef());
      ScaleKind(params, type, e, m);
      break;
    case GameModeType::time:
      if (const auto* time = engine::Singleton<modes::TimeModeController>::Get()) Scale(params, time->difficult());
      ScaleKind(params, type, e, m);
      break;
    case GameModeType::survival:
      if (const auto* survival = engine::Singleton<modes::SurvivalModeController>::Get()) Scale(params, survival->GetMobsHealthCoef());
      ScaleKind(params, type, e, m);
      break;
    case GameModeType::trials:
      // No mode coefficient here: the trials controller already supplied the base stats in
      // ApplyConfig.
      ScaleKind(params, type, e, m);
      break;
    default:
      ScaleKind(params, type, earlyElite, m);
      break;
  }
}

}  // namespace mobs
