/*
 * Throws a poison bottle after some of the hero's main casts. OnMainSkillCastEnd checks cooldown
 * and chance, TryThrow finds the target and sends the packed points, and AlchemistThrowBottle
 * unpacks them on the receiving client and starts ThrowAfterDelay, which takes a bottle from the
 * pool and runs it. Damage, prefabs and timings are not sent: the receiver works them out from its
 * own config, the perk level and the skin.
 */
#include "src/perks/HeroPerkAlchemistPoison.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/perks/AlchemistPoisonBottle.h"
#include "src/player/health/MobHealth.h"
#include "src/run/PlayersCombatState.h"
#include "src/skills/core/SkillController.h"

namespace perks {

namespace {
// Both heights are fixed on the receiving side, which is why only x and z travel in the call.
constexpr float kBottleHeight = 1.0f;
constexpr float kGroundHeight = 0.25f;

// At 50 steps per unit, 12.5 travels as 625 and comes back as 12.5; a signed 16-bit value reaches
// about 655 units either way.
std::int32_t Pack(float value) { return net::PhotonNetworkManager::ConvertFloatToShort(value); }
float Unpack(std::int32_t value) { return net::PhotonNetworkManager::ConvertShortToFloat(static_cast<std::int16_t>(value)); }
}  // namespace

void HeroPerkAlchemistPoison::BindMethods(engine::MethodTable& t) {
  t.Rpc("AlchemistThrowBottle", &HeroPerkAlchemistPoison::AlchemistThrowBottle, engine::Sender::Owner());
  t.Method("OnDespawned", &HeroPerkAlchemistPoison::OnDespawned);
}

// Destroying the component leads to the base class's OnDestroy, which unhooks the cast callback.
void HeroPerkAlchemistPoison::OnDespawned() { engine::Destroy(*this); }

void HeroPerkAlchemistPoison::OnMainSkillCastEnd() {
  if (!hero_.IsDecider()) return;
  // A human's Alchemist throws only in a fight; a bot's whenever it has a mob to throw at.
  if (!IsBotPerk() && !run::PlayersCombatState::IsLocalPlayerInCombat()) return;
  // A roll above chance ends the attempt, so 0.3 lets about three casts in ten through. Only a
  // throw that was sent updates lastCastTime_, so a failed roll or a missing target does not start
  // the cooldown.
  if (engine::Time::time() <= lastCastTime_ + config_->cd || engine::Random::value() > config_->chance) return;
  TryThrow();
}

bool HeroPerkAlchemistPoison::TryThrow() {
  const engine::Vector3 from = transform().position();
  const engine::GameObject* target = nullptr;
  if (IsBotPerk()) {
    target = hero_.bot() ? hero_.bot()->GetTarget() : nullptr;
  } else if (const player::MobHealth* mob = mobs::RoomMobsManager::Get().GetNearestMob(from, nullptr)) {
    target = &mob->gameObject();
  }
  if (!target) return false;
  const engine::Vector3 to = target->transform().position();
  const engine::Vector3 d = to - from;
  const float maxDistance = config_->bottleThrowMaxDistance;
  // Compares squared lengths, which saves a square root: an offset of (3, 0, 4) gives 25, which a
  // maximum of 5 still allows.
  if (d.x * d.x + d.y * d.y + d.z * d.z > maxDistance * maxDistance) return false;
  realtime::NetworkView* view = hero_.view();
  if (!view) return false;
  view->RPC<&HeroPerkAlchemistPoison::AlchemistThrowBottle>(realtime::RpcTarget::All, Pack(from.x), Pack(from.z), Pack(to.x),
                                                            Pack(to.z));
  lastCastTime_ = engine::Time::time();
  return true;
}

void HeroPerkAlchemistPoison::AlchemistThrowBottle(std::int32_t xStart, std::int32_t zStart, std::int32_t xEnd,
                                                   std::int32_t zEnd) {
  if (!config_) return;
  if (IsBotPerk() && !hero_.IsDecider()) return;
  // Worked out before the delay, so a perk level gained during the wait does not change this
  // throw.
  const int damage = config_->GetFullDamage(hero_.PerkLevel(1));
  StartCoroutine(ThrowAfterDelay(engine::Vector3(Unpack(xStart), kBottleHeight, Unpack(zStart)),
                                 engine::Vector3(Unpack(xEnd), kGroundHeight, Unpack(zEnd)), damage));
}

engine::Routine HeroPerkAlchemistPoison::ThrowAfterDelay(engine::Vector3 start, engine::Vector3 end, int damage) {
  co_await engine::WaitForSeconds{kThrowDelay};
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt("AlchemistBottleThrow", transform().position());
  std::string skin;
  if (IsBotPerk()) {
    if (const bots::Bot* bot = hero_.bot()) skin = bot->GetPhotonProperty<std::string>(bots::BotPhotonProperty::skinName);
  } else if (const realtime::NetworkView* view = hero_.view()) {
    skin = net::PhotonPlayerExtensions::Get<std::string>(realtime::RealtimeClient::Get().FindPlayer(view->ownerActorNr()),
                                                         net::PlayerProperty::skinName);
  }
  const std::string& bottleName = config_->GetBombPrefab(skin);
  // The position is the one sent with the call, while the rotation is the hero's own after the
  // delay.
  engine::GameObject* go = bottleName.empty() ? nullptr : core::PoolsManager::Inst(bottleName, start, transform().rotation());
  auto* bottle = go ? go->GetComponent<AlchemistPoisonBottle>() : nullptr;
  if (!bottle) {
    // A pooled object without the bottle component goes back to the pool instead of staying in the
    // scene.
    if (go) core::PoolsManager::Despawn(go);
    co_return;
  }
  AlchemistPoisonBottle::Throw thrown;
  thrown.startPoint = start;
  thrown.endPoint = end;
  thrown.damage = damage;
  thrown.tickTime = config_->voidZoneDamageTickTime;
  thrown.voidZoneDuration = config_->voidZoneDuration;
  thrown.voidZone = config_->GetVoidZonePrefab(skin);
  thrown.explosionFx = config_->explosionFx;
  bottle->Run(thrown, hero_.view());
}

}  // namespace perks
