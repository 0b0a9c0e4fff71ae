#include "src/eventmodes/LastStandMobSpawner.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "realtime/RealtimeClient.h"
#include "src/mobs/MobController.h"

namespace eventmodes {

engine::GameObject* LastStandMobSpawner::SpawnAdditionalMob(const std::string& templateName,
                                                            const std::optional<core::MobSpawnConfig>& config,
                                                            engine::Vector3 position, engine::Quaternion rotation, int level) {
  auto& client = realtime::RealtimeClient::Get();
  if (!canSpawn_ || !client.isMasterClient()) return nullptr;
  std::vector<std::int32_t> stats;
  if (config) stats = {config->damage, config->damageAdd, config->health, config->healthAdd};
  engine::GameObject* mob = client.InstantiateSceneObject(
      templateName, position, rotation,
      {std::int32_t{-1}, static_cast<std::uint8_t>(std::clamp(level, 0, 255)), std::move(stats)});
  mobs::MobController* controller = mob ? mobs::MobController::GetMobController(mob) : nullptr;
  if (!controller) {
    engine::Log::Error("LastStandMobSpawner: no mob \"" + templateName + "\" could be created");
    return nullptr;
  }
  ++waveMobsCount_;
  controller->SetMobPrefab(templateName);
  controller->EnableBehavior();
  controller->SetSpawned();
  return mob;
}

}  // namespace eventmodes
