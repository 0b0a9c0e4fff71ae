#pragma once
#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"

namespace backend {

// Asks the player for the privacy policy through the platform's consent dialog when the ads SDK
// needs it, records the acceptance and passes the consent answer on.
class PrivacyPolicyPanel final : public engine::Component {
 public:
  void Awake() override;

 private:
  void OnCheckPrivacyPolicy();
  core::Subscriptions subs_;
};

}  // namespace backend
