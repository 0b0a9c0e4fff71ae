#pragma once

namespace scenes {

// Registers the bosses' control objects: the black hole that pulls every hero in, the stun that
// holds a combatant, and the floor destroyer that breaks the floor piece under it.
void RegisterControlTemplates();

}  // namespace scenes
