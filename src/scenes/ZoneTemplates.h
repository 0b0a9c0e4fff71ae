#pragma once

namespace scenes {

// Registers the floor zones under the names the mobs' trees and the skills use: the burning void
// zone, the void trap, the lava floor with its safe area, and the nature ultimate's strike zone.
void RegisterZoneTemplates();

}  // namespace scenes
