/*
 * Keeps a hero's orbiting shields and elemental balls alike on every client. The deciding client
 * sends each change as an RPC to all, itself included, and the handlers change the rings, counts
 * and levels. A client that does not decide asks for the state after joining, and UpdateOrbs adds
 * whatever it lacks, taking improvement levels from stored player or bot properties. Touches
 * reported by the balls take the same route from decider to all, and the shield ring's heading is
 * sent out at intervals.
 */
#include "src/effects/orbitals/OrbitalsController.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/core/data/GameEffects.h"
#include "src/core/data/ImproveOrbEffect.h"
#include "src/core/pools/PoolsManager.h"
#include "src/effects/orbitals/DamageOnTrigger.h"
#include "src/effects/orbitals/EffectOnTrigger.h"
#include "src/effects/orbitals/OrbitalObject.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/skills/projectiles/ProjectileHitArgs.h"

namespace effects {

namespace {

// A missing effect is logged here once and kept as null; the handlers that apply it then do
// nothing.
const GameEffect* NamedEffect(const std::string& name) {
  const GameEffect* effect = GameEffects::Get().Find(name);
  if (!effect) engine::Log::Error("OrbitalsController: no game effect named " + name);
  return effect;
}

// The cast also gives null for an effect of another kind. Coef reads a null improvement as zero.
const ImproveOrbEffect* NamedImprovement(const std::string& name) {
  const auto* effect = dynamic_cast<const ImproveOrbEffect*>(NamedEffect(name));
  if (!effect) engine::Log::Error("OrbitalsController: " + name + " is no orb improvement");
  return effect;
}

// Must pair each improvement with its own property, as StoreLevel writes and StoredLevel reads
// through the same mapping. Anything but size and damage counts as radius.
bots::BotPhotonProperty BotProperty(OrbitObjectImprovement improvement) {
  if (improvement == OrbitObjectImprovement::size) return bots::BotPhotonProperty::orbSize;
  if (improvement == OrbitObjectImprovement::damage) return bots::BotPhotonProperty::orbDamage;
  return bots::BotPhotonProperty::orbRadius;
}

net::PlayerProperty HeroProperty(OrbitObjectImprovement improvement) {
  if (improvement == OrbitObjectImprovement::size) return net::PlayerProperty::orbSize;
  if (improvement == OrbitObjectImprovement::damage) return net::PlayerProperty::orbDamage;
  return net::PlayerProperty::orbRadius;
}

// Types arrive as plain numbers in an RPC, so this rejects the shield's 0 as well as numbers
// outside the enum.
bool IsBall(OrbitObjectType type) {
  return type == OrbitObjectType::fireball || type == OrbitObjectType::frostball || type == OrbitObjectType::lightningball;
}

}  // namespace

void OrbitalsController::BindMethods(engine::MethodTable& t) {
  // The hero's owner decides its orbitals; a bot hero is a room object, so that is the master.
  t.Rpc("AddRotatingFireBallRPC", &OrbitalsController::AddRotatingFireBallRPC, engine::Sender::Owner());
  t.Rpc("AddRotatingShieldRPC", &OrbitalsController::AddRotatingShieldRPC, engine::Sender::Owner());
  t.Rpc("ImproveOrbsRPC", &OrbitalsController::ImproveOrbsRPC, engine::Sender::Owner());
  // Any other client asks; only the decider answers, with what every client may see anyway.
  t.Rpc("AskForOrbs", &OrbitalsController::AskForOrbs, engine::Sender::Anyone());
  t.Rpc("UpdateOrbs", &OrbitalsController::UpdateOrbs, engine::Sender::Owner());
  t.Rpc("SyncShieldRotation", &OrbitalsController::SyncShieldRotation, engine::Sender::Owner());
  t.Rpc("ApplyFrostballEffectRPC", &OrbitalsController::ApplyFrostballEffectRPC, engine::Sender::Owner());
  t.Rpc("ApplyLightningballEffectRPC", &OrbitalsController::ApplyLightningballEffectRPC, engine::Sender::Owner());
  t.Method("OnDespawned", &OrbitalsController::OnDespawned);
}

// Both rings must be set before Awake, which skips a missing ring and is the only place that gives
// them their speed and the shield ring its radius.
void OrbitalsController::SetOrbits(OrbitalObject& shieldOrbit, OrbitalObject& fireballOrbit) {
  shieldOrbit_ = engine::Ref<OrbitalObject>(&shieldOrbit);
  fireballOrbit_ = engine::Ref<OrbitalObject>(&fireballOrbit);
}

// Resolves the authored effect names once, so later hits and improvements use plain pointers.
void OrbitalsController::Awake() {
  playerParams_ = engine::Ref<player::PlayerParams>(GetComponent<player::PlayerParams>());
  frostballEffect_ = NamedEffect(authored_.frostballEffect);
  lightningballEffect_ = NamedEffect(authored_.lightningballEffect);
  improveDamageEffect_ = NamedImprovement(authored_.improveDamageEffect);
  improveRadiusEffect_ = NamedImprovement(authored_.improveRadiusEffect);
  improveSizeEffect_ = NamedImprovement(authored_.improveSizeEffect);
  if (OrbitalObject* orbit = shieldOrbit_.get()) {
    orbit->speed = authored_.shieldSpeed;
    orbit->radius = authored_.shieldRadius;
  }
  if (OrbitalObject* orbit = fireballOrbit_.get()) {
    orbit->speed = authored_.fireballSpeed;
    orbit->radius = authored_.fireballRadius;
  }
}

void OrbitalsController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // The bot registers itself later in this creation, so its component tells.
  hero_.Cache(gameObject(), GetComponent<bots::Bot>() != nullptr);
  ResetAll();
  // Stops a loop left from an earlier creation of this object, so that only one sends headings.
  StopCoroutine(syncRotation_);
  // The first heading goes out after about one second during which this client decides and the
  // hero has a shield; other time is not counted.
  syncCd_ = 1;
  // Runs everywhere: a bot's heading follows whichever client is the master now.
  syncRotation_ = StartCoroutine(SyncRotation());
  if (!hero_.IsDecider()) StartCoroutine(AskLater());
}

