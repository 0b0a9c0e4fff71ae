#include "src/mobs/PoolBridge.h"

#include "engine/GameObject.h"
#include "realtime/RealtimeClient.h"
#include "src/core/pools/PoolsManager.h"

namespace mobs {

void PoolBridge::Start() {
  realtime::RealtimeClient::Get().SetObjectHook({
      [](const std::string& templateName, engine::Vector3 position, engine::Quaternion rotation) {
        return core::PoolsManager::Inst(templateName, position, rotation);
      },
      // Objects made before the bridge came are not pooled: they go as before.
      [](engine::GameObject& object) { core::PoolsManager::DespawnOrDestroy(object); },
  });
}

}  // namespace mobs
