// The mob's strikes: sent once, struck on every client; Health decides whose client applies them.
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobs/MobController.h"
#include "src/player/health/Health.h"
#include "src/player/health/MobHealth.h"

namespace mobs {

engine::Vector3 MobController::StrikeForce() const {
  return transform().forward() * 5000.0f + engine::Vector3(0, 1, 0) * 2000.0f;
}

void MobController::Attack(player::Health& target, int damage) {
  auto* view = GetComponent<realtime::NetworkView>();
  const auto* targetView = target.GetComponent<realtime::NetworkView>();
  if (!view || !targetView) return;
  view->RPC<&MobController::AttackRPC>(realtime::RpcTarget::All, std::int32_t{damage}, targetView->viewID(), view->viewID());
}

void MobController::AttackRPC(std::int32_t damage, std::int32_t targetViewId, std::int32_t damagerViewId) {
  const player::MobHealth* own = mobHealth_.get();
  if (!own || own->isDead()) return;
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  realtime::NetworkView* target = client.FindView(targetViewId);
  player::Health* health = target ? target->GetComponent<player::Health>() : nullptr;
  if (!health) {
    engine::Log::Warning("MobController: \"AttackRPC\" at unknown view " + std::to_string(targetViewId));
    return;
  }
  realtime::NetworkView* damager = client.FindView(damagerViewId);
  PlaySoundRPC(soundMobHit_);
  health->Damage(damage, -1, damager ? &damager->gameObject() : &gameObject(), StrikeForce(), false, false, nullptr);
}

void MobController::MeeleStrikeSlash(float radius, std::int32_t layerMask, int damage) {
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&MobController::MeeleStrikeSlashRPC>(realtime::RpcTarget::All, radius, layerMask, std::int32_t{damage});
  }
}

void MobController::MeeleStrikeSlashRPC(float radius, std::int32_t layerMask, std::int32_t damage) {
  const player::MobHealth* own = mobHealth_.get();
  if (!own || own->isDead()) return;
  if (!std::isfinite(radius) || radius < 0) {
    engine::Log::Error("MobController: \"MeeleStrikeSlashRPC\" with a bad radius dropped");
    return;
  }
  const engine::Vector3 force = StrikeForce();
  for (engine::Collider* collider :
       engine::Physics::OverlapSphere(transform().position(), radius, static_cast<std::uint32_t>(layerMask))) {
    player::Health* health = player::Health::GetHealth(&collider->gameObject());
    if (!health || health->isDead() || own->isDead()) continue;
    health->Damage(damage, -1, &gameObject(), force, false, false, nullptr);
    const auto* view = health->GetComponent<realtime::NetworkView>();
    if (view && view->isMine()) PlaySoundRPC(soundMobHit_);
  }
}

}  // namespace mobs
