#pragma once

namespace scenes {

// Registers the mechanic bot's turret building, whose parts show as it rises, and the cannon ball
// the tank's turrets lob.
void RegisterTurretTemplates();

}  // namespace scenes
