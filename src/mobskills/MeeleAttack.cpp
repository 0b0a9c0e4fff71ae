/*
 * Deals contact damage around a mob. Update offers the client's own hero, and on the master also
 * each living bot, to TryDamage, which checks distance and the per-hero cooldown before Damage
 * records the time and applies the hit. Nothing happens until OnPhotonInstantiate turns the attack
 * on, and the death listener set in Awake turns it off again.
 */
#include "src/mobskills/MeeleAttack.h"

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioManager.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/bots/BotsController.h"
#include "src/core/data/BossConfig.h"
#include "src/mobs/MobController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/mobskills/BossSpawner.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameManager.h"

namespace mobskills {

void MeeleAttack::Awake() {
  // Squared once here, so a radius set after Awake would not change the reach.
  radiusSqr_ = values_.radius * values_.radius;
  animator_ = player::PlayerAnimator::GetPlayerAnimator(&gameObject());
  params_ = GetComponent<player::PlayerParams>();
  health_ = GetComponent<player::MobHealth>();
  controller_ = GetComponent<mobs::MobController>();
  if (player::MobHealth* health = health_.get()) {
    // The listener captures this, so OnDestroy has to remove it before the component goes away.
    deathHook_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) { isActive_ = false; });
  }
}

void MeeleAttack::OnDestroy() {
  if (player::MobHealth* health = health_.get(); health && deathHook_ != 0) health->onDie.Unsubscribe(deathHook_);
  deathHook_ = 0;
}

void MeeleAttack::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // Hit times from before are dropped, so each hero can be struck at once after a network
  // creation.
  damagedTargets_.clear();
  isActive_ = true;
  const mobs::MobController* controller = controller_.get();
  if (!controller || !controller->IsBoss()) return;
  // Without a configuration under this object's name, the boss keeps its authored damage.
  if (const core::BossConfig* config = BossSpawner::GetBossConfig(gameObject().name())) values_.damage = config->GetMeeleDamage();
}

bool MeeleAttack::CanDamage(const engine::GameObject& hero) const {
  const auto last = damagedTargets_.find(&hero);
  if (last == damagedTargets_.end()) return true;
  const player::PlayerParams* params = params_.get();
  const float coef = params ? params->cdCoef() : 1.0f;
  // With cd 1 and a coefficient of 0.5, a hero struck at time 10 can be struck again once the time
  // is past 10.5.
  return last->second + values_.cd * coef < engine::Time::time();
}

void MeeleAttack::Update() {
  const player::MobHealth* health = health_.get();
  if (!isActive_ || (health && health->isDead())) return;
  const auto* director = engine::Singleton<run::GameManager>::Get();
  if (!director) return;
  if (engine::GameObject* hero = director->GetCurrentPlayer()) TryDamage(*hero);
  // Bots exist for every client, so without this check each client would strike them and they
  // would be hurt several times over.
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  for (bots::Bot* bot : bots::BotsController::GetAllBots()) {
    if (!bot) continue;
    auto* botHealth = bot->GetComponent<player::PlayerHealth>();
    if (botHealth && !botHealth->isDead()) TryDamage(bot->gameObject());
  }
}

void MeeleAttack::TryDamage(engine::GameObject& hero) {
  const engine::Vector3 d = hero.transform().position() - transform().position();
  // Squared distances avoid a square root: radius 2 is compared as 4. Height counts towards the
  // distance too.
  if (glm::dot(d, d) <= radiusSqr_ && CanDamage(hero)) Damage(hero);
}

int MeeleAttack::HitDamage() const {
  const mobs::MobController* controller = controller_.get();
  if (!controller || !controller->IsBoss()) return player::PlayerParams::GetMobDefaultDamage(values_.damage);
  const int damage = player::PlayerParams::GetBossDefaulDamage(values_.damage);
  const int players = controller->GetPlayersOnBoss();
  // With no players counted, the factor players - 1 below would be negative and reduce the damage.
  if (players < 1) return damage;
  // Each player beyond the first adds a share of the damage: 100 damage, a coefficient of 0.5 and
  // 3 players give 100 + 0.5 × 100 × 2 = 200. The added part is cut to a whole number.
  return damage + static_cast<int>(mobs::RoomMobsManager::Get().GetBossDamageCoef() * static_cast<float>(damage) *
                                   static_cast<float>(players - 1));
}

// Checks neither reach nor cooldown; a direct caller has to ask CanDamage first. The time is
// stored before the health lookup, so a target without PlayerHealth starts its cooldown as well.
void MeeleAttack::Damage(engine::GameObject& hero) {
  damagedTargets_[&hero] = engine::Time::time();
  if (player::PlayerHealth* health = player::PlayerHealth::GetPlayerHealth(&hero)) {
    health->Damage(HitDamage(), -1, &gameObject(), engine::Vector3(0), false, false, nullptr);
  }
  if (!values_.soundName.empty() && engine::AudioManager::Exists()) {
    engine::AudioManager::Get().PlayAt(values_.soundName, transform().position());
  }
  if (values_.playAnimation) {
    if (player::PlayerAnimator* animator = animator_.get()) animator->AttackAnim(1);
  }
}

}  // namespace mobskills
