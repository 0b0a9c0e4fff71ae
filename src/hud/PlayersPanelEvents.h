#pragma once
#include "src/core/events/GlobalEvent.h"

namespace hud {

struct OnPlayersPanelOpenEvent final : core::GlobalEvent<> {};
struct OnPlayersPanelHideEvent final : core::GlobalEvent<> {};
// A party row's level or experience fill changed: the crown is placed again.
struct OnPlayerExperienceChangeEvent final : core::GlobalEvent<> {};

}  // namespace hud
