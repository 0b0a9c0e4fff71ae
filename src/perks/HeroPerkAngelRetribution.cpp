/*
 * Gives the hero a timed state, rolled on its hits, with a shield, a larger body and its own
 * explosion damage. OnMobDamage filters the hits and sends ActivateRetribution to all clients,
 * where ShieldRoutine times the state and ends it. isRetributionActive_ blocks new rolls
 * meanwhile, and retributionStopTime_ starts the cooldown. Release undoes the registrations made
 * in Start.
 */
#include "src/perks/HeroPerkAngelRetribution.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "src/core/pools/PoolsManager.h"
#include "src/perks/HeroGrowth.h"
#include "src/player/health/HealthEvents.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/PlayerVisibilityController.h"

namespace perks {

namespace {
constexpr float kShieldStartHeight = 1.7f;
constexpr float kShieldTopHeight = 3.0f;
// From 1.7 to 3.0 at this speed the shield rises for about 0.65 seconds.
constexpr float kRiseSpeed = 2.0f;
}  // namespace

void HeroPerkAngelRetribution::BindMethods(engine::MethodTable& t) {
  t.Rpc("ActivateRetribution", &HeroPerkAngelRetribution::ActivateRetribution, engine::Sender::Owner());
  t.Method("OnDespawned", &HeroPerkAngelRetribution::OnDespawned);
}

void HeroPerkAngelRetribution::Start() {
  if (!CacheHero()) return;
  // Every client applies the blasts of this Angel's projectiles, with this Angel's damage.
  if (const effects::RetributionExplosionEffect* asset = config_->RetributionEffect()) explosion_.emplace(*asset);
  // A player's hits matter only on the deciding client. For a bot every client subscribes, since
  // the deciding one can change, and OnMobDamage tests it on each hit.
  if (!IsBotPerk() && !hero_.IsDecider()) return;
  if (player::PlayerHealth* health = GetComponent<player::PlayerHealth>()) health->SetAngelRetributionPerk(this);
  if (IsBotPerk()) {
    subs_.Add<player::OnMobBotDamageEvent>(this, &HeroPerkAngelRetribution::OnMobDamage);
  } else {
    subs_.Add<player::OnMobDamageEvent>(this, &HeroPerkAngelRetribution::OnMobDamage);
  }
}

void HeroPerkAngelRetribution::OnDestroy() { Release(); }

const std::string& HeroPerkAngelRetribution::GetProjectilePrefab() const {
  // A static string, because the method returns a reference that must outlive the call.
  static const std::string kNone;
  return config_ ? config_->projectilePrefab : kNone;
}

const effects::GameEffect* HeroPerkAngelRetribution::GetRetributionEffect() const {
  return explosion_ ? &*explosion_ : nullptr;
}

void HeroPerkAngelRetribution::OnDespawned() {
  Release();
  engine::Destroy(*this);
}

// Called from OnDespawned and again from OnDestroy, so everything here has to bear repeating. The
// subscriptions and the health both refer to this component and must let go before it is gone.
void HeroPerkAngelRetribution::Release() {
  subs_.Clear();
  if (player::PlayerHealth* health = GetComponent<player::PlayerHealth>()) health->RemoveAngelRetributionPerk(this);
}

void HeroPerkAngelRetribution::OnMobDamage(const player::MobDamageEventArgs& args) {
  if (IsBotPerk() && (!hero_.IsDecider() || args.damager != &gameObject())) return;
  const float now = engine::Time::time();
  // With hits at 10.0, 10.2 and 10.3 the second is dropped and the third counts, because a dropped
  // hit does not move delayTime_.
  if (isRetributionActive_ || now <= delayTime_ + kHitGap) return;
  // Set before the cooldown and the chance are tested, so a failed roll uses up the gap too.
  delayTime_ = now;
  if (now <= retributionStopTime_ + config_->cd || engine::Random::value() > config_->chance) return;
  if (realtime::NetworkView* view = hero_.view()) {
    view->RPC<&HeroPerkAngelRetribution::ActivateRetribution>(realtime::RpcTarget::All);
  }
}

void HeroPerkAngelRetribution::ActivateRetribution() {
  if (!config_) return;
  // Set when the call arrives, not when it is sent.
  isRetributionActive_ = true;
  damage_ = config_->GetFullDamage(hero_.PerkLevel(1));
  if (explosion_) explosion_->damage = damage_;
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt("angelRetribution", transform().position());
  StartCoroutine(ShieldRoutine());
  const auto* visibility = GetComponent<run::PlayerVisibilityController>();
  // The growth gets the same duration as the shield but runs as its own routine.
  StartCoroutine(HeroGrowth::Run(transform(), config_->scaleCoef, config_->duration,
                                 engine::Ref<engine::GameObject>(visibility ? visibility->playerModel() : nullptr),
                                 config_->yOffset));
}

engine::Routine HeroPerkAngelRetribution::ShieldRoutine() {
  engine::Ref<engine::GameObject> shield;
  if (!config_->shieldFx.empty()) {
    shield = core::PoolsManager::Inst(config_->shieldFx, transform().position(), transform().rotation());
  }
  // The countdown runs even without a shield effect, since the end of this routine is what ends
  // the retribution.
  float timeLeft = config_->duration;
  float y = kShieldStartHeight;
  while (timeLeft > 0.0f) {
    timeLeft -= engine::Time::deltaTime();
    if (y < kShieldTopHeight) y += kRiseSpeed * engine::Time::deltaTime();
    const engine::Vector3 at = transform().position();
    if (shield) shield->transform().set_position(engine::Vector3(at.x, y, at.z));
    co_await engine::NextFrame{};
  }
  if (shield) core::PoolsManager::Despawn(shield.get());
  // The cooldown counts from the end: with a duration of 4 and a cd of 6, the next roll comes more
  // than 10 seconds after the activation.
  retributionStopTime_ = engine::Time::time();
  isRetributionActive_ = false;
}

}  // namespace perks
