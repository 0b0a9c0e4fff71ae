/*
 * Runs an area around the hero that damages mobs at intervals and gives other players' heroes a
 * power bonus. The deciding client stores the area size as a property and sends it to all, then
 * repeatedly picks the mobs in range and sends their ids, and each client applies the damage
 * itself. Three routines started in Start share areaSize_: one shows the zone late if the size
 * call was missed, one blasts, one checks the local hero. LeaveZone is the common way out of the
 * bonus, from the check as well as from OnDestroy.
 */
#include "src/perks/HeroPerkAngelJustice.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/perks/JusticeZones.h"
#include "src/perks/PerkMobIds.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameManager.h"

namespace perks {

namespace {
// Update pins the effect to this world height, whatever the hero's own height is.
constexpr float kZoneHeight = 0.5f;
// The zone effect's model is this wide at scale 1.
constexpr float kZoneFxSize = 2.35f;
constexpr float kDamageFxTime = 2.0f;
// A hero crossing the edge can wait up to this long to gain or lose the bonus.
constexpr float kZoneCheckInterval = 1.0f;
}  // namespace

void HeroPerkAngelJustice::BindMethods(engine::MethodTable& t) {
  t.Rpc("SpawnZoneFx", &HeroPerkAngelJustice::SpawnZoneFx, engine::Sender::Owner());
  t.Rpc("DamageMobsJustice", &HeroPerkAngelJustice::DamageMobsJustice, engine::Sender::Owner());
  t.Method("OnDespawned", &HeroPerkAngelJustice::OnDespawned);
}

void HeroPerkAngelJustice::Start() {
  if (!CacheHero()) return;
  if (hero_.IsDecider()) {
    // The clamp comes before the narrowing casts below, because a negative size would wrap: -1
    // would be sent as 255.
    const int size = std::clamp(config_->GetTotalAreaSize(hero_.PerkLevel(2)), 0, HeroPerkConfigAngelJustice::kMaxAreaSize);
    if (bots::Bot* bot = hero_.bot(); IsBotPerk() && bot) {
      bot->SetPhotonProperty(bots::BotPhotonProperty::angelAreaSize, static_cast<std::uint8_t>(size));
    } else if (const realtime::RoomPlayer* local = realtime::RealtimeClient::Get().localPlayer(); !IsBotPerk() && local) {
      net::PhotonPlayerExtensions::Set<std::uint8_t>(*local, net::PlayerProperty::angelAreaSize, static_cast<std::uint8_t>(size));
    }
    // The property is already written here, so a client that misses this call can still read the
    // size. On the deciding client areaSize_ is set through this same call, by way of ShowZone.
    if (realtime::NetworkView* view = hero_.view()) {
      view->RPC<&HeroPerkAngelJustice::SpawnZoneFx>(realtime::RpcTarget::All, static_cast<std::uint8_t>(size));
    }
  } else {
    // Reading the property at once gives the zone check a radius before SpawnZoneFx arrives.
    areaSize_ = OwnerAreaSize();
    StartCoroutine(LateZoneRoutine());
  }
  // A bot's blasts follow the master and its zone bonus every other client, so both run everywhere.
  if (IsBotPerk() || hero_.IsDecider()) StartCoroutine(BlastRoutine());
  if (IsBotPerk() || !hero_.IsDecider()) StartCoroutine(ZoneCheckRoutine());
}

void HeroPerkAngelJustice::Update() {
  if (!zoneFx_) return;
  const engine::Vector3 at = transform().position();
  zoneFx_->transform().set_position(engine::Vector3(at.x, kZoneHeight, at.z));
}

void HeroPerkAngelJustice::OnDestroy() {
  // This zone has to be out of JusticeZones before the refresh below.
  LeaveZone();
  // The last zone the hero stood in takes the shared effect with it.
  if (config_) engine::Singleton<JusticeZones>::Get().Refresh(IsBotPerk(), config_->heroFx, nullptr);
  if (zoneFx_) core::PoolsManager::Despawn(zoneFx_.get());
  zoneFx_ = nullptr;
}

// The component goes away with the hero's despawn, and the clean-up is left to OnDestroy.
void HeroPerkAngelJustice::OnDespawned() { engine::Destroy(*this); }

int HeroPerkAngelJustice::OwnerAreaSize() const {
  if (IsBotPerk()) return hero_.bot() ? hero_.bot()->GetPhotonProperty<std::uint8_t>(bots::BotPhotonProperty::angelAreaSize) : 0;
  const realtime::NetworkView* view = hero_.view();
  const realtime::RoomPlayer* owner = view ? realtime::RealtimeClient::Get().FindPlayer(view->ownerActorNr()) : nullptr;
  return net::PhotonPlayerExtensions::Get<std::uint8_t>(owner, net::PlayerProperty::angelAreaSize);
}

void HeroPerkAngelJustice::SpawnZoneFx(std::uint8_t size) {
  // The call can reach a component whose CacheHero failed for want of a configuration, and
  // ShowZone reads config_ unchecked.
  if (!config_) return;
  ShowZone(size);
}

void HeroPerkAngelJustice::ShowZone(int size) {
  // The first size shown is kept, so SpawnZoneFx and LateZoneRoutine can both get here without
  // making two effects.
  if (isZoneShown_) return;
  isZoneShown_ = true;
  areaSize_ = size;
  if (config_->zoneFx.empty()) return;
  zoneFx_ = core::PoolsManager::Inst(config_->zoneFx, transform().position(), engine::Quaternion(1, 0, 0, 0));
  // A size of 5 gives a scale of about 2.13 (5 / 2.35).
  if (zoneFx_) zoneFx_->transform().set_localScale(engine::Vector3(static_cast<float>(size) / kZoneFxSize));
}

engine::Routine HeroPerkAngelJustice::LateZoneRoutine() {
  co_await engine::WaitForSeconds{kLateZoneDelay};
  if (!isZoneShown_) ShowZone(OwnerAreaSize());
}

engine::Routine HeroPerkAngelJustice::BlastRoutine() {
  for (;;) {
    const player::PlayerHealth* health = GetComponent<player::PlayerHealth>();
    // Tested every round because a bot's deciding client can change. A dead hero skips the blast
    // but the loop goes on, and a hero without a health component counts as alive.
    if (hero_.IsDecider() && (!health || !health->isDead())) {
      const auto mobs = mobs::RoomMobsManager::Get().GetMobsInRadius(transform().position(),
                                                                     static_cast<float>(areaSize_), nullptr);
      PerkMobIds::Pack(mobs, blastIds_);
      if (!blastIds_.empty()) {
        if (realtime::NetworkView* view = hero_.view()) {
          view->RPC<&HeroPerkAngelJustice::DamageMobsJustice>(realtime::RpcTarget::All, blastIds_);
        }
      }
    }
    // The wait comes after the blast, so the first one is tried as soon as the routine starts.
    co_await engine::WaitForSeconds{config_->castDelay};
  }
}

void HeroPerkAngelJustice::DamageMobsJustice(const std::vector<std::int32_t>& viewIds) {
  if (!config_) return;
  // Only ids travel over the network; each client works out the same damage from the configuration
  // and the perk level.
  const int damage = config_->GetFullDamage(hero_.PerkLevel(2));
  for (std::int32_t id : viewIds) {
    player::MobHealth* mob = PerkMobIds::Find(id);
    // An id may have no mob on this client, and the rest of the list must still be hit.
    if (!mob) continue;
    // Read before Damage, which may kill the mob, so that the effect still has a place to appear.
    const engine::Vector3 at = mob->transform().position();
    mob->Damage(damage, hero_.DamagePlayerId(), &gameObject(), engine::Vector3(0), false, hero_.DamageIsHeroSkill(), nullptr);
    if (!config_->damageFx.empty()) {
      core::PoolsManager::Despawn(core::PoolsManager::Inst(config_->damageFx, at, engine::Quaternion(1, 0, 0, 0)), kDamageFxTime);
    }
  }
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt("angelJusticeBlast", transform().position());
}

engine::Routine HeroPerkAngelJustice::ZoneCheckRoutine() {
  for (;;) {
    engine::GameObject* local = run::GameManager::Get().GetCurrentPlayer();
    // A client that becomes a bot's deciding client while its hero has the bonus gives it back
    // here at the next check.
    if (hero_.IsDecider() || !local || local == &gameObject()) {
      LeaveZone();
    } else {
      const engine::Vector3 d = local->transform().position() - transform().position();
      const float d2 = d.x * d.x + d.y * d.y + d.z * d.z;
      // Squares are compared to avoid a root. With a radius of 5, an offset of (3, 0, 4) gives 25
      // against 25, and a hero exactly on the edge keeps the state it had.
      const float r2 = static_cast<float>(areaSize_) * static_cast<float>(areaSize_);
      if (isPlayerInsideArea_ && d2 > r2) {
        LeaveZone();
      } else if (!isPlayerInsideArea_ && d2 < r2) {
        isPlayerInsideArea_ = true;
        engine::Singleton<JusticeZones>::Get().Enter(IsBotPerk(), this);
        currentPlayerParams_ = player::PlayerParams::GetPlayerParams(local);
        if (currentPlayerParams_) {
          // The id is the only handle for taking this bonus off again, so LeaveZone needs it
          // unchanged.
          damageParamID_ = currentPlayerParams_->skillPower.AddMultValue(config_->addOtherHeroesDamagePercent);
        }
      }
    }
    engine::Singleton<JusticeZones>::Get().Refresh(IsBotPerk(), config_->heroFx, local);
    co_await engine::WaitForSeconds{kZoneCheckInterval};
  }
}

// Runs on many checks without a bonus to remove; the -1 id keeps a modifier from being removed
// twice.
void HeroPerkAngelJustice::LeaveZone() {
  isPlayerInsideArea_ = false;
  engine::Singleton<JusticeZones>::Get().Leave(IsBotPerk(), this);
  if (currentPlayerParams_ && damageParamID_ != -1) currentPlayerParams_->skillPower.RemoveMultValue(damageParamID_);
  damageParamID_ = -1;
}

}  // namespace perks
