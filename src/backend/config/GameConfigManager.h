#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Json.h"
#include "src/core/events/Subscriptions.h"

namespace backend {

// After each login fetches the server clock and the configuration documents, every call that needs
// no other's answer at once, each sent again every resend period until answered, and caches the
// documents on the device.
class GameConfigManager final : public engine::Component {
 public:
  static constexpr float kResendSeconds = 7.0f;

  static std::optional<std::string> GetExpeditionsJson();
  static std::optional<std::string> GetEventsJson();
  static std::optional<std::string> GetABTestsJson();
  static std::optional<std::string> GetProhibitedDevicesJson();
  static std::optional<std::string> GetOffersJson();
  static std::optional<std::string> GetBattlePassJson();
  static std::optional<std::string> GetTCPOnVersion();
  static std::optional<std::string> GetMinGameVersion();

  void Awake() override;
  void FixedUpdate() override;

 private:
  void OnLogin();
  void OnReauthSuccess();
  core::Subscriptions subs_;
};

}  // namespace backend
