/*
 * The client that is master at creation runs an overlap test each frame and compares the result
 * with the colliders already counted as inside. View ids of newcomers travel in one RPC, and each
 * client resolves them and applies the projectile's hit damage in its owner's name. found_,
 * entered_ and damagedTargets_ carry the state of that test.
 */
#include "src/skills/projectiles/ProjectileDamageInRadius.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/player/health/Health.h"
#include "src/skills/projectiles/Projectile.h"

namespace skills {

void ProjectileDamageInRadius::BindMethods(engine::MethodTable& t) {
  t.Rpc("DamageTargetsRPC", &ProjectileDamageInRadius::DamageTargetsRPC, engine::Sender::Master());
}

void ProjectileDamageInRadius::Awake() { projectile_ = GetComponent<Projectile>(); }

void ProjectileDamageInRadius::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // Colliders remembered from an earlier use would otherwise be skipped in the first test if they
  // stood inside the new zone.
  damagedTargets_.clear();
  isRun_ = realtime::RealtimeClient::Get().isMasterClient();
}

void ProjectileDamageInRadius::Update() {
  if (!isRun_) return;
  engine::Physics::OverlapSphere(transform().position(), radius_, found_, layerMask_);
  entered_.clear();
  for (engine::Collider* collider : found_) {
    if (!collider || std::find(damagedTargets_.begin(), damagedTargets_.end(), collider) != damagedTargets_.end()) continue;
    // Recorded before the view lookup, so a collider without a view, such as scenery, is looked up
    // once per stay and not every frame.
    damagedTargets_.push_back(collider);
    const auto* view = collider->gameObject().GetComponentInParent<realtime::NetworkView>();
    // Several colliders of one target that enter in the same frame give a single id, so the target
    // is not damaged once per collider.
    if (view && std::find(entered_.begin(), entered_.end(), view->viewID()) == entered_.end()) entered_.push_back(view->viewID());
  }
  if (!entered_.empty()) {
    if (auto* view = GetComponent<realtime::NetworkView>()) {
      view->RPC<&ProjectileDamageInRadius::DamageTargetsRPC>(realtime::RpcTarget::All, entered_);
    }
  }
  // Only what is inside now stays counted, so a target that left is damaged when it comes back.
  std::erase_if(damagedTargets_, [this](engine::Collider* c) { return std::find(found_.begin(), found_.end(), c) == found_.end(); });
}

void ProjectileDamageInRadius::DamageTargetsRPC(const std::vector<std::int32_t>& viewIds) {
  const Projectile* projectile = projectile_.get();
  realtime::NetworkView* owner = projectile ? projectile->owner() : nullptr;
  // Both the damage amount and the attacker come from the projectile and its owner, so without
  // either nothing is applied.
  if (!owner) return;
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  for (std::int32_t id : viewIds) {
    realtime::NetworkView* target = client.FindView(id);
    player::Health* health = target ? player::Health::GetHealth(&target->gameObject()) : nullptr;
    if (!health) continue;
    health->Damage(projectile->hitDamage(), owner->ownerActorNr(), &owner->gameObject(), engine::Vector3(0), false, false, nullptr);
  }
}

}  // namespace skills
