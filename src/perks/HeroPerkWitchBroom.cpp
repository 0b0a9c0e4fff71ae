/*
 * A per-frame coroutine on the deciding client mounts the broom after an unbroken calm delay and
 * dismounts it when IsBusy turns true; a hit dismounts at once through OnGetDamaged. PutOnBroom
 * and PutOffBroom manage the speed multiplier, with speedValID_ as its handle, and send messages
 * that let every client show or hide the broom. Damage absorption is separate: it has its own
 * cooldown and chance, and its own message for the effect. Release gives back the speed and the
 * registrations when the perk goes.
 */
#include "src/perks/HeroPerkWitchBroom.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "src/bots/Bot.h"
#include "src/core/pools/PoolsManager.h"
#include "src/heroes/HeroesController.h"
#include "src/hud/FireButton.h"
#include "src/perks/WitchBroomModel.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/HeroSkin.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/PlayersCombatState.h"
#include "src/settings/GameQualityController.h"
#include "src/settings/GameQualitySettings.h"

namespace perks {

namespace {
WitchBroomModel* FindBroomModel(engine::GameObject& hero) {
  const auto* skin = hero.GetComponent<player::HeroSkin>();
  engine::GameObject* model = skin ? skin->GetModel() : nullptr;
  return model ? model->GetComponent<WitchBroomModel>() : nullptr;
}
}  // namespace

void HeroPerkWitchBroom::BindMethods(engine::MethodTable& t) {
  t.Rpc("PutOnBroomRPC", &HeroPerkWitchBroom::PutOnBroomRPC, engine::Sender::Owner());
  t.Rpc("PutOffBroomRPC", &HeroPerkWitchBroom::PutOffBroomRPC, engine::Sender::Owner());
  t.Rpc("ShowWitchAbsorbDamageFx", &HeroPerkWitchBroom::ShowWitchAbsorbDamageFx, engine::Sender::Owner());
  t.Method("OnDespawned", &HeroPerkWitchBroom::OnDespawned);
}

void HeroPerkWitchBroom::Start() {
  speedValID_ = -1;
  if (!CacheHero()) return;
  // Looked up before the return below, since other clients need the model to show the broom as
  // well.
  broomModel_ = FindBroomModel(gameObject());
  // A bot's broom is driven by whoever is master at the time.
  if (!IsBotPerk() && !hero_.IsDecider()) return;
  isTraining_ = !IsBotPerk() && heroes::HeroesController::IsTrainingGame();
  if (auto* health = GetComponent<player::PlayerHealth>()) {
    health->AddHeroPerkWitchBroom(this);
    registered_ = true;
    hitSlot_ = health->onGetDamaged.Subscribe([this](int, engine::GameObject*, const std::any*) { OnGetDamaged(); });
  }
  StartCoroutine(CheckBattleStateAndGetBroom());
}

bool HeroPerkWitchBroom::IsBusy() const {
  if (IsBotPerk()) {
    const bots::Bot* bot = hero_.bot();
    // A missing bot counts as busy, so the broom stays off.
    return !bot || bot->IsInArea() || bot->IsHeroOnBoss() || bot->GetTarget() != nullptr;
  }
  // Combat and mining do not count in training, just the fire button.
  if (isTraining_) return hud::FireButton::isPressed();
  return run::PlayersCombatState::IsLocalPlayerInCombat() || hud::FireButton::isPressed() || isMining_;
}

engine::Routine HeroPerkWitchBroom::CheckBattleStateAndGetBroom() {
  delay_ = kCalmDelay;
  while (true) {
    // The wait comes first so that each continue below still gives up the frame; without it the
    // loop could spin without yielding.
    co_await engine::NextFrame{};
    if (!hero_.IsDecider()) continue;
    const bool busy = IsBusy();
    if (!isOnBroom_) {
      if (busy) {
        // One busy frame restarts the whole delay, so calm time does not add up across fights.
        delay_ = kCalmDelay;
        continue;
      }
      delay_ -= engine::Time::deltaTime();
      // If PutOnBroom gives up for lack of a component, isOnBroom_ stays false and delay_ stays
      // below zero, so it is tried again next frame.
      if (delay_ < 0.0f) PutOnBroom();
    } else if (busy) {
      PutOffBroom();
    }
  }
}

void HeroPerkWitchBroom::PutOnBroom() {
  auto* params = GetComponent<player::PlayerParams>();
  realtime::NetworkView* view = hero_.view();
  if (!config_ || !params || !view) return;
  isOnBroom_ = true;
  // The id check keeps a second multiplier from being stacked on the first, whose handle would be
  // lost.
  if (speedValID_ < 0) speedValID_ = params->speed.AddMultValue(config_->GetFullSpeedCoef(hero_.PerkLevel(2)));
  view->RPC<&HeroPerkWitchBroom::PutOnBroomRPC>(realtime::RpcTarget::All);
}

void HeroPerkWitchBroom::PutOffBroom() {
  isOnBroom_ = false;
  // Every way off the broom waits a calm second again before the next ride.
  delay_ = kCalmDelay;
  if (speedValID_ < 0) return;
  if (auto* params = GetComponent<player::PlayerParams>()) params->speed.RemoveMultValue(speedValID_);
  speedValID_ = -1;
  if (realtime::NetworkView* view = hero_.view()) view->RPC<&HeroPerkWitchBroom::PutOffBroomRPC>(realtime::RpcTarget::All);
}

void HeroPerkWitchBroom::OnGetDamaged() {
  // Needed besides the coroutine because a hit need not make IsBusy true; in training just the
  // fire button does.
  if (isOnBroom_ && hero_.IsDecider()) PutOffBroom();
}

void HeroPerkWitchBroom::PutOnBroomRPC() { ShowBroomChange(true); }

void HeroPerkWitchBroom::PutOffBroomRPC() { ShowBroomChange(false); }

// Changes looks and sound only; the speed is handled by the deciding client in PutOnBroom and
// PutOffBroom.
void HeroPerkWitchBroom::ShowBroomChange(bool onBroom) {
  const engine::Vector3 at = transform().position();
  const bool highFx = settings::GameQualityController::settings().fxQuality == settings::OtherFxQuality::highQuality;
  if (config_ && highFx && !config_->broomFx.empty()) {
    core::PoolsManager::Despawn(core::PoolsManager::Inst(config_->broomFx, at + engine::Vector3(0, 1, 0), transform().rotation()), kFxLife);
  }
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt("broom_sound", at);
  if (auto* animator = GetComponent<player::PlayerAnimator>()) animator->SetOnMount(onBroom);
  WitchBroomModel* broom = broomModel_.get();
  if (!broom) {
    // The skin's model may have come after the perk: found now, shown from the next call on.
    broomModel_ = FindBroomModel(gameObject());
    return;
  }
  if (onBroom) {
    broom->ShowBroom();
  } else {
    broom->HideBroom();
  }
}

bool HeroPerkWitchBroom::IsAbsorbDamageSuccess() const {
  // The cooldown bound is exclusive: after an absorb at 100 with a cooldown of 10, time 110 still
  // fails. A success does not start the cooldown; the caller has to do so through
  // SetAbsorbDamageTime.
  if (!config_ || engine::Time::time() <= lastAbsorbDamageTime_ + config_->absorbDamageCD) return false;
  return engine::Random::value() <= config_->GetFullAbsorbChance(hero_.PerkLevel(2));
}

void HeroPerkWitchBroom::SetAbsorbDamageTime() { lastAbsorbDamageTime_ = engine::Time::time(); }

void HeroPerkWitchBroom::ShowAbsorbDamageFx() {
  if (realtime::NetworkView* view = hero_.view()) view->RPC<&HeroPerkWitchBroom::ShowWitchAbsorbDamageFx>(realtime::RpcTarget::All);
}

void HeroPerkWitchBroom::ShowWitchAbsorbDamageFx() {
  if (config_ && !config_->absorbDamageFx.empty() && gameObject().activeInHierarchy()) StartCoroutine(AbsorbDamageFx());
}

engine::Routine HeroPerkWitchBroom::AbsorbDamageFx() {
  engine::GameObject* fx = core::PoolsManager::Inst(config_->absorbDamageFx, transform().position(), transform().rotation());
  if (!fx) co_return;
  // The effect can be destroyed while the routine waits, so it is held by a Ref and looked up
  // again each frame.
  engine::Ref<engine::GameObject> held(fx);
  for (float left = kFxLife; left > 0.0f; left -= engine::Time::deltaTime()) {
    // Just the position follows the hero; the rotation stays as spawned.
    if (engine::GameObject* live = held.get()) live->transform().set_position(transform().position());
    co_await engine::NextFrame{};
  }
  if (engine::GameObject* live = held.get()) core::PoolsManager::Despawn(live);
}

void HeroPerkWitchBroom::OnDespawned() {
  Release();
  engine::Destroy(*this);
}

void HeroPerkWitchBroom::OnDestroy() { Release(); }

// Can run from OnDespawned and again from OnDestroy, so every handle is reset once given back and
// the second call changes nothing.
void HeroPerkWitchBroom::Release() {
  // A perk taken away takes its speed with it.
  if (speedValID_ >= 0) {
    if (auto* params = GetComponent<player::PlayerParams>()) params->speed.RemoveMultValue(speedValID_);
  }
  speedValID_ = -1;
  isOnBroom_ = false;
  auto* health = GetComponent<player::PlayerHealth>();
  if (health && hitSlot_ != 0) health->onGetDamaged.Unsubscribe(hitSlot_);
  hitSlot_ = 0;
  if (health && registered_) health->RemoveHeroPerkWitchBroom(this);
  registered_ = false;
}

}  // namespace perks
