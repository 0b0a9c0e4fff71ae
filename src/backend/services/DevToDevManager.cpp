/*
 * Starts the DevToDev analytics and its remote configuration, and tells waiting code when a
 * configuration takes effect. The first instance to wake claims the shared state; its Start
 * installs the configuration listener, records the init and then starts push messages. Later,
 * OnConfigChanged applies what was received and runs the queued callbacks. That state lives
 * outside the component, so the static methods work without an instance.
 */
#include "src/backend/services/DevToDevManager.h"

#include <vector>

#include "engine/Context.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "services/AnalyticsSdk.h"
#include "services/RemoteConfigSdk.h"
#include "src/backend/config/GameVersion.h"
#include "src/backend/services/AmazonController.h"
#include "src/backend/services/DevToDevPushNotifications.h"

namespace backend {
namespace {
struct DevToDevState {
  engine::Ref<DevToDevManager> instance;
  bool isInited = false;
  // Stays true once set, even when further configurations arrive.
  bool isABTestConfigApplied = false;
  std::vector<std::function<void()>> onABTestConfigApplied;
};
DevToDevState& DtdState() { return engine::ClientStatic<DevToDevState>(); }

void OnConfigChanged(const std::vector<std::string>& /*keys*/) {
  engine::Log::Info("[Dtd] OnChanged");
  // Applied before the flag is set and the callbacks run, so GetConfig gives them the new values.
  services::RemoteConfigSdk::Get().ApplyReceived();
  DevToDevState& state = DtdState();
  state.isABTestConfigApplied = true;
  // Callbacks added while these run wait for the next configuration.
  std::vector<std::function<void()>> waiting = std::move(state.onABTestConfigApplied);
  state.onABTestConfigApplied.clear();
  for (const auto& callback : waiting) callback();
}
}  // namespace

std::optional<engine::Json> DevToDevManager::GetConfig() { return services::RemoteConfigSdk::Get().config(); }

bool DevToDevManager::IsABTestConfigApplied() { return DtdState().isABTestConfigApplied; }

// Only queues, even when a configuration is already applied; a caller that can use the current one
// checks IsABTestConfigApplied first.
void DevToDevManager::WaitForConfigApply(std::function<void()> callback) {
  engine::Log::Info("[Dtd] WaitForConfigApply");
  DtdState().onABTestConfigApplied.push_back(std::move(callback));
}

void DevToDevManager::set_notifications(DevToDevPushNotifications* notifications) { notifications_ = notifications; }

void DevToDevManager::Awake() {
  DevToDevState& state = DtdState();
  // A later copy is left in place but never gets isInstance_, so its Start does nothing.
  if (state.instance) return;
  state.instance = this;
  isInstance_ = true;
  engine::DontDestroyOnLoad(gameObject());
}

void DevToDevManager::Start() {
  DevToDevState& state = DtdState();
  if (!isInstance_ || state.isInited) return;
  engine::Log::Info("Init Dev To Dev");
  // The listener is in place before the init record, so no configuration notice from the start is
  // missed.
  services::RemoteConfigSdk::Get().SetListener(services::RemoteConfigSdk::Listener{
      [](services::RemoteConfigSdk::ReceiveResult result) {
        engine::Log::Info(std::string("[Dtd] OnReceived: ") + services::RemoteConfigSdk::ResultName(result));
      },
      [] { engine::Log::Info("[Dtd] OnPrepareToChange"); }, &OnConfigChanged});
  services::AnalyticsSdk::Get(services::AnalyticsSdkId::DevToDev)
      .Record("init", AmazonController::IsActive() ? amazonAppID : androidAppID,
              {{"logLevel", "no"}, {"currentLevel", 1}, {"userId", engine::Device::Get().uniqueIdentifier()},
               {"applicationVersion", GameVersion::Get()}, {"trackingAvailability", true}});
  services::AnalyticsSdk::Get(services::AnalyticsSdkId::DevToDev).Record("purchases_auto_tracking");
  state.isInited = true;
  // Push messages belong to the same SDK, so they start after its init; without a notifications
  // component they are skipped.
  if (notifications_) notifications_->Init();
}

}  // namespace backend
