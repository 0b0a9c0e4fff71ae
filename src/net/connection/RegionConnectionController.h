#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/net/connection/PhotonCallbacks.h"

namespace engine {
class Dropdown;
class Text;
class WidgetTable;
}

namespace net {

// The region dropdown. The choice is kept in the device-local "ServerRegion" as the service's region
// number; in the hub a change reconnects to the new region and enters a fresh own hub room.
class RegionConnectionController final : public PhotonCallbacks {
 public:
  static constexpr const char* SERVER_REGION = "ServerRegion";
  static constexpr const char* kCitadelScene = "\u0421itadel";

  // The service's region codes by number; number 4 is "none", which the dropdown does not offer.
  static const std::vector<std::string>& RegionCodes();
  static int OptionToRegion(int option);
  static int RegionToOption(int region);

  static void BindWidgets(engine::WidgetTable& t);

  engine::Dropdown* dropDown() const { return dropDown_.get(); }
  // The offered region codes, upper case, in option order.
  const std::vector<std::string>& regions() const { return regions_; }

  void Start() override;
  // The dropdown's value-changed action.
  void SwitchRegion();
  void OnDisconnectedFromPhoton() override;
  void OnConnectedToPhoton() override;

 private:
  engine::Routine DisconnectWithDelay();
  int SelectedRegion() const;

  engine::Ref<engine::Dropdown> dropDown_;
  engine::Ref<engine::Text> caption_;
  std::vector<std::string> regions_;
};

}  // namespace net
