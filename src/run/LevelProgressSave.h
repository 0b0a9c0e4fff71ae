#pragma once

namespace run {

// The in-run save kept in device-local settings.
class LevelProgressSave {
 public:
  static void SaveHealth(int health, int maxHealth);
  // -1 when nothing is saved.
  static int LoadHealth();
  static bool IsLetalHealed();
  static void SetLetalHealed();
  // Starts a run's save afresh.
  static void Reset();
};

}  // namespace run