// Gives the orbiting objects back before the hero itself is put away. Counts and levels keep their
// values until ResetAll runs at the next creation.
void OrbitalsController::OnDespawned() {
  if (OrbitalObject* orbit = shieldOrbit_.get()) orbit->Clear();
  if (OrbitalObject* orbit = fireballOrbit_.get()) orbit->Clear();
  StopCoroutine(syncRotation_);
  syncRotation_ = {};
}

// Clears this client's counts and levels together with the objects they describe, since UpdateOrbs
// works from the difference. Stored properties are not touched.
void OrbitalsController::ResetAll() {
  fireballs_ = frostballs_ = lightningballs_ = shield_ = 0;
  orbSize_ = orbDamageImprovements_ = orbRadius_ = 0;
  if (OrbitalObject* orbit = shieldOrbit_.get()) orbit->Clear();
  if (OrbitalObject* orbit = fireballOrbit_.get()) {
    orbit->Clear();
    // Radius improvements change this value, so it returns to the authored one. The shield ring's
    // radius is never improved and needs no reset.
    orbit->radius = authored_.fireballRadius;
  }
}

void OrbitalsController::AddFireBall() { SendAddBall(OrbitObjectType::fireball); }
void OrbitalsController::AddFrostBall() { SendAddBall(OrbitObjectType::frostball); }
void OrbitalsController::AddLightningBall() { SendAddBall(OrbitObjectType::lightningball); }

// Adds nothing locally: the RPC goes to all clients including this one, and the handler makes the
// ball. Creating it here as well would give the decider two.
void OrbitalsController::SendAddBall(OrbitObjectType type) {
  if (!hero_.IsDecider()) return;
  if (auto* view = hero_.view()) {
    view->RPC<&OrbitalsController::AddRotatingFireBallRPC>(realtime::RpcTarget::All, 1, static_cast<std::int32_t>(type));
  }
}

void OrbitalsController::AddShield() {
  if (!hero_.IsDecider()) return;
  if (auto* view = hero_.view()) view->RPC<&OrbitalsController::AddRotatingShieldRPC>(realtime::RpcTarget::All, 1);
}

// Raises one level per call. On clients that do not decide, the call has no effect.
void OrbitalsController::ImproveOrbs(OrbitObjectImprovement improvement) {
  if (!hero_.IsDecider()) return;
  if (auto* view = hero_.view()) {
    view->RPC<&OrbitalsController::ImproveOrbsRPC>(realtime::RpcTarget::All, static_cast<std::int32_t>(improvement));
  }
}

