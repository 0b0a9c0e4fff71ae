/*
 * Runs a polling coroutine for a mob, started when the mob is instantiated over the network and
 * ended by its despawn or death. On the master, each turn asks MobController whether the mob is
 * fighting and then goes to KeepFightFresh or PullIntoFight, which write back through
 * SetIsInCombat and SetAgro. The combat flag left by one turn therefore picks the branch of the
 * next. SetSensor has to come before Awake, which derives range_ from the authored value.
 */
#include "src/mobs/PlayersInAgroRange.h"

#include <limits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobs/AgroController.h"
#include "src/mobs/MobController.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/player/health/Health.h"
#include "src/player/health/MobHealth.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"

namespace mobs {

namespace {
bool IsDead(const engine::GameObject& hero) {
  const player::Health* health = player::Health::GetHealth(&hero);
  return health && health->isDead();
}

// The pause flag is a property of the owning player; a hero with no view, or whose owner is not
// found, counts as not pausing.
bool IsPausing(const engine::GameObject& hero) {
  const auto* view = hero.GetComponent<realtime::NetworkView>();
  const realtime::RoomPlayer* owner = view ? realtime::RealtimeClient::Get().FindPlayer(view->ownerActorNr()) : nullptr;
  return owner && net::PhotonPlayerExtensions::Get<bool>(owner, net::PlayerProperty::isInPause);
}
}  // namespace

void PlayersInAgroRange::BindMethods(engine::MethodTable& t) { t.Method("OnDespawned", &PlayersInAgroRange::OnDespawned); }

void PlayersInAgroRange::SetSensor(float agroRange, float delay, bool isStopCombat) {
  agroRange_ = agroRange;
  delay_ = delay;
  isStopCombat_ = isStopCombat;
}

// An authored 25 gives a range_ of 25, or 25000 in survival. A SetSensor call after this point
// changes agroRange_ but not range_.
void PlayersInAgroRange::Awake() {
  // Survival mobs hunt the whole map.
  range_ = run::GameModeController::gameMode() == run::GameModeType::survival ? agroRange_ * 1000 : agroRange_;
  mobHealth_ = GetComponent<player::MobHealth>();
  mobController_ = GetComponent<MobController>();
  agroController_ = GetComponent<AgroController>();
}

void PlayersInAgroRange::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // A loop left over from an earlier instantiation is stopped first, since two loops would raise
  // aggro twice per delay_.
  if (checkPlayers_) StopCoroutine(checkPlayers_);
  checkPlayers_ = StartCoroutine(CheckPlayers());
}

void PlayersInAgroRange::OnDespawned() {
  if (checkPlayers_) StopCoroutine(checkPlayers_);
  checkPlayers_ = {};
}

float PlayersInAgroRange::GetDistanceFromZone(const engine::GameObject& hero) const {
  const MobController* mob = mobController_.get();
  const int zoneId = mob ? mob->GetMobAreaViewID() : 0;
  // The 1000 returned without a zone lies outside a range of 25 but inside the survival range of
  // 25000.
  if (zoneId < 1) return kNoZoneDistance;
  const realtime::NetworkView* zone = realtime::RealtimeClient::Get().FindView(zoneId);
  if (!zone) return kNoZoneDistance;
  return glm::distance(hero.transform().position(), zone->transform().position());
}

float PlayersInAgroRange::GetDistanceFromMob(const engine::GameObject& hero) const {
  return glm::distance(hero.transform().position(), transform().position());
}

// With range_ 25, a coef of 2 allows 50 from the zone or 100 from the mob; a coef of 0.5 allows
// 12.5 or 6.25.
bool PlayersInAgroRange::IsOnAgroRange(const engine::GameObject& hero, float coef) const {
  return GetDistanceFromZone(hero) <= range_ * coef || GetDistanceFromMob(hero) <= range_ * coef * coef;
}

engine::GameObject* PlayersInAgroRange::GetNearestTarget() const {
  engine::GameObject* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (engine::GameObject* hero : run::GameManager::Get().GetAllPlayersCloneList()) {
    if (!hero) continue;
    const float d = GetDistanceFromMob(*hero);
    if (d < best) {
      best = d;
      nearest = hero;
    }
  }
  return nearest;
}

engine::Routine PlayersInAgroRange::CheckPlayers() {
  for (;;) {
    const player::MobHealth* health = mobHealth_.get();
    // Death ends the coroutine; the next OnPhotonInstantiate starts a new one.
    if (!health || health->isDead()) co_return;
    // Tested on every turn because the master role can pass to this client later; until then it
    // looks again once a second.
    if (!realtime::RealtimeClient::Get().isMasterClient()) {
      co_await engine::WaitForSeconds{1.0f};
      continue;
    }
    const MobController* mob = mobController_.get();
    if (mob && mob->IsInCombat()) {
      KeepFightFresh();
    } else {
      PullIntoFight();
    }
    co_await engine::WaitForSeconds{delay_};
  }
}

void PlayersInAgroRange::KeepFightFresh() {
  AgroController* agro = agroController_.get();
  MobController* mob = mobController_.get();
  if (!agro || !mob) return;
  for (engine::GameObject* hero : run::GameManager::Get().GetAllPlayersCloneList()) {
    if (!hero) continue;
    const std::int32_t a = agro->GetAgro(hero);
    const bool inReach = hero->activeInHierarchy() && (GetDistanceFromZone(*hero) <= range_ || GetDistanceFromMob(*hero) <= range_);
    if (inReach && !IsDead(*hero) && !IsPausing(*hero)) {
      // One point per turn: with delay_ at 3, a hero who stays in reach for 9 seconds gains about
      // 3.
      agro->SetAgro(hero, a + 1);
      continue;
    }
    agro->SetAgro(hero, 0);
    if (isStopCombat_) mob->SetIsInCombat(false);
  }
}

void PlayersInAgroRange::PullIntoFight() {
  AgroController* agro = agroController_.get();
  MobController* mob = mobController_.get();
  engine::GameObject* nearest = GetNearestTarget();
  target_ = engine::Ref<engine::GameObject>(nearest);
  if (!agro || !mob || !nearest || !nearest->activeInHierarchy() || IsDead(*nearest)) return;
  if (GetDistanceFromMob(*nearest) > range_) return;
  mob->SetIsInCombat(true);
  // One above the current highest puts the newcomer on top: if the highest is 4, it gets 5.
  agro->SetAgro(nearest, agro->GetHighestAgro() + 1);
}

}  // namespace mobs
