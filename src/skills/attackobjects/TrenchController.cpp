/*
 * Digs a line of stones that starts on the master and plays on every client. Run sends
 * CastTrenchRPC, which stores caster and damage and starts Dig. Dig walks the stones in order,
 * casting a ray from the last one shown to the next, and calls SetObstacle and Hurt for each stone
 * it reveals. curStone_ follows the last stone reached, so it marks where onBarrierEnd reports the
 * end of the line. Nothing shows before the call, because Awake and OnCreated both hide the stones
 * and switch off their obstacles.
 */
#include "src/skills/attackobjects/TrenchController.h"

#include <algorithm>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Transform.h"
#include "engine/audio/AudioManager.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/dungeon/props/DestroyingController.h"
#include "src/player/health/PlayerHealth.h"

namespace skills {

namespace {
constexpr const char* kDigSound = "coboldDig";
constexpr float kTrenchRayHeight = 0.5f;
constexpr float kSmashForce = 50;
constexpr float kSmashPieceForce = 100;

// Putting both ends of a ray at one height keeps it level and ignores height differences: stones
// at (0, 1, 0) and (3, 0, 4) give a ray of length 5 along (0.6, 0, 0.8).
engine::Vector3 AtRayHeight(const engine::GameObject& stone) {
  engine::Vector3 p = stone.transform().position();
  p.y = kTrenchRayHeight;
  return p;
}
}  // namespace

void TrenchController::BindMethods(engine::MethodTable& t) {
  StoneBarrierController::BindMethods(t);
  t.Rpc("CastTrenchRPC", &TrenchController::CastTrenchRPC, engine::Sender::Master());
}

// The list index is the stone index, so slot 0 must be stone 0's obstacle even though Dig never
// switches that one on.
void TrenchController::SetDig(float appearSpeed, std::vector<engine::NavMeshObstacle*> navMeshObstacles) {
  appearSpeed_ = appearSpeed;
  navMeshObstacles_.assign(navMeshObstacles.begin(), navMeshObstacles.end());
}

void TrenchController::Awake() { HideAll(); }

// Replaces the wall's mark and timed strike: a trench waits for its caster's call.
void TrenchController::OnCreated() { HideAll(); }

void TrenchController::HideAll() {
  if (engine::GameObject* root = stones()) root->SetActive(false);
  for (std::size_t i = 0; i < navMeshObstacles_.size(); ++i) SetObstacle(i, false);
}

// A list shorter than the stones, or an obstacle already gone, is skipped, so callers need no
// checks.
void TrenchController::SetObstacle(std::size_t stone, bool on) {
  if (stone >= navMeshObstacles_.size()) return;
  if (engine::NavMeshObstacle* obstacle = navMeshObstacles_[stone].get()) {
    obstacle->set_carving(on);
    obstacle->set_enabled(on);
  }
}

void TrenchController::Run(std::int32_t ownerViewId, std::int32_t damage) {
  // Without this check each client calling Run would send its own call to all, and the trench
  // would be dug several times.
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&TrenchController::CastTrenchRPC>(realtime::RpcTarget::All, ownerViewId, damage);
  }
}

void TrenchController::CastTrenchRPC(std::int32_t ownerViewId, std::int32_t damage) {
  realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(ownerViewId);
  // With the caster's view gone the dig still runs: no sound plays and the damage names no source.
  owner_ = view ? &view->gameObject() : nullptr;
  set_damage(damage);
  StartCoroutine(Dig());
}

engine::Routine TrenchController::Dig() {
  const std::vector<engine::Ref<engine::GameObject>>& list = stoneList();
  if (engine::GameObject* root = stones()) root->SetActive(true);
  // Starts at 1: stone 0 is the starting point and is neither hidden, tested nor made an obstacle
  // here.
  for (std::size_t i = 1; i < list.size(); ++i) {
    if (engine::GameObject* stone = list[i].get()) stone->SetActive(false);
  }
  curStone_ = 0;
  engine::Vector3 p = list.empty() || !list[0] ? transform().position() : AtRayHeight(*list[0]);
  for (std::size_t i = 1; i < list.size(); ++i) {
    engine::GameObject* stone = list[i].get();
    if (!stone) break;
    const engine::Vector3 q = AtRayHeight(*stone);
    const float distance = glm::length(q - p);
    // Two stones at the same spot would make the direction a division by zero, so the distance is
    // tested first and such a stone appears without a ray. A hit ends the line with curStone_
    // still on the stone before the wall.
    if (distance > 1e-5f && engine::Physics::Raycast(p, (q - p) / distance, distance, shape().stoneStopHitMask)) break;
    stone->SetActive(true);
    SetObstacle(i, true);
    p = q;
    dungeon::DestroyingController::Get().ExplodeArea(p, shape().radius, kSmashForce, shape().radius, kSmashPieceForce);
    if (engine::GameObject* caster = owner_.get(); caster && engine::AudioManager::Exists()) {
      engine::AudioManager::Get().Play(kDigSound, &caster->transform());
    }
    Hurt(p);
    curStone_ = static_cast<int>(i);
    // The delay also follows the last stone: three revealed stones at 0.1 seconds take 0.3 seconds
    // before the ending below runs.
    co_await engine::WaitForSeconds{appearSpeed_};
  }
  // The despawn time counts from the end of the dig, not from the cast, and only the master starts
  // it.
  if (realtime::RealtimeClient::Get().isMasterClient()) WaitAndDestroy(shape().despawnTime);
  // The caster surfaces at this stone, so its obstacle goes off a frame before the listeners are
  // told; the stones before it keep theirs.
  SetObstacle(static_cast<std::size_t>(curStone_), false);
  co_await engine::NextFrame{};
  const engine::GameObject* end = static_cast<std::size_t>(curStone_) < list.size() ? list[curStone_].get() : nullptr;
  onBarrierEnd.Emit(end ? end->transform().position() : transform().position());
}

// This client's own heroes (on the master its bots too), once per stone each.
void TrenchController::Hurt(engine::Vector3 at) {
  // Holds the views already hit by this call, since one hero can be found through several
  // colliders. It is local, so the next stone can hurt the same hero again.
  std::vector<const realtime::NetworkView*> struck;
  for (engine::Collider* collider : engine::Physics::OverlapSphere(at, shape().castRadius, shape().castMask)) {
    const auto* view = collider ? collider->gameObject().GetComponentInParent<realtime::NetworkView>() : nullptr;
    player::PlayerHealth* hero = view ? player::PlayerHealth::GetPlayerHealth(&view->gameObject()) : nullptr;
    if (!hero || !view->isMine() || std::find(struck.begin(), struck.end(), view) != struck.end()) continue;
    struck.push_back(view);
    hero->Damage(shape().damage, -1, owner_.get(), engine::Vector3(0), false, false, nullptr);
  }
}

}  // namespace skills
