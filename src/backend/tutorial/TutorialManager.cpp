#include "src/backend/tutorial/TutorialManager.h"

#include <string>

#include "engine/Context.h"
#include "src/backend/store/NetworkPrefs.h"

namespace backend {
namespace {
struct TutorialFlags {
  bool isLoaded = false;
  bool isPassed = false;
  std::string account;  // whose flag is cached
};
TutorialFlags& Flags() { return engine::ClientStatic<TutorialFlags>(); }
bool StoredPassed(const char* key) { return NetworkPrefs::GetInt(key) != 0; }
}  // namespace

bool TutorialManager::IsPassed() {
  TutorialFlags& flags = Flags();
  if (!NetworkPrefs::IsReady()) return StoredPassed(TUTOR_PASSED_PREFS_KEY);
  if (!flags.isLoaded || flags.account != NetworkPrefs::accountID()) {
    flags.isPassed = StoredPassed(TUTOR_PASSED_PREFS_KEY);
    flags.isLoaded = true;
    flags.account = NetworkPrefs::accountID();
  }
  return flags.isPassed;
}

void TutorialManager::SetAsPassed() {
  if (StoredPassed(TUTOR_PASSED_PREFS_KEY)) return;
  NetworkPrefs::SetInt(TUTOR_PASSED_PREFS_KEY, 1);
  TutorialFlags& flags = Flags();
  flags.isPassed = true;
  if (NetworkPrefs::IsReady()) {
    flags.isLoaded = true;
    flags.account = NetworkPrefs::accountID();
  }
}

bool TutorialManager::IsLevelPassed() { return StoredPassed(TUTOR_LEVEL_PASSED_PREFS_KEY); }

void TutorialManager::SetLevelAsPassed() {
  if (!StoredPassed(TUTOR_LEVEL_PASSED_PREFS_KEY)) NetworkPrefs::SetInt(TUTOR_LEVEL_PASSED_PREFS_KEY, 1);
}

}  // namespace backend
