#pragma once
#include "src/core/events/GlobalEvent.h"

namespace hud {

// The end-of-run panel shows the run's token number (the piggy bank adds it up).
struct OnEndGameTokensApplyEvent final : core::GlobalEvent<int> {};
// The end-of-run panel's hero progress is through; the piggy bank answers with its state.
struct OnEndGamePanelAnimationsFinishEvent final : core::GlobalEvent<> {};

}  // namespace hud
