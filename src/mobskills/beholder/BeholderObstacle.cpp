/*
 * Runs an obstacle's whole life as one timed coroutine, started on every client when the object is
 * instantiated. Awake leaves model and collider off, and Stand switches them on and off again
 * behind an effect and a sound. Only the last step, the network destroy, is the master's alone.
 */
#include "src/mobskills/beholder/BeholderObstacle.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioManager.h"
#include "engine/physics/Collider.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/pools/PoolsManager.h"

namespace mobskills {

namespace {
constexpr const char* kObstacleSound = "beholderObstacle";
}

void BeholderObstacle::Set(std::string fx, engine::GameObject* model, float lifeTime) {
  fx_ = std::move(fx);
  model_ = model;
  lifeTime_ = lifeTime;
}

void BeholderObstacle::Awake() {
  collider_ = GetComponent<engine::Collider>();
  if (engine::Collider* collider = collider_.get()) collider->set_enabled(false);
  if (engine::GameObject* model = model_.get()) model->SetActive(false);
}

bool BeholderObstacle::standing() const {
  // The collider serves as the flag: while the obstacle sinks, its model still shows but this is
  // already false.
  const engine::Collider* collider = collider_.get();
  return collider && collider->enabled();
}

void BeholderObstacle::OnPhotonInstantiate(const realtime::MessageInfo&) {
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play(kObstacleSound, &transform());
  ShowFx();
  StartCoroutine(Stand());
}

void BeholderObstacle::ShowFx() {
  if (fx_.empty()) return;
  if (engine::GameObject* fx = core::PoolsManager::Inst(fx_, transform().position(), engine::Quaternion(1, 0, 0, 0))) {
    // The pool takes the effect back after its delay, so Stand need not keep track of it.
    core::PoolsManager::Despawn(fx, kFxSeconds);
  }
}

// With a lifeTime_ of 5 the obstacle blocks from 0.1 s to 5.1 s, its model goes at 5.2 s, and the
// master destroys it at 8.2 s.
engine::Routine BeholderObstacle::Stand() {
  co_await engine::WaitForSeconds{kRiseSeconds};
  if (engine::GameObject* model = model_.get()) model->SetActive(true);
  if (engine::Collider* collider = collider_.get()) collider->set_enabled(true);
  co_await engine::WaitForSeconds{lifeTime_};
  ShowFx();
  if (engine::Collider* collider = collider_.get()) collider->set_enabled(false);
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play(kObstacleSound, &transform());
  co_await engine::WaitForSeconds{kRiseSeconds};
  if (engine::GameObject* model = model_.get()) model->SetActive(false);
  // Asked only now, so a client that became master while the obstacle stood does the removing.
  if (!realtime::RealtimeClient::Get().isMasterClient()) co_return;
  co_await engine::WaitForSeconds{kRemoveDelay};
  if (auto* view = GetComponent<realtime::NetworkView>()) realtime::RealtimeClient::Get().Destroy(*view);
}

}  // namespace mobskills
