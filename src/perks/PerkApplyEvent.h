#pragma once
#include <string>

#include "src/core/events/GlobalEvent.h"

namespace perks {

struct PerkApplyEventArgs {
  std::string effectName;         // term of the perk's name
  std::string effectDescription;  // term of its description
  std::string icon;
  bool isNew = false;  // a pick made now, not a replay or a start effect
};

// A level-up perk was taken or replayed, or a start effect given to the new hero.
struct PerkApplyEvent final : core::GlobalEvent<PerkApplyEventArgs> {};
// After every level-up pick was recorded.
struct OnNewPerkApplyEvent final : core::GlobalEvent<> {};

}  // namespace perks