// EffectOnTrigger may call this on any client whose ball touches the mob; the decider test reduces
// those reports to one RPC.
void OrbitalsController::ApplyFrosballEffect(std::int32_t targetViewId) {
  if (!hero_.IsDecider()) return;
  if (auto* view = hero_.view()) view->RPC<&OrbitalsController::ApplyFrostballEffectRPC>(realtime::RpcTarget::All, targetViewId);
}

void OrbitalsController::ApplyLightningballEffect(std::int32_t targetViewId) {
  if (!hero_.IsDecider()) return;
  if (auto* view = hero_.view()) view->RPC<&OrbitalsController::ApplyLightningballEffectRPC>(realtime::RpcTarget::All, targetViewId);
}

void OrbitalsController::AddRotatingFireBallRPC(std::int32_t count, std::int32_t type) {
  AddBalls(count, static_cast<OrbitObjectType>(type));
}

void OrbitalsController::AddRotatingShieldRPC(std::int32_t count) {
  AddShields(count);
}

// An unknown number falls through the switch in AddImprovement and changes nothing.
void OrbitalsController::ImproveOrbsRPC(std::int32_t improvement) {
  AddImprovement(static_cast<OrbitObjectImprovement>(improvement), 1);
}

// Makes the balls one at a time, and each receives only the setup its components ask for: burning
// balls get the hero's damage data, touching balls get this controller. Both the RPC and the
// catch-up in UpdateOrbs come through here, so neither needs its own setup.
void OrbitalsController::AddBalls(int count, OrbitObjectType type) {
  OrbitalObject* orbit = fireballOrbit_.get();
  if (!orbit || !IsBall(type)) return;
  const std::string& prefab = type == OrbitObjectType::fireball    ? authored_.fireballPrefab
                              : type == OrbitObjectType::frostball ? authored_.frostballPrefab
                                                                   : authored_.lightningballPrefab;
  const engine::Transform& at = orbit->transform();
  const realtime::NetworkView* view = hero_.view();
  for (int i = 0; i < count; ++i) {
    engine::GameObject* ball = core::PoolsManager::Inst(prefab, at.position(), at.rotation());
    if (!ball) {
      engine::Log::Error("OrbitalsController: no template " + prefab);
      // Balls made before the failure stay and are counted, so the counts still match the ring.
      return;
    }
    if (auto* burn = ball->GetComponent<DamageOnTrigger>()) {
      burn->Set(playerParams_.get(), view ? view->viewID() : 0, &gameObject(),
                authored_.fireBallDamageCoef * (1 + static_cast<float>(orbDamageImprovements_)));
    }
    if (auto* touch = ball->GetComponent<EffectOnTrigger>()) touch->Set(*this);
    // Joining the ring moves the balls already there as well, as the spacing depends on their
    // number.
    orbit->AddObject(*ball);
    if (orbSize_ > 0) ball->transform().set_localScale(engine::Vector3(Coef(improveSizeEffect_) * orbSize_ + 1.5f));
    // Counted only after the ball is on the ring; a ball that could not be made remains a
    // shortfall that a later UpdateOrbs tries to fill.
    if (type == OrbitObjectType::fireball) ++fireballs_;
    if (type == OrbitObjectType::frostball) ++frostballs_;
    if (type == OrbitObjectType::lightningball) ++lightningballs_;
  }
}

// Shields need no setup beyond their place on the ring, and improvements do not apply to them.
void OrbitalsController::AddShields(int count) {
  OrbitalObject* orbit = shieldOrbit_.get();
  if (!orbit) return;
  const engine::Transform& at = orbit->transform();
  for (int i = 0; i < count; ++i) {
    engine::GameObject* shield = core::PoolsManager::Inst(authored_.shieldPrefab, at.position(), at.rotation());
    if (!shield) {
      engine::Log::Error("OrbitalsController: no template " + authored_.shieldPrefab);
      return;
    }
    orbit->AddObject(*shield);
    ++shield_;
  }
}

// Without an improvement effect the coefficient is zero, so levels still rise and are stored but
// the radius stays at its authored value.
float OrbitalsController::Coef(const ImproveOrbEffect* effect) const { return effect ? effect->coef : 0.0f; }

