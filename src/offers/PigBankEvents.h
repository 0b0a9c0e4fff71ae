#pragma once
#include "src/core/events/GlobalEvent.h"

namespace offers {

struct PigBankData;

// After the end-of-run panel's animations: the bank's state, for its end-of-run window and the panel.
struct OnPigBankStateCheckEvent final : core::GlobalEvent<PigBankData*> {};
// The end-of-run window's proceed button was pressed.
struct OnPigBankEndGameWindowProceedClickEvent final : core::GlobalEvent<> {};
// The end-of-run window has filled its bar; the end-of-run panel offers its exit.
struct OnPigBankEndGameWindowAnimationFinishEvent final : core::GlobalEvent<> {};

}  // namespace offers
