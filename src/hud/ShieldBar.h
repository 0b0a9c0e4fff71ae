#pragma once

namespace hud {

// Which layers of the HUD bar's shield overlay a shield value goes to.
enum class ShieldBar { front = 0, back = 1, both = 2 };

}  // namespace hud
