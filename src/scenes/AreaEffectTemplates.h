#pragma once

namespace scenes {

// Registers the networked objects of the area spells: the ice wall with its aura, the void rift,
// and the smoke flask with the pool it leaves.
void RegisterAreaEffectTemplates();

}  // namespace scenes
