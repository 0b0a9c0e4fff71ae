#pragma once
#include <cstdint>

namespace settings {

enum class OtherFxQuality : std::int32_t { highQuality = 0, lowQuality = 1 };
enum class ProjectileExplosionFxQuality : std::int32_t { highQuality = 0, lowQuality = 1, noFx = 2 };

// The effect switches of one quality preset.
struct GameQualitySettings {
  bool isFootDustOn = true;
  bool isSpawnFxsOn = true;
  bool isCastFxsOn = true;
  OtherFxQuality fxQuality = OtherFxQuality::highQuality;
  ProjectileExplosionFxQuality projectileExplosionFxQuality = ProjectileExplosionFxQuality::highQuality;
  // The settings window offers the 30/60 frame-rate switch.
  bool isChangingFPSOn = true;
  // The target frame rate while the player has chosen none; the engine's own until a preset sets it.
  int defaultFPS = 60;
};

}  // namespace settings
