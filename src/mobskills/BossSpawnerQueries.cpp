/*
 * Answers questions about a boss fight's mobs and heroes, and adds mobs to it. The queries walk
 * mobs_ and players_, whose references can go empty, so they skip the empty ones. SpawnMob creates
 * a mob, sends its health and damage to all clients by view id and enlists it;
 * SetMobHpAndDamageRPC finds the mob by that id and writes the stats locally.
 */
#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobskills/BossSpawner.h"
#include "src/player/health/Health.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"

namespace mobskills {

std::vector<player::Health*> BossSpawner::GetMobs() const {
  std::vector<player::Health*> out;
  out.reserve(mobs_.size());
  for (const FightMob& mob : mobs_) {
    // Only a gone health is left out, so the result can be shorter than mobs_; death is not tested
    // here.
    if (player::Health* health = mob.health.get()) out.push_back(health);
  }
  return out;
}

int BossSpawner::GetMobsCount(const std::string& name) const {
  return static_cast<int>(std::count_if(mobs_.begin(), mobs_.end(), [&](const FightMob& mob) {
    const player::Health* health = mob.health.get();
    return health && health->gameObject().name() == name;
  }));
}

engine::Vector3 BossSpawner::GetPointForBot() const {
  const engine::Vector3 at = spawnBossTrigger_ ? spawnBossTrigger_->transform().position() : transform().position();
  // A random spot on a circle of radius 8 at the centre's height: 90 degrees gives x unchanged and
  // z + 8.
  const float a = engine::Random::Range(0.0f, 360.0f) * 3.14159265358979f / 180.0f;
  return engine::Vector3(at.x + 8.0f * std::cos(a), at.y, at.z + 8.0f * std::sin(a));
}

std::vector<engine::GameObject*> BossSpawner::GetAllNotDeadHeroes() const {
  std::vector<engine::GameObject*> out;
  FillNotDeadHeroes(out);
  return out;
}

void BossSpawner::FillNotDeadHeroes(std::vector<engine::GameObject*>& out) const {
  out.clear();
  for (const auto& hero : players_) {
    if (hero && !hero->isDead()) out.push_back(&hero->gameObject());
  }
}

engine::GameObject* BossSpawner::GetRandomHero() const {
  const std::vector<engine::GameObject*> alive = GetAllNotDeadHeroes();
  if (alive.empty()) return nullptr;
  // Relies on the integer Range leaving out its upper bound; the empty list has already returned,
  // so the range holds at least index 0.
  return alive[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(alive.size())))];
}

engine::GameObject* BossSpawner::SpawnMob(const std::string& templateName, engine::Vector3 position,
                                          engine::Quaternion rotation, int health, int damage, int level) {
  engine::GameObject* mob = CreateMob(templateName, position, rotation, level, static_cast<int>(players_.size()));
  if (!mob) return nullptr;
  const auto* mobView = mob->GetComponent<realtime::NetworkView>();
  // Without a view on either side nothing is sent, and the mob is enlisted with the stats
  // CreateMob gave it.
  if (realtime::NetworkView* view = view_.get(); view && mobView) {
    view->RPC<&BossSpawner::SetMobHpAndDamageRPC>(realtime::RpcTarget::All, mobView->viewID(), std::int32_t{health},
                                                  std::int32_t{damage});
  }
  return Enlist(mob);
}

void BossSpawner::SetMobHpAndDamageRPC(std::int32_t viewId, std::int32_t health, std::int32_t damage) {
  realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(viewId);
  if (!view) {
    engine::Log::Warning("BossSpawner: no mob of view " + std::to_string(viewId) + " to set health and damage");
    return;
  }
  engine::GameObject& mob = view->gameObject();
  if (auto* params = mob.GetComponent<player::PlayerParams>()) {
    params->maxHp.baseValue = static_cast<float>(health);
    params->skillPower.baseValue = static_cast<float>(damage);
    // Health is taken from maxHp.GetValue() after the base value is written, so whatever the stat
    // adds to its base counts too.
    if (player::Health* h = player::Health::GetHealth(&mob)) h->SetHealth(static_cast<int>(params->maxHp.GetValue()));
  }
  StartCoroutine(WaitAndAddAgro(engine::Ref<engine::GameObject>(&mob), players_, 1));
}

void BossSpawner::CheckMobInSpawner(player::MobHealth& mob) {
  if (!IsMaster()) return;
  // Compared by identity, not by name: a mob of the same template that is not in mobs_ is still
  // removed.
  const bool fights = std::any_of(mobs_.begin(), mobs_.end(), [&](const FightMob& m) { return m.health.get() == &mob; });
  if (!fights) mob.DisableAndDestroy();
}

}  // namespace mobskills
