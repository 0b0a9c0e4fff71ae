#include "src/backend/services/DevToDevPushNotifications.h"

#include "engine/Log.h"
#include "services/PushSdk.h"
#include "src/backend/services/MyPushListener.h"

namespace backend {

void DevToDevPushNotifications::Init() {
  engine::Log::Info("Init push notifications");
  services::PushSdk& push = services::PushSdk::Get();
  push.SetListener(MyPushListener::Create());
  push.Initialize();
  push.Start();
  const std::optional<bool> state = push.GetPushState();
  engine::Log::Info(std::string("push state: ") + (state ? (*state ? "true" : "false") : "none"));
  // The token is a credential of the device: asked for, never logged.
  push.GetToken();
}

}  // namespace backend
