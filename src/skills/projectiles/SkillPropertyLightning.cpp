/*
 * Keeps a list of pairs, a mob and its networked point, in step with the mobs near a flying shot.
 * Start hooks the shot's end event; Update then adds points for mobs newly in reach and drops
 * those for mobs gone or too far. The end event leads to End, which destroys the component, and
 * OnDestroy removes the points left. A client that doesn't decide the shot's hits skips both the
 * update and the removal.
 */
#include "src/skills/projectiles/SkillPropertyLightning.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/Transform.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/MobHealth.h"
#include "src/skills/projectiles/Projectile.h"

namespace skills {

void SkillPropertyLightning::Start() {
  projectile_ = GetComponent<Projectile>();
  Projectile* projectile = projectile_.get();
  if (!projectile) return;
  endListener_ = projectile->onProjectileDestroy.Subscribe([this](Projectile&) { End(); });
  isRun_ = projectile->isRunning();
  // A shot already over when Start runs may send no further end event, so the component ends
  // itself here.
  if (!isRun_) End();
}

bool SkillPropertyLightning::Owns() const {
  const Projectile* projectile = projectile_.get();
  return projectile && projectile->DecidesHits();
}

bool SkillPropertyLightning::HasPoint(const engine::GameObject& mob) const {
  // Compares mobs, not points, so a mob whose point could not be made still counts as served and
  // isn't tried again each frame.
  return std::any_of(damagingMobs_.begin(), damagingMobs_.end(), [&mob](const auto& entry) { return entry.first.get() == &mob; });
}

void SkillPropertyLightning::Update() {
  if (!isRun_ || !Owns()) return;
  const engine::Vector3 at = transform().position();
  mobs::RoomMobsManager::Get().FillMobHealths(mobs_);
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  for (player::MobHealth* mob : mobs_) {
    if (!mob || mob->isDead() || HasPoint(mob->gameObject())) continue;
    // Exactly 5 away is in reach here and in the erase test below; the two must agree, or a point
    // could be made and removed in the same frame.
    if (glm::length(mob->transform().position() - at) > distance_) continue;
    const auto* mobView = mob->GetComponent<realtime::NetworkView>();
    if (!mobView) continue;
    const Projectile* projectile = projectile_.get();
    engine::GameObject* point = client.Instantiate(lightningPointTemplateName_, mob->transform().position(), mob->transform().rotation(),
                                                   engine::ValueArray{ownerViewID_, std::int32_t{damage_}, mobView->viewID(),
                                                                      projectile ? projectile->ID() : -1});
    damagingMobs_.emplace_back(&mob->gameObject(), point ? point->GetComponent<realtime::NetworkView>() : nullptr);
  }
  // A mob exactly at the reach keeps its point; one gone or beyond loses it.
  std::erase_if(damagingMobs_, [&](auto& entry) {
    const engine::GameObject* mob = entry.first.get();
    if (mob && glm::length(mob->transform().position() - at) <= distance_) return false;
    if (realtime::NetworkView* point = entry.second.get()) client.Destroy(*point);
    return true;
  });
}

void SkillPropertyLightning::End() {
  if (Projectile* projectile = projectile_.get()) projectile->onProjectileDestroy.Unsubscribe(endListener_);
  // Zero tells OnDestroy that the listener is already gone.
  endListener_ = 0;
  isRun_ = false;
  engine::Destroy(*this);
}

void SkillPropertyLightning::OnDestroy() {
  // Destruction can come before the shot ends, with the listener still hooked.
  if (Projectile* projectile = projectile_.get(); projectile && endListener_) projectile->onProjectileDestroy.Unsubscribe(endListener_);
  if (Owns()) {
    realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
    for (auto& entry : damagingMobs_) {
      if (realtime::NetworkView* point = entry.second.get()) client.Destroy(*point);
    }
  }
  damagingMobs_.clear();
}

}  // namespace skills
