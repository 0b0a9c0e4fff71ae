#pragma once

namespace scenes {

// Registers the hero's networked template in the current context.
void RegisterRunTemplates();
// The heroes' and mobs' pooled shots of data/skills/Projectiles.json, in the current context.
void RegisterProjectileTemplates();

}  // namespace scenes
