/*
 * Draws a ray as a pooled two-point line and tests heroes against it at every fixed step. Casting
 * owns one ray from spawn to Release: it sets up the line, then calls HitAlong until the line is
 * gone or the mob is dead. HitAlong picks the heroes this client answers for, and TryHit measures
 * the distance and limits the rate through lastHits_, which all rays of the mob share. OnDespawned
 * stops the routines and releases their lines itself.
 */
#include "src/mobskills/MobSkillDeathRay.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/effects/LineRenderer.h"
#include "engine/physics/Collider.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/bots/BotsController.h"
#include "src/core/pools/PoolsManager.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManager.h"

namespace mobskills {

namespace {
// The point of the segment start + t × along, t in [0, 1], nearest to p.
engine::Vector3 Nearest(engine::Vector3 start, engine::Vector3 along, engine::Vector3 p) {
  // The projection of p is divided by the squared length and clamped to the segment. With start at
  // 0, along (10, 0, 0) and p (4, 0, 3), t is 40 / 100 = 0.4 and the result is (4, 0, 0). A
  // segment of almost no length yields start instead of a division by zero.
  const float span = glm::dot(along, along);
  const float t = span > 1e-8f ? std::clamp(glm::dot(p - start, along) / span, 0.0f, 1.0f) : 0.0f;
  return start + along * t;
}
}  // namespace

void MobSkillDeathRay::BindMethods(engine::MethodTable& t) { t.Method("OnDespawned", &MobSkillDeathRay::OnDespawned); }

void MobSkillDeathRay::Awake() {
  mobHealth_ = GetComponent<player::MobHealth>();
  lastHits_.reserve(4);
}

void MobSkillDeathRay::Cast(engine::Vector3 endPoint) { StartCoroutine(Casting(endPoint)); }

int MobSkillDeathRay::beamsCount() const {
  return static_cast<int>(std::count_if(beams_.begin(), beams_.end(), [](const auto& b) { return b.get() != nullptr; }));
}

engine::Routine MobSkillDeathRay::Casting(engine::Vector3 endPoint) {
  engine::GameObject* go = core::PoolsManager::Inst(values_.prefab, transform().position(), engine::Quaternion(1, 0, 0, 0));
  engine::LineRenderer* line = go ? go->GetComponent<engine::LineRenderer>() : nullptr;
  if (!line) {
    engine::Log::Error("MobSkillDeathRay: \"" + values_.prefab + "\" makes no line; " + gameObject().name() +
                       " casts no ray");
    if (go) core::PoolsManager::Despawn(go);
    co_return;
  }
  const engine::Vector3 from = transform().TransformPoint(values_.castPoint);
  line->set_positionCount(2);
  line->set_startWidth(values_.rayWidth);
  line->set_endWidth(values_.rayWidth);
  line->SetPosition(0, from);
  line->SetPosition(1, endPoint);
  // The line is held by Ref, so the loop notices when it is destroyed from elsewhere.
  const engine::Ref<engine::LineRenderer> beam(line);
  beams_.push_back(beam);
  // Height is left out, so hits are tested along a level line at the cast point's height, even
  // where the drawn ray slopes.
  const engine::Vector3 along(endPoint.x - from.x, 0, endPoint.z - from.z);
  while (true) {
    co_await engine::WaitForFixedUpdate{};
    const player::MobHealth* health = mobHealth_.get();
    // Checked after each wait and before any hit, so a mob that died in the meantime does no more
    // damage.
    if (!beam.get() || !health || health->isDead()) break;
    // The start is read anew while along stays as it was cast: if the mob moves, the tested line
    // shifts with it but keeps its direction and length.
    HitAlong(transform().TransformPoint(values_.castPoint), along);
  }
  Release(beam);
}

void MobSkillDeathRay::HitAlong(engine::Vector3 start, engine::Vector3 along) {
  const float now = engine::Time::time();
  run::GameManager& game = run::GameManager::Get();
  TryHit(player::PlayerHealth::GetPlayerHealth(game.GetCurrentPlayer()), start, along, now);
  // Bots are hurt by the master alone, otherwise each client would damage them once more.
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  for (bots::Bot* bot : bots::BotsController::GetAllBots()) {
    if (bot) TryHit(bot->GetComponent<player::PlayerHealth>(), start, along, now);
  }
}

void MobSkillDeathRay::TryHit(player::PlayerHealth* hero, engine::Vector3 start, engine::Vector3 along, float now) {
  if (!hero || hero->isDead()) return;
  const engine::Vector3 at = hero->transform().position();
  const auto* collider = hero->GetComponent<engine::Collider>();
  // The sphere swept along the line meets the hero where its body comes within the radius of it.
  const engine::Vector3 onLine = Nearest(start, along, collider ? collider->ClosestPoint(Nearest(start, along, at)) : at);
  // The gap runs from the body's surface, not its middle: a collider reaching 0.5 out from a
  // centre 1.3 off the line leaves 0.8, which is a hit. Without a collider the hero's position is
  // used.
  const engine::Vector3 body = collider ? collider->ClosestPoint(onLine) : at;
  const engine::Vector3 gap = body - onLine;
  if (glm::dot(gap, gap) > kRadius * kRadius) return;
  auto last = std::find_if(lastHits_.begin(), lastHits_.end(), [hero](const LastHit& h) { return h.hero.get() == hero; });
  if (last == lastHits_.end()) {
    // Entries of destroyed heroes are swept out only when a new one is added, which keeps the list
    // from growing. Erasing invalidates last, so it is set again from insert.
    std::erase_if(lastHits_, [](const LastHit& h) { return !h.hero.get(); });
    // A time this far in the past lets the first contact hurt at once.
    last = lastHits_.insert(lastHits_.end(), LastHit{hero, -1e30f});
  }
  // Since the entry belongs to the hero and not to a ray, standing in two rays of this mob does
  // not double the damage.
  if (now - last->time <= values_.tickTime) return;
  last->time = now;
  hero->Damage(values_.damage, -1, &gameObject(), engine::Vector3(0), false, false, nullptr);
}

void MobSkillDeathRay::Release(engine::Ref<engine::LineRenderer> beam) {
  std::erase_if(beams_, [&beam](const engine::Ref<engine::LineRenderer>& b) { return !b.get() || b.get() == beam.get(); });
  engine::LineRenderer* line = beam.get();
  if (!line) return;
  // The points are cleared before the object goes back, so a pooled line keeps nothing of the old
  // ray.
  line->set_positionCount(0);
  core::PoolsManager::Despawn(&line->gameObject());
}

void MobSkillDeathRay::OnDespawned() {
  // The stopped routines will not reach their own Release, so their lines are given back below.
  StopAllCoroutines();
  // Release erases from beams_, so the loop has to walk a list of its own.
  const std::vector<engine::Ref<engine::LineRenderer>> beams = std::move(beams_);
  beams_.clear();
  for (const auto& beam : beams) Release(beam);
  lastHits_.clear();
}

}  // namespace mobskills
