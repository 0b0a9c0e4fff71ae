/*
 * Turns a full resource into one candy per listed hero. CastTreat packs the view ids and a seed,
 * then picks one of two RPCs: the ordinary one carries its centre, while the boss one leaves
 * receivers to look the centre up. Both end in ThrowCandies, which draws the landing points from
 * the seed in list order, so the points themselves are never sent. Changing the order or number of
 * draws on one client would move its candies away from the others'.
 */
#include "src/perks/PumpkinTreat.h"

#include <limits>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/Rng.h"
#include "engine/World.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobskills/BossSpawner.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/perks/PumpkinCandy.h"
#include "src/run/GameManager.h"

namespace perks {

namespace {
// The heroes' view ids as shorts; one that does not fit is logged and left out, never wrapped.
void PackTreatHeroes(const std::vector<engine::GameObject*>& heroes, std::vector<std::int32_t>& out) {
  out.clear();
  for (const engine::GameObject* hero : heroes) {
    const auto* view = hero ? hero->GetComponent<realtime::NetworkView>() : nullptr;
    if (!view) continue;
    if (view->viewID() > std::numeric_limits<std::int16_t>::max()) {
      engine::Log::Error("hero view id " + std::to_string(view->viewID()) + " does not fit a treat's hero list");
      continue;
    }
    out.push_back(view->viewID());
  }
}

// The short is widened only to fit the RPC's 32-bit argument; CastPumpkinTreat narrows it again
// before converting back.
std::int32_t PackTreatCoordinate(float value) {
  return static_cast<std::int32_t>(net::PhotonNetworkManager::ConvertFloatToShort(value));
}
}  // namespace

void PumpkinTreat::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastPumpkinTreat", &PumpkinTreat::CastPumpkinTreat, engine::Sender::Owner());
  t.Rpc("CastPumpkinTreatOnBoss", &PumpkinTreat::CastPumpkinTreatOnBoss, engine::Sender::Owner());
  t.Method("OnDespawned", &PumpkinTreat::OnDespawned);
}

// With nobody registered yet the resource stays full; the first step with heroes throws.
bool PumpkinTreat::SpendFullResource() {
  if (run::GameManager::Get().GetPlayersCount() == 0) return false;
  CastTreat();
  return true;
}

void PumpkinTreat::CastTreat() {
  realtime::NetworkView* view = hero_.view();
  if (!config_ || !view) return;
  // One byte, so there are at most 256 different sequences of draws.
  const auto seed = static_cast<std::uint8_t>(engine::Random::Range(0, 255));
  // A bot's perk takes the ordinary route even during a boss fight. So does a human's when no
  // spawner is found for this position.
  if (!IsBotPerk() && mobskills::BossSpawner::IsPlayerOnBoss()) {
    if (const mobskills::BossSpawner* spawner = mobskills::BossSpawner::GetBossSpawner(transform().position())) {
      PackTreatHeroes(spawner->GetAllNotDeadHeroes(), ids_);
      view->RPC<&PumpkinTreat::CastPumpkinTreatOnBoss>(realtime::RpcTarget::All, ids_, seed);
      return;
    }
  }
  PackTreatHeroes(run::GameManager::Get().GetAllPlayersCloneList(), ids_);
  const engine::Vector3 at = transform().position();
  view->RPC<&PumpkinTreat::CastPumpkinTreat>(realtime::RpcTarget::All, ids_, seed, PackTreatCoordinate(at.x),
                                            PackTreatCoordinate(at.z));
}

void PumpkinTreat::CastPumpkinTreat(const std::vector<std::int32_t>& heroViewIds, std::uint8_t seed, std::int32_t x, std::int32_t z) {
  if (!config_) return;
  // The sender's x and z give all clients one centre even if their copies of the Pumpkin stand
  // slightly apart. Height is not sent and comes from the local transform.
  const engine::Vector3 centre(net::PhotonNetworkManager::ConvertShortToFloat(static_cast<std::int16_t>(x)), transform().position().y,
                               net::PhotonNetworkManager::ConvertShortToFloat(static_cast<std::int16_t>(z)));
  ThrowCandies(heroViewIds, seed, centre, kPointTries);
}

