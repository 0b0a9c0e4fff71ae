#pragma once

namespace scenes {

// Registers the mobs' laser objects: the blast ray, the spider bot's ray and mine, and the grating's line.
void RegisterMobRayTemplates();

}  // namespace scenes
