#pragma once
#include "src/core/events/GlobalEvent.h"

namespace effects {

class BuffBase;

struct OnApplyMobControlEventArgs {
  BuffBase* buff = nullptr;
};
// Published by a registry for every control buff it takes.
struct OnApplyMobControlEvent final : core::GlobalEvent<OnApplyMobControlEventArgs*> {};

}  // namespace effects