// Raises a level by n, applies it to the balls already on the ring and stores it for clients that
// join later. It runs on every client that receives the improvement, and also during catch-up with
// n above one. Without a fireball ring, the level is neither raised nor stored.
void OrbitalsController::AddImprovement(OrbitObjectImprovement improvement, int n) {
  OrbitalObject* orbit = fireballOrbit_.get();
  if (!orbit) return;
  // The sum is made as an int, so it cannot wrap around a byte before it is capped at
  // maxImprovements.
  auto raise = [n](std::uint8_t& level) { level = static_cast<std::uint8_t>(std::min(level + n, int{maxImprovements})); };
  switch (improvement) {
    case OrbitObjectImprovement::size:
      raise(orbSize_);
      orbit->IncreaseSize(Coef(improveSizeEffect_) * orbSize_ + 1);
      StoreLevel(improvement, orbSize_);
      break;
    case OrbitObjectImprovement::radius:
      raise(orbRadius_);
      // Always worked out from the authored radius, so levels add up instead of compounding: a
      // base of 2 with coefficient 0.1 at level 3 gives 2.6.
      orbit->radius = authored_.fireballRadius + authored_.fireballRadius * Coef(improveRadiusEffect_) * orbRadius_;
      orbit->UpdateRadius();
      // Stores the level after the cap, so the property never receives more than maxImprovements.
      StoreLevel(improvement, orbRadius_);
      break;
    case OrbitObjectImprovement::damage:
      raise(orbDamageImprovements_);
      orbit->UpdateFireballDamage(2 * authored_.fireBallDamageCoef + Coef(improveDamageEffect_) * orbDamageImprovements_);
      StoreLevel(improvement, orbDamageImprovements_);
      break;
    default: break;
  }
}

// Every client raises levels, but for a human hero only the client that owns the view writes the
// player property. A bot has no player of its own, so its level goes to the bot's property.
void OrbitalsController::StoreLevel(OrbitObjectImprovement improvement, std::uint8_t level) {
  if (hero_.isBot()) {
    if (bots::Bot* bot = hero_.bot()) bot->SetPhotonProperty(BotProperty(improvement), level);
    return;
  }
  const realtime::NetworkView* view = hero_.view();
  const realtime::RoomPlayer* local = realtime::RealtimeClient::Get().localPlayer();
  if (view && view->isMine() && local) net::PhotonPlayerExtensions::Set<std::uint8_t>(*local, HeroProperty(improvement), level);
}

// Counterpart of StoreLevel: a bot's level comes from its component, or zero without one, and a
// human's from the player who owns the view, whichever client is asking.
int OrbitalsController::StoredLevel(OrbitObjectImprovement improvement) const {
  if (hero_.isBot()) {
    const bots::Bot* bot = hero_.bot();
    return bot ? bot->GetPhotonProperty<std::uint8_t>(BotProperty(improvement)) : 0;
  }
  const realtime::NetworkView* view = hero_.view();
  const realtime::RoomPlayer* owner = view ? realtime::RealtimeClient::Get().FindPlayer(view->ownerActorNr()) : nullptr;
  return net::PhotonPlayerExtensions::Get<std::uint8_t>(owner, HeroProperty(improvement));
}

engine::Routine OrbitalsController::AskLater() {
  co_await engine::WaitForSeconds{kAskDelay};
  // The view is looked up after the wait, and without one no question is sent. The asker is left
  // out because it has no answer to give.
  if (auto* view = hero_.view()) view->RPC<&OrbitalsController::AskForOrbs>(realtime::RpcTarget::Others);
}

// Every other client receives the question, and those that do not decide stay silent. The answer
// goes to all, which does no harm to clients already up to date, because UpdateOrbs adds only what
// is missing.
void OrbitalsController::AskForOrbs() {
  if (!hero_.IsDecider()) return;
  auto* view = hero_.view();
  if (!view) return;
  // Counts travel as bytes, so a larger one is sent as 255 instead of wrapping; 300 would
  // otherwise arrive as 44.
  auto byte = [](int count) { return static_cast<std::uint8_t>(std::clamp(count, 0, 255)); };
  // The shield count comes before the lightning balls. All four are bytes, so swapping two here or
  // in UpdateOrbs would still compile but create the wrong objects.
  view->RPC<&OrbitalsController::UpdateOrbs>(realtime::RpcTarget::All, byte(fireballs_), byte(frostballs_), byte(shield_),
                                             byte(lightningballs_));
}

