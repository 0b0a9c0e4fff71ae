#include "src/perks/HeroPerkDemonCastMeteor.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "src/bots/Bot.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/hud/PlayerHealthBar.h"
#include "src/perks/PerkMobIds.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/health/MobHealth.h"
#include "src/run/PlayersCombatState.h"
#include "src/settings/GameQualityController.h"
#include "src/settings/GameQualitySettings.h"

namespace perks {

namespace {
constexpr float kImpactHeight = 0.25f;
constexpr float kFxTime = 3.0f;
}  // namespace

void HeroPerkDemonCastMeteor::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastDemonMeteorRPC", &HeroPerkDemonCastMeteor::CastDemonMeteorRPC, engine::Sender::Owner());
  t.Rpc("DemonMeteorDamageRPC", &HeroPerkDemonCastMeteor::DemonMeteorDamageRPC, engine::Sender::Owner());
  t.Method("OnDespawned", &HeroPerkDemonCastMeteor::OnDespawned);
}

void HeroPerkDemonCastMeteor::Start() {
  if (!CacheHero()) return;
  if (hud::PlayerHealthBar* bar = OwnBar()) {
    bar->SetResourcebarBgSprite(config_->resourceIconBg);
    bar->SetResourcebarSprite(config_->resourceIcon);
    bar->ShowResourceBar();
    bar->SetResourceBarFillValue(0.0f);
  }
  // A bot's fill runs everywhere and fills only on the master, so a new master carries on.
  if (IsBotPerk() || hero_.IsDecider()) StartCoroutine(FillResource());
}

void HeroPerkDemonCastMeteor::OnDespawned() {
  if (hud::PlayerHealthBar* bar = OwnBar()) bar->HideResourceBar();
  engine::Destroy(*this);
}

bool HeroPerkDemonCastMeteor::IsFighting() const {
  // A bot fights while it stands in its mob spawn area.
  if (IsBotPerk()) return hero_.bot() && hero_.bot()->IsInArea();
  return run::PlayersCombatState::IsLocalPlayerInCombat();
}

hud::PlayerHealthBar* HeroPerkDemonCastMeteor::OwnBar() {
  if (!config_ || IsBotPerk() || !hero_.IsDecider()) return nullptr;
  const auto* health = GetComponent<player::PlayerHealth>();
  return health ? health->GetHPBar() : nullptr;
}

engine::Routine HeroPerkDemonCastMeteor::FillResource() {
  for (;;) {
    if (!hero_.IsDecider()) {
      resource_ = 0.0f;
    } else if (IsFighting()) {
      resource_ += config_->resourceAdd;
      if (resource_ >= config_->resourceMaxValue) {
        const auto mobs = mobs::RoomMobsManager::Get().GetMobsInRadius(transform().position(), config_->castInRadius, nullptr);
        if (!mobs.empty()) {
          const engine::Vector3 at = mobs[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(mobs.size())))]
                                         ->transform()
                                         .position();
          if (realtime::NetworkView* view = hero_.view()) {
            view->RPC<&HeroPerkDemonCastMeteor::CastDemonMeteorRPC>(
                realtime::RpcTarget::All, static_cast<std::int32_t>(net::PhotonNetworkManager::ConvertFloatToShort(at.x)),
                static_cast<std::int32_t>(net::PhotonNetworkManager::ConvertFloatToShort(at.z)));
          }
          resource_ = 0.0f;
        }
      }
      if (hud::PlayerHealthBar* bar = OwnBar()) bar->SetResourceBarFillValue(resource_ / config_->resourceMaxValue);
    }
    co_await engine::WaitForSeconds{config_->resourceAddDelay};
  }
}

void HeroPerkDemonCastMeteor::CastDemonMeteorRPC(std::int32_t x, std::int32_t z) {
  if (!config_) return;
  const engine::Vector3 point(net::PhotonNetworkManager::ConvertShortToFloat(static_cast<std::int16_t>(x)), kImpactHeight,
                              net::PhotonNetworkManager::ConvertShortToFloat(static_cast<std::int16_t>(z)));
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt("demonMeteorShoot", point);
  StartCoroutine(Fall(point));
}

engine::Routine HeroPerkDemonCastMeteor::Fall(engine::Vector3 point) {
  engine::Ref<engine::GameObject> meteor;
  if (!config_->projectilePrefab.empty()) {
    meteor = core::PoolsManager::Inst(config_->projectilePrefab, point + engine::Vector3(0, kFallHeight, 0),
                                      engine::Quaternion(1, 0, 0, 0));
  }
  float remaining = kFallHeight;
  while (remaining > 0.0f) {
    const float step = config_->projectileSpeed * engine::Time::deltaTime();
    if (meteor) meteor->transform().set_position(meteor->transform().position() - engine::Vector3(0, step, 0));
    remaining -= step;
    co_await engine::NextFrame{};
  }
  const bool highFx = settings::GameQualityController::settings().fxQuality == settings::OtherFxQuality::highQuality;
  if (meteor) core::PoolsManager::Despawn(meteor.get(), highFx ? kFxTime : 0.0f);
  Explode(point);
}

void HeroPerkDemonCastMeteor::Explode(engine::Vector3 point) {
  if (!config_->explosionFx.empty()) {
    core::PoolsManager::Despawn(core::PoolsManager::Inst(config_->explosionFx, point, engine::Quaternion(1, 0, 0, 0)), kFxTime);
  }
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt("demonMeteorExplosion", point);
  if (!hero_.IsDecider()) return;
  PerkMobIds::Pack(mobs::RoomMobsManager::Get().GetMobsInRadius(point, config_->explosionRadius, nullptr), blastIds_);
  // An empty list is sent too: every client learns the blast caught nothing.
  if (realtime::NetworkView* view = hero_.view()) {
    view->RPC<&HeroPerkDemonCastMeteor::DemonMeteorDamageRPC>(realtime::RpcTarget::All, blastIds_);
  }
}

void HeroPerkDemonCastMeteor::DemonMeteorDamageRPC(const std::vector<std::int32_t>& viewIds) {
  if (!config_) return;
  const int damage = config_->GetFullDamage(hero_.PerkLevel(1));
  for (std::int32_t id : viewIds) {
    if (player::MobHealth* mob = PerkMobIds::Find(id)) {
      mob->Damage(damage, hero_.DamagePlayerId(), &gameObject(), engine::Vector3(0), false, hero_.DamageIsHeroSkill(), nullptr);
    }
  }
}

}  // namespace perks
