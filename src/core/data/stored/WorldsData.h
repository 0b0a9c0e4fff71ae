#pragma once

namespace core {

// The player's world progress over the account's store: the unlocked world ("WorldNumber"), the
// world chosen for the next run ("CurrentLevelNumber", never above the unlocked one) and the
// highest hard-mode world ("HardmodeMapNumber"). Out-of-range writes are clamped silently.
class WorldsData {
 public:
  static constexpr int worldsCount = 8;

  static int GetWorldNumber();
  // Clamped to 0..7; unlocking a world also selects it. Nothing when unchanged.
  static void SetWorldNumber(int val);
  static int GetCurrentWorldNumber();
  // Clamped to 0 and the unlocked world; written only when it changes.
  static void SetCurrentWorldNumber(int val);
  // -1 while hard mode is locked (key absent); a stored value above 7 reads as 7.
  static int GetHardmodeMapNumber();
  // Clamped to 0..7; written only when it differs from GetHardmodeMapNumber.
  static void SetHardmodeMapNumber(int val);
  static bool IsNewHardmodeMap();
  // Written only when val differs from the stored value (absent reads 0).
  static void SetNewHardmodeMap(int val);
  // Device-local; always written.
  static void SetCanSwitchToNextMap(int val);
  static bool CanSwitchToNextMap();
  static int GetWorldsCount() { return worldsCount; }
  static bool IsLastLevel();
};

}  // namespace core
