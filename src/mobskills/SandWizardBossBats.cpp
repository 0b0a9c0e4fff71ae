/*
 * The master casts level rays outward from the boss, sets a networked bat short of each wall hit
 * and sends the bats' view ids in one call. Each client turns those ids into its own copies, fires
 * their rays and keeps the living ones in bats_, each entry holding a death subscription. A bat
 * leaves the list when it dies, or with all the others through ForgetAll, which ends every cast's
 * bookkeeping. Awake must run first, as it finds the boss's health and ties the bats to its death.
 */
#include "src/mobskills/SandWizardBossBats.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobskills/MobSkillDeathRay.h"
#include "src/player/health/MobHealth.h"

namespace mobskills {

namespace {
// One bit per layer: the placing rays stop at colliders on these two layers and pass through
// everything on others.
constexpr std::uint32_t kWalls = (1u << engine::PhysicsLayers::Default) | (1u << engine::PhysicsLayers::Walls);
}  // namespace

void SandWizardBossBats::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastBatRays", &SandWizardBossBats::CastBatRays, engine::Sender::Master());
  t.Method("OnDespawned", &SandWizardBossBats::OnDespawned);
}

void SandWizardBossBats::Awake() {
  health_ = GetComponent<player::MobHealth>();
  // Bats left behind would go on raying an empty arena.
  if (player::MobHealth* health = health_.get()) {
    // The callback captures this, so the handle is kept for OnDestroy to unsubscribe; 0 stands for
    // no subscription.
    onOwnDeath_ = health->onDie.Subscribe(
        [this](player::Health*, engine::Vector3) { ForgetAll(realtime::RealtimeClient::Get().isMasterClient()); });
  }
}

void SandWizardBossBats::OnPhotonInstantiate(const realtime::MessageInfo&) { ForgetAll(false); }

void SandWizardBossBats::OnDestroy() {
  if (player::MobHealth* health = health_.get(); health && onOwnDeath_) health->onDie.Unsubscribe(onOwnDeath_);
  onOwnDeath_ = 0;
  ForgetAll(false);
}

void SandWizardBossBats::OnDespawned() { ForgetAll(realtime::RealtimeClient::Get().isMasterClient()); }

void SandWizardBossBats::Cast() {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) return;
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  const engine::Vector3 boss = transform().position();
  const engine::Vector3 o = boss + engine::Vector3(0, kCastHeight, 0);
  // Four bats give a step of 90, so the rays leave at yaw 0, 90, 180 and 270. A count of zero or
  // less skips the loop, and the call goes out with an empty list.
  const float step = values_.batsCount > 0 ? 360.0f / static_cast<float>(values_.batsCount) : 0.0f;
  std::vector<std::int32_t> ids;
  for (int i = 0; i < values_.batsCount; ++i) {
    const engine::Vector3 d = engine::Quat::Euler(0, step * static_cast<float>(i), 0) * engine::Vector3(0, 0, 1);
    engine::RaycastHit hit;
    // A direction with no wall within reach gets no bat, so ids can be shorter than batsCount.
    if (!engine::Physics::Raycast(o, d, hit, kReach, kWalls)) continue;
    // d has length one, so a wall hit 20 away puts the bat 18 from the ray's start, at the ray's
    // height.
    const engine::Vector3 at = hit.point - d * kWallGap;
    // Height is dropped so the bat turns about the vertical only; a bat straight above the boss
    // has no direction left to face and takes the identity rotation.
    engine::Vector3 look(boss.x - at.x, 0, boss.z - at.z);
    const engine::Quaternion rotation =
        glm::dot(look, look) > 1e-8f ? engine::Quat::LookRotation(look) : engine::Quaternion(1, 0, 0, 0);
    engine::GameObject* bat = client.InstantiateSceneObject(values_.prefab, at, rotation);
    const auto* batView = bat ? bat->GetComponent<realtime::NetworkView>() : nullptr;
    if (!batView) continue;
    if (batView->viewID() > kMaxViewId) {
      engine::Log::Error("SandWizardBossBats: bat view id " + std::to_string(batView->viewID()) +
                         " does not fit a call; it casts no ray");
      continue;
    }
    ids.push_back(batView->viewID());
  }
  view->RPC<&SandWizardBossBats::CastBatRays>(realtime::RpcTarget::All, ids);
}

void SandWizardBossBats::CastBatRays(const std::vector<std::int32_t>& viewIDs) {
  std::size_t count = viewIDs.size();
  // The negative count is raised to 0 before the cast, since -1 as a size_t would be huge and let
  // a list of any length through.
  if (count > static_cast<std::size_t>(std::max(values_.batsCount, 0))) {
    engine::Log::Error("SandWizardBossBats: " + std::to_string(count) + " bats heard for " + gameObject().name() +
                       ", which sets " + std::to_string(values_.batsCount) + "; the rest are left out");
    count = static_cast<std::size_t>(std::max(values_.batsCount, 0));
  }
  const engine::Vector3 aim = transform().position() + engine::Vector3(0, kAimHeight, 0);
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  for (std::size_t i = 0; i < count; ++i) {
    const std::int32_t id = viewIDs[i];
    realtime::NetworkView* view = id >= 0 && id <= kMaxViewId ? client.FindView(id) : nullptr;
    if (!view) {
      engine::Log::Warning("SandWizardBossBats: no bat " + std::to_string(id) + " here; it is left out");
      continue;
    }
    if (auto* ray = view->GetComponent<MobSkillDeathRay>()) ray->Cast(aim);
    // Firing and following are separate: a bat without MobHealth still casts its ray but is never
    // counted.
    if (auto* health = view->GetComponent<player::MobHealth>(); health && !health->isDead()) Follow(*health);
  }
}

void SandWizardBossBats::Follow(player::MobHealth& bat) {
  // An id named twice must not subscribe twice, as Forget removes one entry and one handle.
  if (std::any_of(bats_.begin(), bats_.end(), [&bat](const Bat& b) { return b.health.get() == &bat; })) return;
  const std::uint64_t onDie = bat.onDie.Subscribe([this, &bat](player::Health*, engine::Vector3) { Forget(&bat); });
  bats_.push_back({&bat, onDie});
}

void SandWizardBossBats::Forget(const player::MobHealth* bat) {
  for (auto it = bats_.begin(); it != bats_.end(); ++it) {
    if (it->health.get() != bat) continue;
    if (player::MobHealth* health = it->health.get()) health->onDie.Unsubscribe(it->onDie);
    bats_.erase(it);
    // The erase invalidates the iterator, and Follow admits each bat once, so the search ends
    // here.
    return;
  }
}

// The list is moved out and each bat unsubscribed before KillMob, so a death raised by the kill
// cannot call Forget or change the vector being walked. The flag lets the master kill while other
// clients merely drop their entries.
void SandWizardBossBats::ForgetAll(bool kill) {
  std::vector<Bat> bats = std::move(bats_);
  bats_.clear();
  for (Bat& bat : bats) {
    player::MobHealth* health = bat.health.get();
    if (!health) continue;
    health->onDie.Unsubscribe(bat.onDie);
    if (kill && !health->isDead()) health->KillMob(engine::Vector3(0));
  }
}

int SandWizardBossBats::GetBatsCount() const {
  if (!realtime::RealtimeClient::Get().isMasterClient()) return 0;
  return static_cast<int>(std::count_if(bats_.begin(), bats_.end(), [](const Bat& b) {
    // The reference is tested as well as the health, so an entry whose bat no longer exists counts
    // as fallen.
    const player::MobHealth* health = b.health.get();
    return health && !health->isDead();
  }));
}

}  // namespace mobskills
