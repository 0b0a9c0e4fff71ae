#pragma once

namespace devtools {

// The device-local switch of the developer tools ("DeveloperTools", 1 = on); off by default.
class DeveloperSetting {
 public:
  static bool IsOn();
  static void SetOn(bool on);
};

}  // namespace devtools
