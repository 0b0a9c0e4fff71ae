#pragma once

namespace scenes {

// A caster's meteor zone: the circle it marks, the blast it shows; and the same zone that also
// brings an ember mob out of its crater.
inline constexpr const char* kMeteorZone = "MeteorZone";
inline constexpr const char* kMeteorZoneEmbers = "MeteorZoneEmbers";
// The rock the zones drop, pooled on each client.
inline constexpr const char* kFallingMeteor = "FallingMeteor";
// The blast an ember mob's last run ends in, seen by every client.
inline constexpr const char* kEmberBlastFx = "EmberBlastFx";
inline constexpr const char* kEmberMob = "EmberMob";

// Registers them in the current context.
void RegisterMeteorTemplates();

}  // namespace scenes
