#pragma once

namespace engine {
class Component;
}

namespace hud {

// Leaves the finished run for the main menu. A master with company hands the master over first and
// leaves once another player is master, or about 3 s after the press whatever happened, so a failed
// hand-over never keeps the player. The wait runs on host.
void ExitRunToMainMenu(engine::Component& host);

}  // namespace hud
