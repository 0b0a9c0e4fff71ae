#pragma once
#include <string>

#include "src/core/events/GlobalEvent.h"

namespace effects {

// A buff's icon leaves the HUD; declared for the buff icons, which take theirs down themselves.
struct RemoveBuffUiEventArgs {
  std::string icon;
};
struct RemoveBuffUiEvent final : core::GlobalEvent<RemoveBuffUiEventArgs*> {};

}  // namespace effects
