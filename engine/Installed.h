#pragma once
#include "engine/Singleton.h"

namespace engine {

// A dependency inverted through the interface I: the lower subsystem declares I with the quiet
// answers as its defaults, the higher one installs its implementation for the current client, and
// Get() is that implementation, or the defaults while none is installed. An installed
// implementation lives as long as the context (a per-client service from Singleton).
template <class I>
class Installed {
 public:
  static I& Get() {
    Slot& slot = Singleton<Slot>::Get();
    return slot.implementation ? *slot.implementation : slot.defaults;
  }
  static void Install(I& implementation) { Singleton<Slot>::Get().implementation = &implementation; }

 private:
  struct Slot {
    I defaults;
    I* implementation = nullptr;
  };
};

}  // namespace engine