// Tops this client up to the decider's state and never removes anything: with one fireball here
// and three reported, it adds two. A repeated or late answer therefore changes nothing.
void OrbitalsController::UpdateOrbs(std::uint8_t fireballs, std::uint8_t frostballs, std::uint8_t shield,
                                    std::uint8_t lightningballs) {
  // Levels are caught up before any ball is made, because AddBalls reads them while setting up new
  // balls. A stored level of 3 against 1 here raises by 2.
  const int radius = StoredLevel(OrbitObjectImprovement::radius);
  if (radius > orbRadius_) AddImprovement(OrbitObjectImprovement::radius, radius - orbRadius_);
  const int damage = StoredLevel(OrbitObjectImprovement::damage);
  if (damage > orbDamageImprovements_) AddImprovement(OrbitObjectImprovement::damage, damage - orbDamageImprovements_);
  const int size = StoredLevel(OrbitObjectImprovement::size);
  if (size > orbSize_) AddImprovement(OrbitObjectImprovement::size, size - orbSize_);
  if (fireballs_ < fireballs) AddBalls(fireballs - fireballs_, OrbitObjectType::fireball);
  if (frostballs_ < frostballs) AddBalls(frostballs - frostballs_, OrbitObjectType::frostball);
  if (lightningballs_ < lightningballs) AddBalls(lightningballs - lightningballs_, OrbitObjectType::lightningball);
  if (shield_ < shield) AddShields(shield - shield_);
}

// Runs until it is stopped and tests for the decider every frame, so a client that becomes master
// takes over a bot's heading without being told.
engine::Routine OrbitalsController::SyncRotation() {
  for (;;) {
    if (shield_ > 0 && hero_.IsDecider()) {
      if (syncCd_ <= 0) {
        // Reset before the ring and view are checked, so when either is missing the next attempt
        // waits a full interval.
        syncCd_ = kSyncInterval;
        const OrbitalObject* orbit = shieldOrbit_.get();
        auto* view = hero_.view();
        if (orbit && view) {
          // The remainder keeps the sign of the angle, so negative ones are shifted up: 725
          // becomes 5, and -30 becomes 330.
          float heading = std::fmod(orbit->transform().eulerAngles().y, 360.0f);
          if (heading < 0) heading += 360.0f;
          view->RPC<&OrbitalsController::SyncShieldRotation>(realtime::RpcTarget::Others, heading);
        }
      }
      // Counts down only while this client decides and has a shield, so the wait pauses otherwise.
      syncCd_ -= engine::Time::deltaTime();
    }
    co_await engine::NextFrame{};
  }
}

void OrbitalsController::SyncShieldRotation(float heading) {
  // Sets the ring's angle rather than its transform, which LateUpdate overwrites from curAngle
  // each frame; the ring then goes on turning from the received heading.
  if (OrbitalObject* orbit = shieldOrbit_.get()) orbit->curAngle = heading;
}

// Runs on every client, each looking the mob up by id since it may already be gone there. The hero
// is passed as both source and owner.
void OrbitalsController::ApplyFrostballEffectRPC(std::int32_t targetViewId) {
  if (!frostballEffect_) return;
  const realtime::NetworkView* target = realtime::RealtimeClient::Get().FindView(targetViewId);
  if (!target || !target->GetComponent<player::MobHealth>()) return;  // orbs strike mobs only
  frostballEffect_->Apply(target->gameObject(), &gameObject(), &gameObject(), {});
}

// Follows the frost handler but also passes the damage, worked out on each client from its own
// copy of the hero's parameters; without them nothing is applied.
void OrbitalsController::ApplyLightningballEffectRPC(std::int32_t targetViewId) {
  if (!lightningballEffect_) return;
  const realtime::NetworkView* target = realtime::RealtimeClient::Get().FindView(targetViewId);
  const player::PlayerParams* params = playerParams_.get();
  if (!target || !target->GetComponent<player::MobHealth>() || !params) return;  // orbs strike mobs only
  // With a base of 0.5, an improvement coefficient of 0.2 and level 3, coef is 0.5 + 0.5 * 0.2 * 3
  // = 0.8. A skill power of 121 then gives 96.8, cut to 96.
  const float coef = authored_.lightningBallDamageCoef +
                     authored_.lightningBallDamageCoef * Coef(improveDamageEffect_) * orbDamageImprovements_;
  const int damage = static_cast<int>(coef * params->skillPower.GetValue());
  lightningballEffect_->Apply(target->gameObject(), &gameObject(), &gameObject(), skills::ProjectileHitArgs{false, damage, 0});
}

}  // namespace effects
