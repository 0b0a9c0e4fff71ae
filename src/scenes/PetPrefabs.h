#pragma once

namespace scenes {

// Registers the pets' networked templates from their data, the pets' summon, rising and charge
// effects, and the pet tasks their trees use.
void RegisterPetPrefabs();

}  // namespace scenes
