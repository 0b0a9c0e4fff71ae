// The mob's strikes and the effects it gives heroes: sent once, played on every client; Health
// decides whose client applies a hit.
#include <algorithm>
#include <any>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/GameEffect.h"
#include "src/mobs/MobController.h"
#include "src/player/health/Health.h"
#include "src/player/health/MobHealth.h"

namespace mobs {

namespace {
// Gives 0 for a null object or one without a network view. ObjectOf turns 0 back into null without
// a lookup, so "nobody" can travel as an ordinary id.
std::int32_t ViewIdOf(const engine::GameObject* go) {
  const auto* view = go ? go->GetComponent<realtime::NetworkView>() : nullptr;
  return view ? view->viewID() : 0;
}

engine::GameObject* ObjectOf(std::int32_t viewId) {
  realtime::NetworkView* view = viewId != 0 ? realtime::RealtimeClient::Get().FindView(viewId) : nullptr;
  return view ? &view->gameObject() : nullptr;
}

// The shapes of effect data that travel: a critical flag or an amount.
std::any Unboxed(const engine::Value& data) {
  if (const bool* flag = data.as<bool>()) return *flag;
  if (const std::int32_t* amount = data.as<std::int32_t>()) return *amount;
  // Data of any other type, or none, arrives at the effect as an empty std::any.
  return {};
}
}  // namespace

engine::Vector3 MobController::StrikeForce() const {
  // Push along the mob's facing with some lift: a mob facing (0, 0, 1) gives (0, 2000, 5000).
  return transform().forward() * 5000.0f + engine::Vector3(0, 1, 0) * 2000.0f;
}

void MobController::Attack(player::Health& target, int damage) {
  auto* view = GetComponent<realtime::NetworkView>();
  const auto* targetView = target.GetComponent<realtime::NetworkView>();
  if (!view || !targetView) return;
  // Objects cannot be sent, so target and attacker travel as view ids and each receiver looks them
  // up again.
  view->RPC<&MobController::AttackRPC>(realtime::RpcTarget::All, std::int32_t{damage}, targetView->viewID(), view->viewID());
}

void MobController::AttackRPC(std::int32_t damage, std::int32_t targetViewId, std::int32_t damagerViewId) {
  const player::MobHealth* own = mobHealth_.get();
  // Checked on each receiver, because the mob may have died there after the strike was sent; a
  // dead mob's late hit does nothing.
  if (!own || own->isDead()) return;
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  realtime::NetworkView* target = client.FindView(targetViewId);
  player::Health* health = target ? target->GetComponent<player::Health>() : nullptr;
  if (!health) {
    engine::Log::Warning("MobController: \"AttackRPC\" at unknown view " + std::to_string(targetViewId));
    return;
  }
  realtime::NetworkView* damager = client.FindView(damagerViewId);
  PlaySoundRPC(soundMobHit_);
  // If the attacker's view cannot be found, this mob itself is named as the source of the damage.
  health->Damage(damage, -1, damager ? &damager->gameObject() : &gameObject(), StrikeForce(), false, false, nullptr);
}

void MobController::MeeleStrikeSlash(float radius, std::int32_t layerMask, int damage) {
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&MobController::MeeleStrikeSlashRPC>(realtime::RpcTarget::All, radius, layerMask, std::int32_t{damage});
  }
}

// Every client runs its own overlap test around its own copy of the mob, so the targets found can
// differ between clients. The call carries only radius, layers and damage, not a list of victims.
void MobController::MeeleStrikeSlashRPC(float radius, std::int32_t layerMask, std::int32_t damage) {
  const player::MobHealth* own = mobHealth_.get();
  if (!own || own->isDead()) return;
  // NaN compares false with everything, so "radius < 0" alone would let it through to the physics
  // query; isfinite also stops infinity.
  if (!std::isfinite(radius) || radius < 0) {
    engine::Log::Error("MobController: \"MeeleStrikeSlashRPC\" with a bad radius dropped");
    return;
  }
  const engine::Vector3 force = StrikeForce();
  for (engine::Collider* collider :
       engine::Physics::OverlapSphere(transform().position(), radius, static_cast<std::uint32_t>(layerMask))) {
    player::Health* health = player::Health::GetHealth(&collider->gameObject());
    // The mob's own death is tested again for each collider, so the rest of the strike deals no
    // damage if the mob dies partway through the loop.
    if (!health || health->isDead() || own->isDead()) continue;
    health->Damage(damage, -1, &gameObject(), force, false, false, nullptr);
    const auto* view = health->GetComponent<realtime::NetworkView>();
    // Called directly, not sent: the hit sound is started only on the client that owns the health
    // that was struck.
    if (view && view->isMine()) PlaySoundRPC(soundMobHit_);
  }
}

void MobController::ApplyEffect(const effects::GameEffect& effect, engine::GameObject& affected, engine::GameObject* affecting,
                                const engine::Value& data, const std::string& soundName) {
  // The search compares addresses, so the effect must be the very object held in
  // effectsToPlayers_; an equal copy is not found. Its index is what travels, which means the list
  // must have the same order on every client.
  const auto it = std::find(effectsToPlayers_.begin(), effectsToPlayers_.end(), &effect);
  if (it == effectsToPlayers_.end()) {
    engine::Log::Error(effect.name + " is not on gameEffectsMap");
    return;
  }
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) return;
  view->RPC<&MobController::ApplyEffectRPC>(realtime::RpcTarget::All, static_cast<std::int32_t>(it - effectsToPlayers_.begin()),
                                            ViewIdOf(&affected), ViewIdOf(affecting), view->viewID(), data, soundName);
}

void MobController::ApplyEffectRPC(std::int32_t effectIndex, std::int32_t affectedViewId, std::int32_t affectingViewId,
                                   std::int32_t ownerViewId, const engine::Value& data, const std::string& soundName) {
  // The index comes from another client, whose list may differ from this one, so it is checked
  // before the list is read.
  if (effectIndex < 0 || static_cast<std::size_t>(effectIndex) >= effectsToPlayers_.size()) {
    engine::Log::Error("MobController: \"ApplyEffectRPC\" with effect " + std::to_string(effectIndex) + " of " +
                       std::to_string(effectsToPlayers_.size()) + " on " + gameObject().name() + " dropped");
    return;
  }
  // Played at the mob before the affected object is looked up, so it is heard even when that
  // object is unknown here.
  if (!soundName.empty() && engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt(soundName, transform().position());
  engine::GameObject* affected = ObjectOf(affectedViewId);
  if (!affected) {
    engine::Log::Warning("MobController: \"ApplyEffectRPC\" at unknown view " + std::to_string(affectedViewId));
    return;
  }
  // Only the affected object is required. The affecting and owner objects may be null when their
  // ids are 0 or unknown on this client.
  effectsToPlayers_[static_cast<std::size_t>(effectIndex)]->Apply(*affected, ObjectOf(affectingViewId), ObjectOf(ownerViewId),
                                                                  Unboxed(data));
}

}  // namespace mobs
