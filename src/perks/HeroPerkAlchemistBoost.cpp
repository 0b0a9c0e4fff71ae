/*
 * Turns kills into essence and a full bar into a timed boost. Start subscribes only on the
 * deciding client; OnMobDie filters the kills, and a bot goes straight to OnEssencePickUp, while a
 * human's kill spawns a drop whose pick-up event leads there. At the maximum, GiveBoost gives the
 * buff and an RPC makes the clients play the growth, sound and effect. Release undoes the
 * subscriptions for both the despawn and the destroy path.
 */
#include "src/perks/HeroPerkAlchemistBoost.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "src/core/pools/PoolsManager.h"
#include "src/effects/buffs/ChangeBaseParamsBuff.h"
#include "src/effects/kinds/OnResourcePickUpEvent.h"
#include "src/hud/PlayerHealthBar.h"
#include "src/mobs/MobController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/perks/HeroGrowth.h"
#include "src/perks/PerkBoost.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/Experience.h"
#include "src/player/stats/PlayerParams.h"
#include "src/settings/GameQualityController.h"
#include "src/settings/GameQualitySettings.h"

namespace perks {

namespace {
const engine::Vector3 kFxOffset(0, 0.25f, 0);
// A hero without cast speed gets this share of the perk's factor instead.
constexpr float kNoCastSpeedShare = 0.5f;

hud::PlayerHealthBar* Bar(engine::GameObject& hero) {
  const auto* health = hero.GetComponent<player::PlayerHealth>();
  return health ? health->GetHPBar() : nullptr;
}
}  // namespace

void HeroPerkAlchemistBoost::BindMethods(engine::MethodTable& t) {
  t.Rpc("IncreaseHeroSize", &HeroPerkAlchemistBoost::IncreaseHeroSize, engine::Sender::Owner());
  t.Method("OnDespawned", &HeroPerkAlchemistBoost::OnDespawned);
}

void HeroPerkAlchemistBoost::Start() {
  if (!CacheHero()) return;
  if (!IsBotPerk() && !hero_.IsDecider()) return;
  essence_ = 0.0f;
  // The slot must be kept: the lambda captures this, and Release needs the slot to unsubscribe
  // before the component is gone.
  mobDieSlot_ = mobs::RoomMobsManager::onMobDie().Subscribe(
      [this](player::MobHealth* mob, std::int32_t damagerViewId) { OnMobDie(mob, damagerViewId); });
  if (IsBotPerk()) return;
  subs_.Add<effects::OnResourcePickUpEvent>(this, &HeroPerkAlchemistBoost::OnEssencePickUp);
  if (hud::PlayerHealthBar* bar = Bar(gameObject())) {
    bar->SetResourcebarBgSprite(config_->resourceIconBg);
    bar->SetResourcebarSprite(config_->resourceIcon);
    bar->ShowResourceBar();
    bar->ShowBottleFlare();
    bar->SetResourceBarFillValue(0.0f);
  }
}

void HeroPerkAlchemistBoost::OnDestroy() { Release(); }

void HeroPerkAlchemistBoost::OnDespawned() {
  // A growth cut short by the despawn would leave the hero enlarged, so the scale is put back
  // here.
  transform().set_localScale(engine::Vector3(1.0f));
  if (!IsBotPerk() && config_ && hero_.IsDecider()) {
    if (hud::PlayerHealthBar* bar = Bar(gameObject())) {
      bar->HideBottleFlare();
      bar->HideResourceBar();
    }
  }
  Release();
  engine::Destroy(*this);
}

void HeroPerkAlchemistBoost::Release() {
  subs_.Clear();
  // A slot of 0 stands for no subscription, so the second Release, from OnDestroy after
  // OnDespawned, does not unsubscribe again.
  if (mobDieSlot_ != 0) mobs::RoomMobsManager::onMobDie().Unsubscribe(mobDieSlot_);
  mobDieSlot_ = 0;
}

void HeroPerkAlchemistBoost::OnMobDie(player::MobHealth* mob, std::int32_t damagerViewId) {
  if (!mob || !hero_.IsDecider()) return;
  const realtime::NetworkView* view = hero_.view();
  if (!view || damagerViewId != view->viewID()) return;
  const auto* controller = mob->GetComponent<mobs::MobController>();
  const auto* experience = GetComponent<player::Experience>();
  const int heroLevel = experience ? experience->GetCurrentLevel() : 1;
  // With the hero at level 10, a level 8 mob still counts (-2) and a level 7 one does not (-3). A
  // mob without a controller skips this check.
  if (controller && controller->currlevel() - heroLevel < -kMaxLevelsBelow) return;
  if (IsBotPerk()) {
    OnEssencePickUp(1.0f);
  } else if (!config_->essencePrefab.empty()) {
    core::PoolsManager::Inst(config_->essencePrefab, mob->transform().position(), engine::Quaternion(1, 0, 0, 0));
  }
}

void HeroPerkAlchemistBoost::OnEssencePickUp(float amount) {
  // A client that no longer decides for the hero drops what it has collected.
  if (!hero_.IsDecider()) {
    essence_ = 0.0f;
    return;
  }
  essence_ += amount;
  if (essence_ >= static_cast<float>(config_->essenceMaxValue)) {
    GiveBoost();
    // Essence past the maximum is lost.
    essence_ = 0.0f;
    // Sent to All, so this client grows the hero through the same call as the others.
    if (realtime::NetworkView* view = hero_.view()) {
      view->RPC<&HeroPerkAlchemistBoost::IncreaseHeroSize>(realtime::RpcTarget::All);
    }
  }
  if (IsBotPerk()) return;
  if (hud::PlayerHealthBar* bar = Bar(gameObject())) {
    // After a boost this shows an empty bar, because essence_ is already back at 0.
    bar->SetResourceBarFillValue(essence_ / static_cast<float>(config_->essenceMaxValue));
  }
}

void HeroPerkAlchemistBoost::GiveBoost() {
  const effects::ChangeBaseParamsBuff* asset = config_->BoostBuff();
  auto* params = GetComponent<player::PlayerParams>();
  if (!asset || !params) return;
  const float factor = config_->GetFullCastSpeed(hero_.PerkLevel(2));
  const float castSpeed = params->castSpeed().GetValue();
  // With a factor of 0.3, a cast speed of 2 gives 0.6; a cast speed of 0, where the product would
  // be 0, gives 0.15.
  PerkBoost::Give(gameObject(), *asset, config_->buffDuration, config_->buffIcon, params->speed.baseValue * config_->mooveSpeedCoef,
                  castSpeed != 0.0f ? castSpeed * factor : factor * kNoCastSpeedShare);
}

void HeroPerkAlchemistBoost::IncreaseHeroSize() {
  if (!config_) return;
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt("powerupSpeed", transform().position());
  StartCoroutine(HeroGrowth::Run(transform(), config_->heroSizeCoef, config_->buffDuration));
  const bool highFx = settings::GameQualityController::settings().fxQuality == settings::OtherFxQuality::highQuality;
  // The growth above does not depend on the quality setting; only the fx is kept for high quality.
  if (!highFx || config_->fx.empty()) return;
  engine::GameObject* fx = core::PoolsManager::Inst(config_->fx, transform().position() + kFxOffset, transform().rotation());
  if (!fx) return;
  core::PoolsManager::Despawn(fx, config_->buffDuration);
  StartCoroutine(FollowHero(engine::Ref<engine::GameObject>(fx)));
}

engine::Routine HeroPerkAlchemistBoost::FollowHero(engine::Ref<engine::GameObject> fx) {
  // An inactive fx must be let go, or this loop would go on moving an object that the pool may
  // hand out again.
  while (fx && fx->activeSelf()) {
    fx->transform().set_position(transform().position() + kFxOffset);
    co_await engine::NextFrame{};
  }
}

}  // namespace perks
