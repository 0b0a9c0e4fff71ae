#pragma once
#include "src/core/events/GlobalEvent.h"

namespace offers {

struct PigBankData;

// The main menu's window started: the bank is set up once, its period checked.
struct OnPigBankWindowAppearEvent final : core::GlobalEvent<> {};
// An unbought bank's state, for the main menu's window.
struct OnPigBankReadyEvent final : core::GlobalEvent<PigBankData*> {};
// The window's buy button.
struct OnPigBankBuyEvent final : core::GlobalEvent<> {};
// The bank's content was bought and stored: this many crystals to fly.
struct OnPigBankBuySuccessEvent final : core::GlobalEvent<int> {};
// The bank's button in the offers bar: the window opens in the offer frame.
struct OnPigBankButtonClickEvent final : core::GlobalEvent<> {};
// After the end-of-run panel's animations: the bank's state, for its end-of-run window and the panel.
struct OnPigBankStateCheckEvent final : core::GlobalEvent<PigBankData*> {};
// The end-of-run window's proceed button was pressed.
struct OnPigBankEndGameWindowProceedClickEvent final : core::GlobalEvent<> {};
// The end-of-run window has filled its bar; the end-of-run panel offers its exit.
struct OnPigBankEndGameWindowAnimationFinishEvent final : core::GlobalEvent<> {};

}  // namespace offers
