#pragma once
#include <vector>

#include "src/core/events/Subscriptions.h"
#include "src/ui/GameMenuActiveEvent.h"

namespace settings_tests {

// Every announcement that a menu window went up (true) or down (false), in order.
struct MenuActiveHeard {
  MenuActiveHeard() { subs.Add<core::GameMenuActiveEvent>(this, &MenuActiveHeard::On); }
  void On(const bool& a) { active.push_back(a); }

  std::vector<bool> active;
  core::Subscriptions subs;
};

}  // namespace settings_tests
