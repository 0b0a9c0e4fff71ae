/*
 * Creates a magic defender at the affected hero's position through the realtime client, binds it
 * to the hero and starts it. If the prefab yields no defender, the error is logged and no hint,
 * sound or effect follows.
 */
#include "src/core/data/SpawnMagicDefenderEffect.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "realtime/RealtimeClient.h"
#include "src/effects/defender/MagicDefender.h"

namespace effects {

void SpawnMagicDefenderEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*,
                                     const std::any&) const {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  const engine::Transform& at = affectedObject.transform();
  engine::GameObject* made = client.Instantiate(magicDefendePrefabr, at.position(), at.rotation());
  auto* defender = made ? made->GetComponent<MagicDefender>() : nullptr;
  if (!defender) {
    engine::Log::Error("SpawnMagicDefenderEffect: " + magicDefendePrefabr + " made no magic defender");
    return;
  }
  if (!spawnFx.empty()) client.Instantiate(spawnFx, defender->GetFirePoint() + engine::Vector3(0, 1, 0), at.rotation());
  // The owner is set before Run, so the defender already knows its hero when it starts.
  defender->SetOwner(affectedObject);
  defender->Run();
  ShowHint(&affectedObject, effectDescription);
  PlaySound();
  SpawnFx(affectedObject);
}

}  // namespace effects
