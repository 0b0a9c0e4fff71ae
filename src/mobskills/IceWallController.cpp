#include "src/mobskills/IceWallController.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/physics/Collider.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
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
  if (body) body->set_enabled(false);
}

void IceWallController::Set(float lifetime, engine::GameObject* owner) {
  lifetime_ = lifetime;
  if (auto* area = GetComponent<skills::AreaEffectController>()) area->set_owner(owner);
}

void IceWallController::Run() {
  if (running_) return;
  running_ = true;
  SpawnWallFx(look_.appearFx, transform());
  if (engine::Collider* body = body_.get()) body->set_enabled(true);
  const auto* view = GetComponent<realtime::NetworkView>();
  if (view && view->isMine()) StartCoroutine(Life());
}

engine::Routine IceWallController::Life() {
  co_await engine::WaitForSeconds{std::max(lifetime_, kMinLifetime) - kHideSeconds};
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) co_return;
  view->RPC<&IceWallController::HideWallRPC>(realtime::RpcTarget::All);
  co_await engine::WaitForSeconds{kHideSeconds};
  if (auto* still = GetComponent<realtime::NetworkView>()) realtime::RealtimeClient::Get().Destroy(*still);
}

void IceWallController::HideWallRPC() {
  hidden_ = true;
  SpawnWallFx(look_.hideFx, transform());
  if (!look_.hideSound.empty() && engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt(look_.hideSound, transform().position());
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool(kHideParameter, true);
}

}  // namespace mobskills
