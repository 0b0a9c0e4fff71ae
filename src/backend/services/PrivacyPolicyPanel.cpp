#include "src/backend/services/PrivacyPolicyPanel.h"

#include "engine/Ref.h"
#include "services/ConsentDialog.h"
#include "src/backend/services/AdsEvents.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"

namespace backend {

void PrivacyPolicyPanel::Awake() {
  subs_.Add<OnCheckPrivacyPolicyEvent>(this, &PrivacyPolicyPanel::OnCheckPrivacyPolicy);
}

void PrivacyPolicyPanel::OnCheckPrivacyPolicy() {
  services::ConsentDialog::Get().Show([ref = engine::Ref<PrivacyPolicyPanel>(this)](bool granted) {
    if (!ref) return;
    NetworkPrefs::SetInt("PrivacyDone", 1);
    core::GlobalEventManager::Get().GetEvent<OnPrivacyPolicyAcceptEvent>().Publish(granted);
  });
}

}  // namespace backend
