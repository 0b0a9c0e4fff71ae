/*
 * Leaves a networked object behind when the object it sits on dies. Start hooks the health's
 * death, OnDie notes the level and starts the wait, and WaitAndSpawn makes the object and hands
 * the level on if it is a mob.
 */
#include "src/mobs/SpawnObjectAfterDeath.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "realtime/RealtimeClient.h"
#include "src/mobs/MobController.h"
#include "src/player/health/Health.h"

namespace mobs {

void SpawnObjectAfterDeath::Start() {
  health_ = player::Health::GetHealth(&gameObject());
  if (player::Health* health = health_.get(); health && dieListener_ == 0) {
    dieListener_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) { OnDie(); });
  }
}

// The listener captures this, so it must be gone before the component is. An id of 0 means nothing
// is hooked.
void SpawnObjectAfterDeath::OnDestroy() {
  if (player::Health* health = health_.get(); health && dieListener_ != 0) health->onDie.Unsubscribe(dieListener_);
  dieListener_ = 0;
}

void SpawnObjectAfterDeath::OnDie() {
  // The level is read at the death, not after the delay; without a controller it is 1.
  const MobController* controller = MobController::GetMobController(&gameObject());
  StartCoroutine(WaitAndSpawn(controller ? controller->currlevel() : 1));
}

engine::Routine SpawnObjectAfterDeath::WaitAndSpawn(int level) {
  co_await engine::WaitForSeconds{values_.spawnDelay};
  auto& client = realtime::RealtimeClient::Get();
  // Mastership is checked only after the wait, so the client that is master by then does the
  // spawning.
  if (!client.isMasterClient() || values_.spawningObj.empty()) co_return;
  const engine::Vector3 at = transform().position() + values_.spawnPoint;
  engine::GameObject* made = client.InstantiateSceneObject(values_.spawningObj, at, engine::Quaternion(1, 0, 0, 0));
  if (!made) {
    engine::Log::Error("SpawnObjectAfterDeath: " + gameObject().name() + " could not leave \"" + values_.spawningObj + "\"");
    co_return;
  }
  if (MobController* mob = MobController::GetMobController(made)) {
    mob->UpdateLevel(level);
    mob->SetLevelNoMaster(level);
    mob->ApplyRates();
    mob->SetMobPrefab(values_.spawningObj);
    mob->StartCoroutine(MobController::WakeAfterSpawn(engine::Ref<engine::GameObject>(made)));
  }
}

}  // namespace mobs
