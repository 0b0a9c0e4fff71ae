#pragma once

namespace realtime {

// Initialises ENet once per process; false (logged) when it cannot.
class EnetLibrary {
 public:
  static bool Ensure();
};

}  // namespace realtime
