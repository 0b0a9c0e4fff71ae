/*
 * Takes a wall through a timed life: Run makes it solid and notes the start, then the client that
 * owns the view runs Life, which hides the wall by RPC and later destroys it. If that owner
 * leaves, Orphaned does the same work on each client from its own startTime_. Both routes end in
 * Hide and take their timing from Lifespan. SetLook and Set belong before Run, which uses the body
 * and the lifetime.
 */
#include "src/mobskills/IceWallController.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/physics/Collider.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "realtime/RoomPlayer.h"
#include "src/core/pools/PoolsManager.h"
#include "src/skills/attackobjects/AreaEffectController.h"

namespace mobskills {

namespace {
void SpawnWallFx(const std::string& fx, const engine::Transform& at) {
  if (fx.empty()) return;
  if (engine::GameObject* spawned = core::PoolsManager::Inst(fx, at.position(), at.rotation())) {
    core::PoolsManager::Despawn(spawned, IceWallController::kFxSeconds);
  }
}
}  // namespace

void IceWallController::BindMethods(engine::MethodTable& t) {
  t.Rpc("HideWallRPC", &IceWallController::HideWallRPC, engine::Sender::Owner());
}

void IceWallController::SetLook(Look look, engine::Collider* body) {
  look_ = std::move(look);
  body_ = body;
  // The body stays off until Run, so a wall that is only set up blocks nothing.
  if (body) body->set_enabled(false);
}

void IceWallController::Set(float lifetime, engine::GameObject* owner) {
  lifetime_ = lifetime;
  if (auto* area = GetComponent<skills::AreaEffectController>()) area->set_owner(owner);
}

void IceWallController::Run() {
  // A second Run would move startTime_ and start another Life.
  if (running_) return;
  running_ = true;
  startTime_ = engine::Time::time();
  SpawnWallFx(look_.appearFx, transform());
  if (engine::Collider* body = body_.get()) body->set_enabled(true);
  const auto* view = GetComponent<realtime::NetworkView>();
  if (view && view->isMine()) StartCoroutine(Life());
}

// The floor keeps the wait before hiding from going negative: a lifetime of 0 becomes 1 and hides
// at once, while 5 hides at 4 and ends at 5.
float IceWallController::Lifespan() const { return std::max(lifetime_, kMinLifetime); }

engine::Routine IceWallController::Life() {
  co_await engine::WaitForSeconds{Lifespan() - kHideSeconds};
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) co_return;
  view->RPC<&IceWallController::HideWallRPC>(realtime::RpcTarget::All);
  co_await engine::WaitForSeconds{kHideSeconds};
  // Looked up again because the view or its ownership can change during the wait.
  auto* still = GetComponent<realtime::NetworkView>();
  if (still && still->isMine()) realtime::RealtimeClient::Get().Destroy(*still);
}

void IceWallController::OnPhotonPlayerDisconnected(const realtime::RoomPlayer& player) {
  const auto* view = GetComponent<realtime::NetworkView>();
  if (!running_ || orphaned_ || !view || view->ownerActorNr() != player.actorNumber) return;
  orphaned_ = StartCoroutine(Orphaned());
}

engine::Routine IceWallController::Orphaned() {
  // Only the time still left is waited: a wall of 5 seconds orphaned at 3 hides after 1 more, and
  // one orphaned at 4.5 skips this wait.
  const float hideAt = startTime_ + Lifespan() - kHideSeconds;
  if (engine::Time::time() < hideAt) co_await engine::WaitForSeconds{hideAt - engine::Time::time()};
  // The owner's RPC may have hidden the wall already, and a second Hide would replay the effect
  // and the sound.
  if (!hidden_) Hide();
  const float endAt = startTime_ + Lifespan();
  if (engine::Time::time() < endAt) co_await engine::WaitForSeconds{endAt - engine::Time::time()};
  // Whoever is master at the end removes it; a master that left meanwhile hands this to the next.
  if (!realtime::RealtimeClient::Get().isMasterClient()) co_return;
  if (auto* view = GetComponent<realtime::NetworkView>()) realtime::RealtimeClient::Get().Destroy(*view);
}

void IceWallController::HideWallRPC() { Hide(); }

void IceWallController::Hide() {
  hidden_ = true;
  SpawnWallFx(look_.hideFx, transform());
  if (!look_.hideSound.empty() && engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt(look_.hideSound, transform().position());
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool(kHideParameter, true);
}

}  // namespace mobskills
