#pragma once
#include <functional>
#include <optional>

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Ref.h"

namespace backend {

class DevToDevPushNotifications;

// Starts the analytics SDK that also carries remote configuration and push messages, once per
// process, and hands applied remote configurations to whoever waits for them.
class DevToDevManager final : public engine::Component {
 public:
  static constexpr const char* androidAppID = "a7d20e5b-61c4-4f98-b3e7-0d59c2a81f6c";
  static constexpr const char* amazonAppID = "3c9f14d2-7b60-4e1a-9d35-b82c06f7e4a1";

  // The SDK's applied remote configuration; none before one is applied.
  static std::optional<engine::Json> GetConfig();
  static bool IsABTestConfigApplied();
  // callback runs once, at the next applied configuration.
  static void WaitForConfigApply(std::function<void()> callback);

  void set_notifications(DevToDevPushNotifications* notifications);

  void Awake() override;
  void Start() override;

 private:
  engine::Ref<DevToDevPushNotifications> notifications_;
  bool isInstance_ = false;
};

}  // namespace backend
