#include "src/skills/attackobjects/ProjectileCannonBotController.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/pools/PoolsManager.h"
#include "src/skills/attackobjects/HeroesInReach.h"
#include "src/skills/attackobjects/ThrowingObjectController.h"

namespace skills {

void ProjectileCannonBotController::Setup(ThrowingObjectController& thrower, Look look) {
  thrower_ = &thrower;
  look_ = std::move(look);
  landedListener_ = thrower.onLanded().Subscribe([this] { OnLanded(); });
}

void ProjectileCannonBotController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  const auto* view = GetComponent<realtime::NetworkView>();
  if (!view || view->instantiationData().empty()) return;
  const engine::ValueArray& data = view->instantiationData();
  if (const std::int32_t* damage = data[0].as<std::int32_t>()) {
    damage_ = *damage;
  } else {
    engine::Log::Error("ProjectileCannonBotController: the damage in the creation data is not an int; it hurts no one");
  }
}

void ProjectileCannonBotController::OnLanded() {
  engine::Vector3 at = transform().position();
  // A drop point dug into the floor still blasts on it.
  if (at.y < 0) at.y = 0.25f;
  if (damage_ > 0) HeroesInReach::Damage(at, look_.radius, damage_, thrower_ ? thrower_->owner() : nullptr);
  if (!look_.explosionFx.empty()) {
    if (engine::GameObject* fx = core::PoolsManager::Inst(look_.explosionFx, at, engine::Quaternion(1, 0, 0, 0))) {
      core::PoolsManager::Despawn(fx, kBlastSeconds);
    }
  }
  HeroesInReach::PlayNearHero("rocketExplode", at);
  StartCoroutine(RemoveLater());
}

engine::Routine ProjectileCannonBotController::RemoveLater() {
  co_await engine::WaitForSeconds{kRemoveDelay};
  auto* view = GetComponent<realtime::NetworkView>();
  if (view && view->isMine()) realtime::RealtimeClient::Get().Destroy(*view);
}

void ProjectileCannonBotController::OnDestroy() {
  if (ThrowingObjectController* thrower = thrower_.get(); thrower && landedListener_ != 0) {
    thrower->onLanded().Unsubscribe(landedListener_);
  }
  landedListener_ = 0;
}

}  // namespace skills
