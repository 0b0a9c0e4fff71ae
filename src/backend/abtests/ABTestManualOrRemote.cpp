/*
 * Settles one on/off flag for a test from the first source that answers: the stored variant, a
 * local draw, or the remote configuration. SetTestParams must run first, since CheckAndApplyTest
 * reads the switches it fills. The flag keeps the document's default wherever no source answers.
 */
#include "src/backend/abtests/ABTestManualOrRemote.h"

#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "src/backend/abtests/ABTestEntry.h"
#include "src/backend/services/DevToDevManager.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialManager.h"

namespace backend {

// Only a reference is kept, so the names must outlive the object.
ABTestManualOrRemote::ABTestManualOrRemote(const Names& names) : names_(names) {}

bool ABTestManualOrRemote::flag() const { return flag_; }

void ABTestManualOrRemote::set_flag(bool flag) { flag_ = flag; }

void ABTestManualOrRemote::LogStep(const std::string& text) const {
  if (names_.logs) engine::Log::Info(text);
}

void ABTestManualOrRemote::SetTestParams(const engine::Json& doc) {
  const auto it = doc.find(names_.entry);
  const auto android = it != doc.end() && it->is_object() ? it->find("android") : doc.end();
  if (it == doc.end() || android == it->end() || !android->is_object()) {
    if (it != doc.end()) engine::Log::Error(std::string("[AB-TEST MANAGER] ") + names_.entry + " has no android object");
    flag_ = isActive_ = isManualTest_ = false;
    return;
  }
  flag_ = ABTestEntry::IsOn(*android, "default");
  isActive_ = ABTestEntry::IsOn(*android, "isActive");
  isManualTest_ = ABTestEntry::IsOn(*android, "manualTest");
}

void ABTestManualOrRemote::CheckAndApplyTest() {
  LogStep("CheckAndApplyTest: Progressive offer");
  if (!isActive_) return;
  if (NetworkPrefs::HasKey(names_.key)) {
    flag_ = NetworkPrefs::GetInt(names_.key) == 1;
  } else if (isManualTest_) {
    // Accounts past the tutorial are not drawn: they keep the default and nothing is stored.
    if (TutorialManager::IsPassed()) return;
    const int r = engine::Random::Range(0, 2);
    flag_ = r == 1;
    NetworkPrefs::SetInt(names_.key, r);
    GameAnalytics::SendEvent(names_.eventName, names_.altName, r, true);
  } else if (!DevToDevManager::IsABTestConfigApplied()) {
    LogStep("Config doesnt applied. WaitForConfigApply");
    // The whole check runs again later; the weak pointer lets the test be destroyed meanwhile, and
    // works only if a shared_ptr owns it.
    DevToDevManager::WaitForConfigApply([weak = weak_from_this()] {
      if (const auto self = weak.lock()) self->CheckAndApplyTest();
    });
  } else if (const std::optional<int> remote = ABTestEntry::RemoteInt(names_.key)) {
    flag_ = *remote == 1;
    // The raw number is stored, so a remote 2 reads as off now and again from the store.
    NetworkPrefs::SetInt(names_.key, *remote);
    LogStep("Set val: " + std::to_string(*remote));
  } else {
    LogStep(std::string("abTestConfig doesnt have: ") + names_.key);
  }
}

}  // namespace backend