void PumpkinTreat::CastPumpkinTreatOnBoss(const std::vector<std::int32_t>& heroViewIds, std::uint8_t seed) {
  if (!config_) return;
  // Looked up from this client's own copy of the Pumpkin; when nothing is found, the throw is
  // dropped here with a log entry.
  const mobskills::BossSpawner* spawner = mobskills::BossSpawner::GetBossSpawner(transform().position());
  if (!spawner) {
    engine::Log::Error("CastPumpkinTreatOnBoss: no boss room here");
    return;
  }
  // With a single try there is no second draw: if neither navmesh query succeeds, the drawn point
  // is used as it is.
  ThrowCandies(heroViewIds, seed, spawner->GetCenterPointPosition(), 1);
}

void PumpkinTreat::ThrowCandies(const std::vector<std::int32_t>& heroViewIds, std::uint8_t seed, engine::Vector3 centre, int tries) {
  // A new generator for each throw, so nothing drawn earlier can shift this one's points.
  engine::Rng rng(seed);
  const float castSpeedCoef = config_->GetFullCastSpeed(hero_.PerkLevel(2));
  const engine::Vector3 from = transform().position();
  for (std::int32_t id : heroViewIds) {
    engine::Vector3 point = centre;
    for (int i = 0; i < tries; ++i) {
      const float yaw = 360.0f * rng.NextFloat();
      // Between the two limits: a minimum of 2, a maximum of 6 and a draw of 0.25 give 3.
      const float dist = config_->minDistance + (config_->maxDistance - config_->minDistance) * rng.NextFloat();
      // The yaw turns a unit z vector about the vertical axis and dist stretches it, so the point
      // lies on a ring around the centre at the centre's height.
      point = centre + engine::Quat::Euler(0, yaw, 0) * engine::Vector3(0, 0, 1) * dist;
      engine::NavMeshHit hit;
      // Navmesh within kNavMeshReach of the point is preferred, with the closest edge as the
      // fallback. The first success ends the tries and so fixes how many draws this hero uses;
      // clients need matching navmeshes for the later heroes' points to agree.
      if (engine::NavMesh::SamplePosition(point, hit, kNavMeshReach, engine::NavMesh::AllAreas) ||
          engine::NavMesh::FindClosestEdge(point, hit, engine::NavMesh::AllAreas)) {
        point = hit.position;
        break;
      }
    }
    // The draws above are made for a hero this client does not know too, so the others land alike.
    realtime::NetworkView* hero = realtime::RealtimeClient::Get().FindView(id);
    if (!hero) continue;
    engine::GameObject* go = core::PoolsManager::Inst(config_->candyPrefab, from, engine::Quat::identity());
    auto* candy = go ? go->GetComponent<PumpkinCandy>() : nullptr;
    if (!candy) {
      engine::Log::Error(config_->name + ": " + config_->candyPrefab + " makes no candy");
      if (go) core::PoolsManager::Despawn(go);
      // Every hero's candy comes from the same prefab, so the whole throw stops here instead of
      // logging the same failure for each hero.
      return;
    }
    PumpkinCandy::Throw thrown;
    thrown.hero = hero;
    thrown.startPoint = from;
    thrown.endPoint = point;
    thrown.castSpeedCoef = castSpeedCoef;
    thrown.mooveSpeedCoef = config_->mooveSpeedCoef;
    thrown.buffDuration = config_->buffDuration;
    thrown.buffFx = config_->buffFx;
    thrown.buffIcon = config_->buffIcon;
    thrown.lifeTime = config_->lifeTime;
    // Run copies the struct, so the local one may go out of scope afterwards.
    candy->Run(thrown);
  }
}

}  // namespace perks
