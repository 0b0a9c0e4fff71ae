/*
 * Times a blast and resolves it on every client from one message. Network creation draws the ring
 * and starts the wait; the master then sends StartExplode with the position, and each client plays
 * the effects, applies damage to the objects it owns and breaks props in the area. The master
 * destroys the networked object at the very end, after the damage that names it as damager.
 */
#include "src/skills/attackobjects/LizzardBossExplosionController.h"

#include <vector>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/audio/AudioManager.h"
#include "engine/effects/LineRenderer.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/pools/PoolsManager.h"
#include "src/dungeon/props/DestroyingController.h"
#include "src/hud/CameraController.h"
#include "src/player/health/Health.h"
#include "src/run/GameManager.h"
#include "src/skills/attackobjects/StrikeRing.h"

namespace skills {

void LizzardBossExplosionController::BindMethods(engine::MethodTable& t) {
  t.Rpc("StartExplode", &LizzardBossExplosionController::StartExplode, engine::Sender::Master());
}

void LizzardBossExplosionController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // The ring is drawn with the same radius_ that the strike measures, so what the players see
  // matches what hurts.
  if (auto* line = GetComponent<engine::LineRenderer>()) StrikeRing::Draw(*line, radius_);
  StartCoroutine(WaitAndStrike());
}

engine::Routine LizzardBossExplosionController::WaitAndStrike() {
  co_await engine::WaitForSeconds{kDelay};
  // Whoever is master now sends it, so a hand-over during the wait loses nothing.
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view || !realtime::RealtimeClient::Get().isMasterClient()) co_return;
  // The position travels with the call, so all clients measure from the same centre.
  view->RPC<&LizzardBossExplosionController::StartExplode>(realtime::RpcTarget::All, transform().position(), view->viewID());
}

// Runs once per client for the sound, shake and props, while the ownership test below splits the
// damage between the clients.
void LizzardBossExplosionController::StartExplode(engine::Vector3 position, std::int32_t) {
  if (!fxTemplate_.empty()) {
    if (engine::GameObject* fx = core::PoolsManager::Inst(fxTemplate_, position, engine::Quaternion(1, 0, 0, 0))) {
      // The effect is a pooled object of its own, so it plays out its 3 s after the blast object
      // is gone.
      core::PoolsManager::Despawn(fx, 3.0f);
    }
  }
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play(kSound, &transform());
  if (hud::CameraController* camera = engine::Singleton<hud::CameraController>::Get()) camera->Shake(0.2f, 0.2f, 10);
  std::vector<engine::GameObject*> candidates = run::GameManager::Get().GetAllPlayersAndPets();
  for (engine::GameObject* mob : engine::GameObject::FindGameObjectsWithTag("Mob")) candidates.push_back(mob);
  auto* own = GetComponent<realtime::NetworkView>();
  for (engine::GameObject* candidate : candidates) {
    player::Health* health = candidate ? player::Health::GetHealth(candidate) : nullptr;
    const auto* view = candidate ? candidate->GetComponent<realtime::NetworkView>() : nullptr;
    // Each networked object is hurt only by the client that owns it, which keeps one blast from
    // counting once per client. The blast's own view is left out.
    if (!health || !view || !view->isMine() || view == own) continue;
    // The edge itself is outside: with radius 3, a target at 2.9 is hit and one at exactly 3 is
    // not.
    if (glm::length(candidate->transform().position() - position) >= radius_) continue;
    health->Damage(damage_, -1, &gameObject(), engine::Vector3(0), false, false, nullptr);
  }
  dungeon::DestroyingController::Get().ExplodeArea(position, radius_, 50, radius_, 100);
  // Removal is left to the master, as the others lose the object through the network destroy.
  if (realtime::RealtimeClient::Get().isMasterClient() && own) {
    realtime::RealtimeClient::Get().Destroy(*own);
  }
}

}  // namespace skills
