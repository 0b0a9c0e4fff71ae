/*
 * Announces a row of stones with a mark on the floor, then raises it and strikes along it.
 * OnCreated hides the stones, draws the mark and starts the delay on every client. When it ends,
 * the master alone sends StartExplode, so all clients raise the row on one signal. There each
 * client builds its own row and damages the combatants it owns, while the master also books the
 * barrier's removal.
 */
#include "src/skills/attackobjects/StoneBarrierController.h"

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/audio/AudioManager.h"
#include "engine/effects/LineRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/dungeon/props/DestroyingController.h"
#include "src/hud/CameraController.h"
#include "src/player/health/Health.h"

namespace skills {

namespace {
constexpr const char* kStoneWallSound = "lizzardBossExplosion";
// Height of the rays that look for walls between neighbouring stones.
constexpr float kStoneRayHeight = 0.5f;
}  // namespace

void StoneBarrierController::BindMethods(engine::MethodTable& t) {
  t.Rpc("StartExplode", &StoneBarrierController::StartExplode, engine::Sender::Master());
}

void StoneBarrierController::SetTemplate(Shape shape, engine::GameObject* stones, engine::GameObject* castPosition,
                                         std::vector<engine::GameObject*> stoneList, engine::GameObject* decal) {
  shape_ = shape;
  stones_ = stones;
  castPosition_ = castPosition;
  // Kept as references, so the code that walks the list has to test each stone for null.
  stoneList_.assign(stoneList.begin(), stoneList.end());
  decal_ = decal;
}

void StoneBarrierController::OnPhotonInstantiate(const realtime::MessageInfo&) { OnCreated(); }

void StoneBarrierController::OnCreated() {
  // The state of the warning phase: stones hidden, decal shown. StartExplode swaps the two.
  if (engine::GameObject* stones = stones_.get()) stones->SetActive(false);
  if (engine::GameObject* decal = decal_.get()) decal->SetActive(true);
  DrawMark();
  StartCoroutine(WaitAndStrike());
}

void StoneBarrierController::DrawMark() {
  auto* line = GetComponent<engine::LineRenderer>();
  const engine::GameObject* cast = castPosition_.get();
  if (!line || !cast) return;
  const engine::Transform& t = cast->transform();
  // Outlines a strip two units wide that runs castLenght to the right of the cast position,
  // slightly below it. Cast from the origin with right along x, forward along z and a castLenght
  // of 10, its corners are x 0 and 10, z 1 and -1, at y -0.8.
  const engine::Vector3 base = t.position() + engine::Vector3(0, -0.8f, 0);
  const engine::Vector3 f = t.forward();
  const engine::Vector3 b = -f;
  const engine::Vector3 r = t.right() * shape_.castLenght;
  // The corners are computed in world coordinates, so the line must not apply its own transform to
  // them.
  line->set_useWorldSpace(true);
  line->SetPositions({base + f, base + b, base + r + b, base + r + f});
}

engine::Routine StoneBarrierController::WaitAndStrike() {
  co_await engine::WaitForSeconds{kDelay};
  auto* view = GetComponent<realtime::NetworkView>();
  // Asked after the delay, so the client that is master at that moment sends the call, even if it
  // was not at the creation.
  if (!view || !realtime::RealtimeClient::Get().isMasterClient()) co_return;
  view->RPC<&StoneBarrierController::StartExplode>(realtime::RpcTarget::All, transform().position(), view->viewID());
}

void StoneBarrierController::StartExplode(engine::Vector3 position, std::int32_t) {
  RaiseRow();
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play(kStoneWallSound, &transform());
  if (hud::CameraController* camera = engine::Singleton<hud::CameraController>::Get()) camera->Shake(0.5f, 0.5f, 10);
  if (engine::GameObject* decal = decal_.get()) decal->SetActive(false);
  // One client books the network removal; the others lose their copies through it.
  if (realtime::RealtimeClient::Get().isMasterClient()) WaitAndDestroy(shape_.despawnTime);
  Sweep();
  // The centre is the position the master sent, not this copy's own, so every client breaks props
  // around the same point.
  dungeon::DestroyingController::Get().ExplodeArea(position, shape_.radius, 50, shape_.radius, 100);
}

// Shows stones outwards from the first until something blocks the way. With stones at x 0, 2 and 4
// and a wall at 3, the ray from 0 to 2 is clear and shows the second stone; the one from 2 to 4
// hits, so the third and all after it stay hidden.
void StoneBarrierController::RaiseRow() {
  if (engine::GameObject* stones = stones_.get()) stones->SetActive(true);
  // Starts at 1: the first stone appears with its parent and is not tested against walls.
  for (std::size_t i = 1; i < stoneList_.size(); ++i) {
    if (engine::GameObject* stone = stoneList_[i].get()) stone->SetActive(false);
  }
  const engine::GameObject* previous = stoneList_.empty() ? nullptr : stoneList_[0].get();
  for (std::size_t i = 1; i < stoneList_.size() && previous; ++i) {
    engine::GameObject* stone = stoneList_[i].get();
    // A missing stone ends the row as a wall does.
    if (!stone) break;
    engine::Vector3 from = previous->transform().position();
    engine::Vector3 to = stone->transform().position();
    // Both ends are put at one height, so the ray runs level however high the stones themselves
    // sit.
    from.y = kStoneRayHeight;
    to.y = kStoneRayHeight;
    const float distance = glm::length(to - from);
    // A wall between two stones stops the row there.
    if (distance > 1e-5f && engine::Physics::Raycast(from, (to - from) / distance, distance, shape_.stoneStopHitMask)) break;
    stone->SetActive(true);
    previous = stone;
  }
}

// Sweeps a sphere the way the mark points, from the cast position to the right by castLenght.
void StoneBarrierController::Sweep() {
  const engine::GameObject* cast = castPosition_.get();
  if (!cast) return;
  const auto* own = GetComponent<realtime::NetworkView>();
  std::vector<const realtime::NetworkView*> struck;
  for (const engine::RaycastHit& hit : engine::Physics::SphereCastAll(cast->transform().position(), shape_.castRadius,
                                                                      cast->transform().right(), shape_.castLenght, shape_.castMask)) {
    // The collider may sit on a child of the combatant, so the view is sought up the hierarchy.
    const auto* view = hit.collider ? hit.collider->gameObject().GetComponentInParent<realtime::NetworkView>() : nullptr;
    player::Health* health = view ? player::Health::GetHealth(&view->gameObject()) : nullptr;
    // Every client runs this sweep, and the isMine test leaves each combatant to its owner, so it
    // is not damaged once per client. The struck list does the same for several colliders on one
    // body: two hits on the same view cause one Damage call.
    if (!health || !view->isMine() || view == own || std::find(struck.begin(), struck.end(), view) != struck.end()) continue;
    struck.push_back(view);
    health->Damage(shape_.damage, -1, &gameObject(), engine::Vector3(0), false, false, nullptr);
  }
}

void StoneBarrierController::WaitAndDestroy(float delay) { StartCoroutine(DestroyLater(delay)); }

engine::Routine StoneBarrierController::DestroyLater(float delay) {
  co_await engine::WaitForSeconds{delay};
  // Without a view there is no network object to remove, and the barrier stays.
  if (auto* view = GetComponent<realtime::NetworkView>()) realtime::RealtimeClient::Get().Destroy(*view);
}

}  // namespace skills
