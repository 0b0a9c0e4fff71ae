#include "src/eventmodes/LastStandLevelLoader.h"

#include "engine/SceneManager.h"
#include "realtime/RealtimeClient.h"

namespace eventmodes {

void LastStandLevelLoader::Awake() {
  engine::SceneManager::Get().LoadScene("SurvivalMode", engine::LoadSceneMode::Additive);
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (client.isMasterClient() && !client.offlineMode()) client.SetRoomOpen(true);
}

}  // namespace eventmodes
