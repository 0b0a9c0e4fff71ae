#pragma once
#include "src/core/events/GlobalEvent.h"

namespace backend {

// A shown account picture with a button was clicked: the selection panel opens.
struct OnOpenIconsPanelClickEvent final : core::GlobalEvent<> {};
// A new picture was chosen and stored under "IconID".
struct OnNewIconSelectEvent final : core::GlobalEvent<> {};
// The account window opens on its rewards tab.
struct OpenRewardWindowEvent final : core::GlobalEvent<> {};
// The account window shows its account tab.
struct OnOpenAccountClickEvent final : core::GlobalEvent<> {};
// The account window was hidden.
struct OnRewardpanelCloseEvent final : core::GlobalEvent<> {};

}  // namespace backend
