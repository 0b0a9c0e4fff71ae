#include "src/modes/survival/SurvivalModeController.h"

#include <algorithm>

#include "engine/Singleton.h"
#include "realtime/RealtimeClient.h"

namespace modes {

SurvivalModeController* SurvivalModeController::Get() { return engine::Singleton<SurvivalModeController>::Get(); }

float SurvivalModeController::ByPlayers() const {
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // No room yet would count 0 players and make mobs harmless.
  const int players = client.inRoom() && !client.offlineMode() ? std::max(1, client.playerCount()) : 1;
  return difficult_ * static_cast<float>(players);
}

}  // namespace modes
