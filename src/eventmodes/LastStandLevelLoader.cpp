/*
 * On waking, adds the arena scene named by the survival mode controller to the loaded scenes, then
 * has an online master open the room.
 */
#include "src/eventmodes/LastStandLevelLoader.h"

#include <string>

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "realtime/RealtimeClient.h"
#include "src/modes/survival/SurvivalModeController.h"

namespace eventmodes {

void LastStandLevelLoader::Awake() {
  const modes::SurvivalModeController* survival = modes::SurvivalModeController::Get();
  const std::string arena = survival ? survival->GetSceneName() : std::string();
  if (arena.empty()) {
    engine::Log::Error("LastStandLevelLoader: no last stand is being played; no arena comes in");
  } else {
    // Additive loading keeps the scene that holds this component; a single load would replace it.
    engine::SceneManager::Get().LoadScene(arena, engine::LoadSceneMode::Additive);
  }
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (client.isMasterClient() && !client.offlineMode()) client.SetRoomOpen(true);
}

}  // namespace eventmodes
