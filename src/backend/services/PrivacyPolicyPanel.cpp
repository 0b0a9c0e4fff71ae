#include "src/backend/services/PrivacyPolicyPanel.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "services/ConsentDialog.h"
#include "src/backend/services/AdsEvents.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"

namespace backend {

void PrivacyPolicyPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &PrivacyPolicyPanel::canvasGroup_);
  t.Click("Frame/OkButton", &PrivacyPolicyPanel::Accept);
}

bool PrivacyPolicyPanel::isShown() const { return canvasGroup_ && canvasGroup_->alpha() > 0.0f; }

void PrivacyPolicyPanel::Awake() {
  SetShown(false);
  subs_.Add<OnCheckPrivacyPolicyEvent>(this, &PrivacyPolicyPanel::OnCheckPrivacyPolicy);
}

void PrivacyPolicyPanel::OnCheckPrivacyPolicy() {
  asking_ = true;
  SetShown(true);
  services::ConsentDialog::Get().Show([ref = engine::Ref<PrivacyPolicyPanel>(this)](bool granted) {
    if (PrivacyPolicyPanel* panel = ref.get()) panel->Answer(granted);
  });
}

void PrivacyPolicyPanel::Accept() { Answer(true); }

void PrivacyPolicyPanel::Answer(bool granted) {
  if (!asking_) return;
  asking_ = false;
  SetShown(false);
  NetworkPrefs::SetInt("PrivacyDone", 1);
  core::GlobalEventManager::Get().GetEvent<OnPrivacyPolicyAcceptEvent>().Publish(granted);
}

void PrivacyPolicyPanel::SetShown(bool shown) {
  canvasGroup_->set_alpha(shown ? 1.0f : 0.0f);
  canvasGroup_->set_interactable(shown);
  canvasGroup_->set_blocksRaycasts(shown);
}

}  // namespace backend
