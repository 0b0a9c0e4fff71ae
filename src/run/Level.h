#pragma once

namespace run {

// The level being played, as the HUD counts it.
class Level {
 public:
  // The level's map number, counted from 0.
  static int GetRoomNumber();
  // The number shown to the player, counted from 1.
  static int GetRoomNumberForUI() { return GetRoomNumber() + 1; }
};

}  // namespace run
