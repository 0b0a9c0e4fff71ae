#pragma once

namespace devtools {

// The device setting "DeveloperTools" (1 = on; off when absent): the developer tools exist only
// while it is on, and a remote developer call runs only where the receiver's own setting is on.
struct DeveloperSetting {
  static constexpr const char* kKey = "DeveloperTools";
  static bool IsOn();
  static void Set(bool on);
};

}  // namespace devtools
