#pragma once
#include <string_view>

#include "engine/FieldTable.h"

namespace engine {
class DataReader;
}

namespace core {

struct MapDifficultSettings;

// The mob, elite, miniboss and boss coefficients of the remote mobs A/B test, per map number; every
// getter answers defaultValue while the test isn't in force. The fields are the authored asset's
// (data/mobs/DifficultData.json): the hard mode's multipliers of the damage mobs deal to heroes, and
// the health coefficients every client scales its mobs by. The same record is a row of DifficultMap.
class DifficultData {
 public:
  static constexpr float defaultValue = 1.5f;

  // The five rates a room difficulty row answers (net::Difficult).
  float mobHpCoef = 1;
  float mobDamageCoef = 1;
  // Each hero beyond the first adds this share of a boss's base health.
  float bossHpCoef = 1;
  float bossDamageCoef = 1;
  float healRuneDropCoef = 1;
  float hardModMobHpCoef = 1.2f;
  float hardModMobAddHpCoef = 1;
  float hardModMobDamageCoef = 1.2f;
  float hardModBossHpCoef = 1.2f;
  float hardModBossDamageCoef = 1.2f;
  float eliteMobHpCoef = 10;
  float eliteMobDamageCoef = 2;
  float eliteMobHardModeHpCoef = 10;
  float eliteMobHardModeDamageCoef = 2;
  float minibossHpCoef = 40;
  float minibossDamageCoef = 2;
  float minibossHardModeHpCoef = 40;
  float minibossHardModeDamageCoef = 2;

  // The authored asset; the defaults above, with a logged error, when its file can't be read.
  static const DifficultData& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("mobHpCoef", &DifficultData::mobHpCoef),
        engine::Opt("mobDamageCoef", &DifficultData::mobDamageCoef),
        engine::Opt("bossHpCoef", &DifficultData::bossHpCoef),
        engine::Opt("bossDamageCoef", &DifficultData::bossDamageCoef),
        engine::Opt("healRuneDropCoef", &DifficultData::healRuneDropCoef),
        engine::Opt("hardModMobHpCoef", &DifficultData::hardModMobHpCoef),
        engine::Opt("hardModMobAddHpCoef", &DifficultData::hardModMobAddHpCoef),
        engine::Opt("hardModMobDamageCoef", &DifficultData::hardModMobDamageCoef),
        engine::Opt("hardModBossHpCoef", &DifficultData::hardModBossHpCoef),
        engine::Opt("hardModBossDamageCoef", &DifficultData::hardModBossDamageCoef),
        engine::Opt("eliteMobHpCoef", &DifficultData::eliteMobHpCoef),
        engine::Opt("eliteMobDamageCoef", &DifficultData::eliteMobDamageCoef),
        engine::Opt("eliteMobHardModeHpCoef", &DifficultData::eliteMobHardModeHpCoef),
        engine::Opt("eliteMobHardModeDamageCoef", &DifficultData::eliteMobHardModeDamageCoef),
        engine::Opt("minibossHpCoef", &DifficultData::minibossHpCoef),
        engine::Opt("minibossDamageCoef", &DifficultData::minibossDamageCoef),
        engine::Opt("minibossHardModeHpCoef", &DifficultData::minibossHardModeHpCoef),
        engine::Opt("minibossHardModeDamageCoef", &DifficultData::minibossHardModeDamageCoef),
    };
  }

  // Logs the value, or "Ab test is not run".
  static float GetMobHpCoef(int mapNumber);
  static float GetMobAddHpCoef(int mapNumber);
  static float GetMobDamageCoef(int mapNumber);
  static float GetMobAddDamageCoef(int mapNumber);
  static float GetBossHpCoef(int mapNumber);
  static float GetBossAddHpCoef(int mapNumber);
  static float GetBossDamageCoef(int mapNumber);
  static float GetBossAddDamageCoef(int mapNumber);
  static float GetHardModeMobHpCoef(int mapNumber);
  static float GetHardModeMobAddHpCoef(int mapNumber);
  static float GetHardModeMobDamageCoef(int mapNumber);
  static float GetHardModeMobAddDamageCoef(int mapNumber);
  static float GetHardModeBossHpCoef(int mapNumber);
  static float GetHardModeBossAddHpCoef(int mapNumber);
  static float GetHardModeBossDamageCoef(int mapNumber);
  static float GetHardModeBossAddDamageCoef(int mapNumber);
  static float GetEliteMobHpCoef(int mapNumber);
  static float GetEliteMobAddHpCoef(int mapNumber);
  static float GetEliteMobDamageCoef(int mapNumber);
  static float GetEliteMobAddDamageCoef(int mapNumber);
  static float GetHardModeEliteMobHpCoef(int mapNumber);
  static float GetHardModeEliteMobAddHpCoef(int mapNumber);
  static float GetHardModeEliteMobDamageCoef(int mapNumber);
  static float GetHardModeEliteMobAddDamageCoef(int mapNumber);
  static float GetMinibossHpCoef(int mapNumber);
  static float GetMinibossAddHpCoef(int mapNumber);
  static float GetMinibossDamageCoef(int mapNumber);
  static float GetMinibossAddDamageCoef(int mapNumber);
  static float GetHardModeMinibossHpCoef(int mapNumber);
  static float GetHardModeMinibossAddHpCoef(int mapNumber);
  static float GetHardModeMinibossDamageCoef(int mapNumber);
  static float GetHardModeMinibossAddDamageCoef(int mapNumber);

 private:
  static float Coef(int mapNumber, std::string_view key);
};

}  // namespace core
