#pragma once

namespace scenes {

// Registers what the hero's movement, stealth and form spells make: the teleport beacon, the
// jump's take-off and landing marks, the illusion and their pooled visuals.
void RegisterHeroSkillTemplates();

}  // namespace scenes
