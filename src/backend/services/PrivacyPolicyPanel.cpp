/*
 * Runs one consent question at a time: a check event shows the window and the platform dialog
 * together, and both answers end in ConsentDialogFinish. The asking_ flag lets only the first
 * answer through.
 */
#include "src/backend/services/PrivacyPolicyPanel.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "services/AddressOpener.h"
#include "services/ConsentDialog.h"
#include "src/backend/services/AdsEvents.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/ui/SupportLinks.h"

namespace backend {

void PrivacyPolicyPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &PrivacyPolicyPanel::canvasGroup_);
  t.Click("Frame/OkButton", &PrivacyPolicyPanel::Accept);
  t.Click("Frame/privacyButton", &PrivacyPolicyPanel::OnPrivacyClick);
  t.Click("Frame/termsButton", &PrivacyPolicyPanel::OnTermsClick);
}

// Visibility is read back from the alpha SetShown writes; before the widget is bound the answer is
// false.
bool PrivacyPolicyPanel::isShown() const { return canvasGroup_ && canvasGroup_->alpha() > 0.0f; }

void PrivacyPolicyPanel::Awake() {
  SetShown(false);
  subs_.Add<OnCheckPrivacyPolicyEvent>(this, &PrivacyPolicyPanel::OnCheckPrivacyPolicy);
}

void PrivacyPolicyPanel::OnCheckPrivacyPolicy() {
  asking_ = true;
  SetShown(true);
  // The dialog may answer after the panel is gone, so the callback holds a Ref and tests it
  // instead of capturing a bare this.
  services::ConsentDialog::Get().Show([ref = engine::Ref<PrivacyPolicyPanel>(this)](bool granted) {
    if (PrivacyPolicyPanel* panel = ref.get()) panel->ConsentDialogFinish(granted);
  });
}

void PrivacyPolicyPanel::Accept() { ConsentDialogFinish(true); }

void PrivacyPolicyPanel::OnPrivacyClick() { services::AddressOpener::Get().Open(ui::SupportLinks::Get().privacyPolicyPage); }
void PrivacyPolicyPanel::OnTermsClick() { services::AddressOpener::Get().Open(ui::SupportLinks::Get().termsOfServicePage); }

void PrivacyPolicyPanel::ConsentDialogFinish(bool granted) {
  if (!asking_) return;
  // Cleared before publishing, so a handler that asks again at once keeps its new question open.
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
