#pragma once
#include <functional>

namespace services {

// The device-performance rating SDK, as a stand-in: it rates the device once per launch and
// reports at once. The score is the device-local setting "DeviceScore" (kDefaultScore when unset),
// so a device can be made to play a slower one.
class DeviceRating {
 public:
  static constexpr const char* kScoreKey = "DeviceScore";
  static constexpr float kDefaultScore = 100;

  static DeviceRating& Get();

  // Calls onRated with the score; a later request reports nothing, as the SDK rates once.
  void Rate(const std::function<void(float)>& onRated);
  bool rated() const { return rated_; }

 private:
  bool rated_ = false;
};

}  // namespace services
