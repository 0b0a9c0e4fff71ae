#pragma once

namespace scenes {

// Registers the objects of the beholder, cobold, demon and mummy fights: the beholder's obstacle,
// the cobold's trench and thrown trap, the mummy's teleport puff.
void RegisterMobMechanicTemplates();

}  // namespace scenes
