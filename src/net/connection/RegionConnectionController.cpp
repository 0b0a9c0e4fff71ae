/*
 * Fills the region dropdown, stores the chosen region and moves the connection to it. Outside the
 * hub, SwitchRegion only saves the number. In the hub it announces the change and starts a delayed
 * disconnect; the disconnect callback then connects to the selected region and saves it, and the
 * connect callback ends the announcement and asks for the hub to be loaded. Dropdown options and
 * region numbers drift apart after the skipped "none" entry, so values pass through the two
 * conversion functions.
 */
#include "src/net/connection/RegionConnectionController.h"

#include <algorithm>
#include <cctype>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Scene.h"
#include "engine/Singleton.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Listen.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/net/connection/RegionEvents.h"
#include "src/net/rooms/CitadelManager.h"
#include "src/run/SceneChanger.h"
#include "src/ui/panels/PhotonConnectionProblemPanel.h"

namespace net {
namespace {

// Index of "none" in kRegionCodes; the two must change together.
constexpr int kNoneRegion = 4;
const std::vector<std::string> kRegionCodes = {"eu", "us", "asia", "jp", "none", "au", "usw",
                                               "sa", "cae", "kr", "in", "ru", "rue"};

}  // namespace

const std::vector<std::string>& RegionConnectionController::RegionCodes() { return kRegionCodes; }

// Option 3 stays region 3 (jp), while option 4 becomes region 5 (au).
int RegionConnectionController::OptionToRegion(int option) { return option < kNoneRegion ? option : option + 1; }

// The inverse: region 5 becomes option 4. "none" has no option of its own and lands on 3.
int RegionConnectionController::RegionToOption(int region) { return region > kNoneRegion - 1 ? region - 1 : region; }

void RegionConnectionController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &RegionConnectionController::dropDown_);
  t.Widget("Caption", &RegionConnectionController::caption_);
}

void RegionConnectionController::Start() {
  regions_.clear();
  for (const std::string& code : kRegionCodes) {
    std::string upper = code;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    regions_.push_back(upper);
  }
  std::erase(regions_, std::string("NONE"));
  dropDown_->set_captionText(caption_.get());
  dropDown_->ClearOptions();
  dropDown_->AddOptions(regions_);
  if (engine::DeviceSettings::HasKey(SERVER_REGION)) {
    const int option = RegionToOption(engine::DeviceSettings::GetInt(SERVER_REGION));
    // A stored number beyond the list is pulled to the nearest option: region 20 gives option 19,
    // which is cut to 11. Setting it without notification keeps the restored choice from starting
    // a switch.
    dropDown_->SetValueWithoutNotify(std::clamp(option, 0, static_cast<int>(regions_.size()) - 1));
  }
  engine::Listen(dropDown_->onValueChanged(), this, &RegionConnectionController::SwitchRegion);
}

int RegionConnectionController::SelectedRegion() const { return dropDown_ ? OptionToRegion(dropDown_->value()) : 0; }

void RegionConnectionController::SwitchRegion() {
  const int region = SelectedRegion();
  if (region == engine::DeviceSettings::GetInt(SERVER_REGION, 0)) return;
  if (engine::SceneManager::Get().GetActiveScene().name == kCitadelScene) {
    // The new region is not saved on this path: OnDisconnectedFromPhoton reads the dropdown again
    // and stores the region it connects to.
    core::GlobalEventManager::Get().GetEvent<core::ServerRegionChangingEvent>().Publish(true);
    dropDown_->Hide();
    if (run::SceneChanger* changer = engine::Singleton<run::SceneChanger>::Get()) changer->ShowConnectionScreen();
    StartCoroutine(DisconnectWithDelay());
    return;
  }
  engine::DeviceSettings::SetInt(SERVER_REGION, region);
}

engine::Routine RegionConnectionController::DisconnectWithDelay() {
  co_await engine::WaitForSeconds{3.0f};
  // The switch reconnects at once: no connection problem to tell.
  ui::PhotonConnectionProblemPanel::SetAsManualDisconnect();
  realtime::RealtimeClient::Get().Disconnect();
}

void RegionConnectionController::OnDisconnectedFromPhoton() {
  const int region = SelectedRegion();
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // A number with no usable code falls back to the client's own connection settings.
  if (region >= 0 && region < static_cast<int>(kRegionCodes.size()) && region != kNoneRegion) {
    client.ConnectToRegion(kRegionCodes[static_cast<std::size_t>(region)], client.settings().appVersion);
  } else {
    client.ConnectUsingSettings(client.settings());
  }
  engine::DeviceSettings::SetInt(SERVER_REGION, region);
}

void RegionConnectionController::OnConnectedToPhoton() {
  engine::Log::Info("Now connected to the " + realtime::RealtimeClient::Get().region() + " server");
  core::GlobalEventManager::Get().GetEvent<core::ServerRegionChangingEvent>().Publish(false);
  if (CitadelManager* hub = engine::Singleton<CitadelManager>::Get()) hub->LoadCitadel();
}

}  // namespace net
