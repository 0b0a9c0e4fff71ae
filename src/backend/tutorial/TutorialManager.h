#pragma once

namespace backend {

// The account's two tutorial flags in the server-synced store.
class TutorialManager {
 public:
  static constexpr const char* TUTOR_PASSED_PREFS_KEY = "TutorialPassed";
  static constexpr const char* TUTOR_LEVEL_PASSED_PREFS_KEY = "LevelTutorialPassed";

  // Read once per loaded account and cached; before the store has loaded it reads through without
  // caching, and another account's load reads it again.
  static bool IsPassed();
  static void SetAsPassed();
  // Read from the store at every call.
  static bool IsLevelPassed();
  static void SetLevelAsPassed();
};

}  // namespace backend
