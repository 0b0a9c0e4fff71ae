#include "src/core/data/DifficultData.h"

#include <string>
#include <utility>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/Format.h"
#include "engine/Installed.h"
#include "engine/Log.h"
#include "src/core/data/MapDifficultSettings.h"
#include "src/core/data/MobsConfigSource.h"

namespace core {
namespace {
// Read once per client; a broken file is reported once, not on every hit.
struct DifficultDataAsset {
  const DifficultData* asset = nullptr;
  DifficultData fallback;
};
const MapDifficultSettings* MobsConfigFor(int mapNumber) {
  return engine::Installed<MobsConfigSource>::Get().MobsConfigFor(mapNumber);
}
}  // namespace

const DifficultData& DifficultData::Get() {
  DifficultDataAsset& slot = engine::ClientStatic<DifficultDataAsset>();
  if (!slot.asset) {
    try {
      slot.asset = &engine::DataAssets::Load<DifficultData>("mobs/DifficultData.json");
    } catch (const engine::DataError& error) {
      engine::Log::Error(std::string("Difficult data not read, its defaults are used: ") + error.what());
      slot.asset = &slot.fallback;
    }
  }
  return *slot.asset;
}

float DifficultData::Coef(int mapNumber, std::string_view key) {
  const MapDifficultSettings* config = MobsConfigFor(mapNumber);
  return config ? config->Get(key) : defaultValue;
}

float DifficultData::GetMobHpCoef(int mapNumber) {
  const MapDifficultSettings* config = MobsConfigFor(mapNumber);
  if (!config) {
    engine::Log::Info("Ab test is not run");
    return defaultValue;
  }
  const float value = config->Get("mobHpCoef");
  engine::Log::Info("Get mob hp coef: " + engine::ToString(value));
  return value;
}

float DifficultData::GetMobAddHpCoef(int mapNumber) { return Coef(mapNumber, "mobAddHpCoef"); }
float DifficultData::GetMobDamageCoef(int mapNumber) { return Coef(mapNumber, "mobDamageCoef"); }
float DifficultData::GetMobAddDamageCoef(int mapNumber) { return Coef(mapNumber, "mobAddDamageCoef"); }
float DifficultData::GetBossHpCoef(int mapNumber) { return Coef(mapNumber, "bossHpCoef"); }
float DifficultData::GetBossAddHpCoef(int mapNumber) { return Coef(mapNumber, "bossAddHpCoef"); }
float DifficultData::GetBossDamageCoef(int mapNumber) { return Coef(mapNumber, "bossDamageCoef"); }
float DifficultData::GetBossAddDamageCoef(int mapNumber) { return Coef(mapNumber, "bossAddDamageCoef"); }
float DifficultData::GetHardModeMobHpCoef(int mapNumber) { return Coef(mapNumber, "hardMobHpCoef"); }
float DifficultData::GetHardModeMobAddHpCoef(int mapNumber) { return Coef(mapNumber, "hardMobAddHpCoef"); }
float DifficultData::GetHardModeMobDamageCoef(int mapNumber) { return Coef(mapNumber, "hardMobDamageCoef"); }
float DifficultData::GetHardModeMobAddDamageCoef(int mapNumber) { return Coef(mapNumber, "hardMobAddDamageCoef"); }
float DifficultData::GetHardModeBossHpCoef(int mapNumber) { return Coef(mapNumber, "hardBossHpCoef"); }
float DifficultData::GetHardModeBossAddHpCoef(int mapNumber) { return Coef(mapNumber, "hardBossAddHpCoef"); }
float DifficultData::GetHardModeBossDamageCoef(int mapNumber) { return Coef(mapNumber, "hardBossDamageCoef"); }
float DifficultData::GetHardModeBossAddDamageCoef(int mapNumber) { return Coef(mapNumber, "hardBossAddDamageCoef"); }
float DifficultData::GetEliteMobHpCoef(int mapNumber) { return Coef(mapNumber, "eliteHpCoef"); }
float DifficultData::GetEliteMobAddHpCoef(int mapNumber) { return Coef(mapNumber, "eliteAddHpCoef"); }
float DifficultData::GetEliteMobDamageCoef(int mapNumber) { return Coef(mapNumber, "eliteDamageCoef"); }
float DifficultData::GetEliteMobAddDamageCoef(int mapNumber) { return Coef(mapNumber, "eliteAddDamageCoef"); }
float DifficultData::GetHardModeEliteMobHpCoef(int mapNumber) { return Coef(mapNumber, "hardEliteHpCoef"); }
float DifficultData::GetHardModeEliteMobAddHpCoef(int mapNumber) { return Coef(mapNumber, "hardEliteAddHpCoef"); }
float DifficultData::GetHardModeEliteMobDamageCoef(int mapNumber) { return Coef(mapNumber, "hardEliteDamageCoef"); }
float DifficultData::GetHardModeEliteMobAddDamageCoef(int mapNumber) { return Coef(mapNumber, "hardEliteAddDamageCoef"); }
float DifficultData::GetMinibossHpCoef(int mapNumber) { return Coef(mapNumber, "minibossHpCoef"); }
float DifficultData::GetMinibossAddHpCoef(int mapNumber) { return Coef(mapNumber, "minibossAddHpCoef"); }
float DifficultData::GetMinibossDamageCoef(int mapNumber) { return Coef(mapNumber, "minibossDamageCoef"); }
float DifficultData::GetMinibossAddDamageCoef(int mapNumber) { return Coef(mapNumber, "minibossAddDamageCoef"); }
float DifficultData::GetHardModeMinibossHpCoef(int mapNumber) { return Coef(mapNumber, "hardMinibossHpCoef"); }
float DifficultData::GetHardModeMinibossAddHpCoef(int mapNumber) { return Coef(mapNumber, "hardMinibossAddHpCoef"); }
float DifficultData::GetHardModeMinibossDamageCoef(int mapNumber) { return Coef(mapNumber, "hardMinibossDamageCoef"); }
float DifficultData::GetHardModeMinibossAddDamageCoef(int mapNumber) { return Coef(mapNumber, "hardMinibossAddDamageCoef"); }

}  // namespace core
