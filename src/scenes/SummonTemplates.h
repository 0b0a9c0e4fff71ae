#pragma once

namespace scenes {

// Registers the summoned creature, the hero's decoy and the summon skills' visuals in the current context.
void RegisterSummonTemplates();

}  // namespace scenes
