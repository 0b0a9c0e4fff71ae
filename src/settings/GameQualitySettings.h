#pragma once
#include <cstdint>

#include "engine/FieldTable.h"

namespace engine {
class DataReader;
}

namespace settings {

// The value is the index into the engine's list of quality levels.
enum class QualityLevel : std::int32_t { Fastest = 0, Fast = 1, Simple = 2, Good = 3 };
enum class ProjectileFxQuality : std::int32_t { highQuality = 0, lowQuality = 1, highQualityWithoutGlow = 2 };
enum class ProjectileExplosionFxQuality : std::int32_t { highQuality = 0, lowQuality = 1, noFx = 2 };
enum class OtherFxQuality : std::int32_t { highQuality = 0, lowQuality = 1 };

const char* Name(QualityLevel value);
const char* Name(ProjectileFxQuality value);
const char* Name(ProjectileExplosionFxQuality value);
const char* Name(OtherFxQuality value);

// The enumerations are authored by member name ("lowQuality"); another name fails the file.
QualityLevel ReadQualityLevel(const engine::DataReader& reader);
ProjectileFxQuality ReadProjectileFxQuality(const engine::DataReader& reader);
ProjectileExplosionFxQuality ReadProjectileExplosionFxQuality(const engine::DataReader& reader);
OtherFxQuality ReadOtherFxQuality(const engine::DataReader& reader);

// One quality preset, and the type of the current settings.
struct GameQualitySettings {
  // The lowest device score this preset is chosen for.
  float minScore = 0;
  ProjectileFxQuality projectileFxQuality = ProjectileFxQuality::highQuality;
  ProjectileExplosionFxQuality projectileExplosionFxQuality = ProjectileExplosionFxQuality::highQuality;
  OtherFxQuality fxQuality = OtherFxQuality::highQuality;
  QualityLevel qualityLevel = QualityLevel::Fastest;
  bool isShadowsOn = true;
  bool isCastFxsOn = true;
  bool isSpawnFxsOn = true;
  bool isDeathFxsOn = true;
  bool isFootDustOn = true;
  // The settings window offers the 30/60 frame-rate switch.
  bool isChangingFPSOn = true;
  // The target frame rate while the player has chosen none.
  int defaultFPS = 30;

  static constexpr auto Fields() {
    using S = GameQualitySettings;
    return engine::FieldTable{engine::Req("minScore", &S::minScore),
                              engine::Req("projectileFxQuality", &S::projectileFxQuality, &ReadProjectileFxQuality),
                              engine::Req("projectileExplosionFxQuality", &S::projectileExplosionFxQuality,
                                          &ReadProjectileExplosionFxQuality),
                              engine::Req("fxQuality", &S::fxQuality, &ReadOtherFxQuality),
                              engine::Req("qualityLevel", &S::qualityLevel, &ReadQualityLevel),
                              engine::Req("isShadowsOn", &S::isShadowsOn),
                              engine::Req("isCastFxsOn", &S::isCastFxsOn),
                              engine::Req("isSpawnFxsOn", &S::isSpawnFxsOn),
                              engine::Req("isDeathFxsOn", &S::isDeathFxsOn),
                              engine::Req("isFootDustOn", &S::isFootDustOn),
                              engine::Req("isChangingFPSOn", &S::isChangingFPSOn),
                              engine::Req("defaultFPS", &S::defaultFPS)};
  }
};

}  // namespace settings
