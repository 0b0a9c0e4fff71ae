#pragma once

namespace core {

// The player's worlds as the run flow reads and chooses them, over the account's store.
class WorldsData {
 public:
  // The chosen world ("CurrentLevelNumber").
  static int GetCurrentWorldNumber();
  // Clamped to 0 and the unlocked world.
  static void SetCurrentWorldNumber(int world);
  // The furthest unlocked world ("WorldNumber").
  static int GetWorldNumber();
  // -1 while hard mode is locked ("HardmodeMapNumber" absent).
  static int GetHardmodeMapNumber();
  static void SetHardmodeMapNumber(int world);
};

}  // namespace core
