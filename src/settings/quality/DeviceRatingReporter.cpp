/*
 * Passes the score from the device rating service on to the subscribers of a global event.
 */
#include "src/settings/quality/DeviceRatingReporter.h"

#include "services/DeviceRating.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/settings/quality/OnDeviceRatingGotEvent.h"

namespace settings {

void DeviceRatingReporter::Start() {
  // The callback captures nothing, so it does not depend on this component when the score arrives.
  services::DeviceRating::Get().Rate(
      [](float score) { core::GlobalEventManager::Get().GetEvent<OnDeviceRatingGotEvent>().Publish(score); });
}

}  // namespace settings
