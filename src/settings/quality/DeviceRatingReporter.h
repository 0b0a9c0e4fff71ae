#pragma once
#include "engine/Component.h"

namespace settings {

// Asks the device rating for the launch's score when the start-up objects start, and publishes it
// as OnDeviceRatingGotEvent.
class DeviceRatingReporter final : public engine::Component {
 public:
  void Start() override;
};

}  // namespace settings
