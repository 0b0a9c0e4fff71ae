#pragma once

namespace scenes {

// Registers the networked objects of the beholder, cobold and demon fights: the beholder's obstacle,
// the cobold's trench and thrown trap.
void RegisterMobMechanicTemplates();

}  // namespace scenes
