/*
 * Jumps the mob to a random point near its target once the cooldown has run out. UpdateState picks
 * the point and sends it packed to every client, where Teleport restarts the cooldown and starts
 * the timed move. The knockback_stun perk is held for the length of that move, and both
 * Teleporting and Stop give it back.
 */
#include "src/mobs/TeleportFeature.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "realtime/NetworkView.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobs/MobController.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/skills/projectiles/PackedFloat.h"

namespace mobs {

namespace {
constexpr float kFxSeconds = 2.0f;
// Waited once before the move and once after it, so a teleport takes about 0.2 s.
constexpr float kStep = 0.1f;

// 7 to 12 units to one side or the other.
float Beside(float a, float b, float side) { return side < 0.5f ? a : b; }
}  // namespace

void TeleportFeature::BindMethods(engine::MethodTable& t) {
  t.Rpc("Teleport", &TeleportFeature::Teleport, engine::Sender::Owner());
}

void TeleportFeature::SetFeatureParams(const std::string& prefab, float cd, float distance) {
  prefab_ = prefab;
  cd_ = cd;
  distance_ = distance;
  // The cooldown starts full, so a newly set up mob does not teleport at once.
  currentCd_ = cd;
}

MobFeature* TeleportFeature::UpdateState(MobFeature* activeFeature) {
  // Ticked ahead of the other checks. If one of those fails, currentCd_ is not reset here, so the
  // next call can try again.
  if (!TickCooldown(currentCd_, activeFeature)) return nullptr;
  const MobController* controller = mobController();
  if (!controller || !controller->IsNavMeshEnabled()) return nullptr;
  engine::GameObject* target = TargetWithin(distance_);
  realtime::NetworkView* view = networkView();
  if (!target || !view) return nullptr;
  // Each axis draws a negative offset, a positive one and a number that picks between them. With
  // the target at x 20 and z 5, draws of -9, 8 and 0.3 give x 11, and draws of -10, 11 and 0.7
  // give z 16.
  const float a = engine::Random::Range(-12.0f, -7.0f);
  const float b = engine::Random::Range(7.0f, 12.0f);
  const float c = engine::Random::Range(0.0f, 1.0f);
  const float d = engine::Random::Range(-12.0f, -7.0f);
  const float e = engine::Random::Range(7.0f, 12.0f);
  const float f = engine::Random::Range(0.0f, 1.0f);
  const engine::Vector3 at = target->transform().position();
  view->RPC<&TeleportFeature::Teleport>(realtime::RpcTarget::All, skills::PackFloat(at.x + Beside(a, b, c)),
                                        skills::PackFloat(at.z + Beside(d, e, f)));
  // Null even after a teleport: this feature never names itself the active one.
  return nullptr;
}

void TeleportFeature::Teleport(std::int32_t x, std::int32_t z) {
  currentCd_ = cd_;
  if (teleporting_) StopCoroutine(teleporting_);
  teleporting_ = StartCoroutine(Teleporting(Unpacked(x, z)));
}

engine::Routine TeleportFeature::Teleporting(engine::Vector3 destination) {
  auto* perks = GetComponent<player::PlayerPerks>();
  if (perks) perks->AddPerk(player::PerkType::knockback_stun, 1, true);
  ShowFx(transform().position());
  ShowFx(destination);
  co_await engine::WaitForSeconds{kStep};
  auto* agent = GetComponent<engine::NavMeshAgent>();
  if (agent && agent->enabled()) {
    // Warp moves the agent along with the mob; setting only the transform would leave an enabled
    // agent working from its old place.
    agent->Warp(destination);
  } else {
    transform().set_position(destination);
  }
  co_await engine::WaitForSeconds{kStep};
  if (perks) perks->RemovePerk(player::PerkType::knockback_stun);
  // Tells Stop that nothing is running and the perk has already been given back.
  teleporting_ = {};
}

void TeleportFeature::ShowFx(engine::Vector3 at) const {
  if (prefab_.empty()) return;
  if (engine::GameObject* fx =
          core::PoolsManager::Inst(prefab_, at + engine::Vector3(0, 1.5f, 0), engine::Quaternion(1, 0, 0, 0))) {
    core::PoolsManager::Despawn(fx, kFxSeconds);
  }
}

void TeleportFeature::Stop() {
  // Without a running teleport there is no perk of this feature's to remove.
  if (!teleporting_) return;
  StopCoroutine(teleporting_);
  teleporting_ = {};
  if (auto* perks = GetComponent<player::PlayerPerks>()) perks->RemovePerk(player::PerkType::knockback_stun);
}

}  // namespace mobs
