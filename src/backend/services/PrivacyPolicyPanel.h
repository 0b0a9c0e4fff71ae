#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}  // namespace engine

namespace backend {

// The privacy policy window, shown when the ads SDK needs the player's consent, beside the
// platform's consent dialog: the first answer, the window's accept button or the dialog's, records
// the acceptance, passes the consent on and hides the window.
class PrivacyPolicyPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  bool isShown() const;

  void Awake() override;
  // The platform consent dialog's answer: passed on as given, and the window hides.
  void ConsentDialogFinish(bool granted);

 private:
  void OnCheckPrivacyPolicy();
  void Accept();
  void OnPrivacyClick();
  void OnTermsClick();
  void SetShown(bool shown);

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  bool asking_ = false;
  core::Subscriptions subs_;
};

}  // namespace backend
