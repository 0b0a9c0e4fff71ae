/*
 * Reads the score from the device settings and reports it within the call, at most once per
 * instance.
 */
#include "services/DeviceRating.h"

#include "engine/Context.h"
#include "engine/DeviceSettings.h"

namespace services {

DeviceRating& DeviceRating::Get() { return engine::ClientStatic<DeviceRating>(); }

void DeviceRating::Rate(const std::function<void(float)>& onRated) {
  if (rated_) return;
  // Set before the callback, so a Rate call from inside onRated returns at once.
  rated_ = true;
  onRated(engine::DeviceSettings::GetFloat(kScoreKey, kDefaultScore));
}

}  // namespace services
