/*
 * Keeps a pet's health, bar and death in step across clients. The owner turns a hit into lost
 * health in Damage, then sends GetDamage to all for the reaction and the number, and Die once
 * health falls below 1. Other clients take the health value from the stream. Die starts one of two
 * endings: Resurect, which brings the pet back after a wait, or a delayed animator stop and
 * network destruction. While isDead_ is set, hits and further Die calls are ignored.
 */
#include "src/effects/pets/PetHealth.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "realtime/NetworkStream.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/pools/PoolsManager.h"
#include "src/effects/pets/PetModelController.h"
#include "src/hud/PetHealthBar.h"
#include "src/mobs/AgroController.h"
#include "src/modes/expedition/ExpeditionController.h"
#include "src/net/rooms/Difficult.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameModeController.h"
#include "src/ui/WorldCanvasDrawer.h"

namespace effects {
namespace {
constexpr engine::Color kPetDamageColor{1, 0, 0, 1};
constexpr engine::Color kPetHealColor{0, 1, 0, 1};
constexpr float kPetRiseFxSeconds = 3.0f;

// The mode's and difficulty's rate on what a mob deals; a boss's hit takes the boss rate in every mode.
float PetDamageRate(const engine::GameObject* damager) {
  const net::Difficult* difficult = engine::Singleton<net::Difficult>::Get();
  // A null damager, or one without MobHealth, counts as no boss and takes the mode's mob rate.
  const player::MobHealth* mob = damager ? damager->GetComponent<player::MobHealth>() : nullptr;
  // Tested before the mode, so the expedition coefficient never replaces the boss rate. Where the
  // object holding a rate is missing, 1 leaves the hit unchanged.
  if (mob && mob->isBoss()) return difficult ? difficult->GetBossDamageRate() : 1.0f;
  if (run::GameModeController::gameMode() == run::GameModeType::expedition) {
    const modes::ExpeditionController* expedition = engine::Singleton<modes::ExpeditionController>::Get();
    return expedition ? expedition->GetMobsDamageCoef() : 1.0f;
  }
  return difficult ? difficult->GetMobDamageRate() : 1.0f;
}

// Truncation toward zero; positive infinity gives the smallest int, as the game's conversions do.
int PetTruncToInt(double value) {
  // The comparisons are negated so that NaN, which fails both, also lands here. The lower bound is
  // one below the smallest int because -2147483648.5 still truncates to a value that fits.
  if (!(value < 2147483648.0) || !(value > -2147483649.0)) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}
}  // namespace

void PetHealth::BindMethods(engine::MethodTable& t) {
  // Only the pet's owner, the summoning hero's client, applies damage and decides the death.
  t.Rpc("GetDamage", &PetHealth::GetDamage, engine::Sender::Owner());
  t.Rpc("Die", &PetHealth::Die, engine::Sender::Owner());
}

void PetHealth::Awake() {
  Health::Awake();
  petParams_ = GetComponent<player::PlayerParams>();
  petAnimator_ = GetComponent<player::PlayerAnimator>();
  petModelController_ = GetComponent<PetModelController>();
}

void PetHealth::OnDestroy() {
  // The bar comes from the canvas drawer and has to go back before the pet is gone.
  HideHpBar();
  Health::OnDestroy();
}

bool PetHealth::IsOwned() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  return view && view->isMine();
}

int PetHealth::MaxHp() const {
  const player::PlayerParams* params = petParams_.get();
  return params ? PetTruncToInt(params->maxHp.GetValue()) : 0;
}

float PetHealth::HealthFraction() const {
  const player::PlayerParams* params = petParams_.get();
  const float max = params ? params->maxHp.GetValue() : 0.0f;
  // Damage can leave health below 0, hence the clamp, and a missing or zero maximum gives 0
  // instead of a division. With 50 of 200 the result is 0.25.
  return max > 0 ? std::clamp(static_cast<float>(_health) / max, 0.0f, 1.0f) : 0.0f;
}

void PetHealth::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // The bar is taken first so that the SetHealth calls below fill it.
  if (IsOwned()) {
    ShowHpBar();
  } else {
    HideHpBar();
  }
  SetHealth(0);
  SetHealth(MaxHp());
  isDead_ = false;
  if (player::PlayerAnimator* animator = petAnimator_.get()) animator->RespwnAnim();
}

void PetHealth::OnPhotonSerializeView(realtime::NetworkStream& stream, const realtime::MessageInfo&) {
  if (stream.isWriting()) {
    stream.SendNext(static_cast<std::int32_t>(_health));
    return;
  }
  // The reader takes the one value the writer sent. Another type is ignored, and an unchanged
  // value does not run SetHealth again.
  const engine::Value value = stream.ReceiveNext();
  if (const std::int32_t* h = value.as<std::int32_t>(); h && *h != _health) SetHealth(*h);
}

// This class changes _health only here, so the base class and the bar follow each new value.
void PetHealth::SetHealth(int h) {
  _health = h;
  Health::SetHealth(h);
  if (hud::PetHealthBar* bar = hpBar_.get()) bar->SetFilling(HealthFraction());
}

void PetHealth::Damage(int value, int playerId, engine::GameObject* damager, engine::Vector3 force, bool isCritical,
                       bool isHeroSkill, const std::any* data) {
  if (!IsOwned() || isDead_) return;
  const float rate = PetDamageRate(damager);
  // Only the part the rate adds or removes is truncated. A hit of 10 at rate 1.25 gives 2.5, cut
  // to 2, so raised is 12; a reduction of 0.25 then leaves 9 as dealt.
  const double raisedPart = static_cast<double>(rate * static_cast<float>(value) - static_cast<float>(value));
  // An infinite or NaN rate has to stop here, as the conversion below would turn it into the
  // smallest int.
  if (!std::isfinite(raisedPart)) {
    engine::Log::Error("PetHealth: a hit of " + std::to_string(value) + " at rate " + std::to_string(rate) +
                       " on " + gameObject().name() + " is not a number; dropped");
    return;
  }
  const int raised = value + PetTruncToInt(raisedPart);
  const float reduction = petParams_ ? petParams_->GetPhisicDamageReduction() : 0.0f;
  const int dealt = PetTruncToInt((1.0f - reduction) * static_cast<float>(raised));
  SetHealth(_health - dealt);
  auto* view = GetComponent<realtime::NetworkView>();
  if (view) view->RPC<&PetHealth::GetDamage>(realtime::RpcTarget::All, static_cast<std::int32_t>(dealt));
  if (_health < 1 && view) view->RPC<&PetHealth::Die>(realtime::RpcTarget::All);
  // The base class receives the hit before the reduction, 12 in the example above.
  Health::Damage(raised, playerId, damager, force, isCritical, isHeroSkill, data);
}

void PetHealth::Heal(int value) {
  // Capped at the maximum: 90 healed by 25 with a maximum of 100 gives 100, while the number still
  // shows +25.
  if (IsOwned()) SetHealth(std::min(_health + value, MaxHp()));
  ShowNumber(-value, kPetHealColor);
  Health::Heal(value);
}

void PetHealth::GetDamage(std::int32_t damage) {
  if (player::PlayerAnimator* animator = petAnimator_.get()) animator->OnHitAnim();
  ShowNumber(damage, kPetDamageColor);
}

void PetHealth::ShowNumber(int amount, engine::Color color) {
  char text[16];
  char* at = text;
  if (amount < 0) *at++ = '+';
  // Heal passes a negative amount, so -25 is printed as +25. Widening before the negation lets
  // even the smallest int through, and its 11 characters fit the buffer.
  at = std::to_chars(at, text + sizeof text, amount < 0 ? -static_cast<long long>(amount) : amount).ptr;
  ui::WorldCanvasDrawer::Get().ShowTip(transform().position() + engine::Vector3(0, kNumberHeight, 0),
                                       std::string_view(text, static_cast<std::size_t>(at - text)), color);
}

void PetHealth::Kill() {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&PetHealth::Die>(realtime::RpcTarget::All);
}

void PetHealth::Die() {
  // Kill and a lethal hit both send this call, so it can arrive more than once; the first one
  // counts.
  if (isDead_) return;
  SetHealth(0);
  // Set before Resurect starts, because its wait loop ends as soon as the flag is clear.
  isDead_ = true;
  if (player::PlayerAnimator* animator = petAnimator_.get()) animator->DeathAnim();
  onDie.Emit(this, engine::Vector3(0));
  if (canResurect_) {
    StartCoroutine(Resurect());
  } else {
    HideHpBar();
    StartCoroutine(StopAnimatorLater());
    // Each client stops its own animator, but the networked object is removed by the owner alone.
    if (IsOwned()) StartCoroutine(DestroyLater());
  }
  // Done for both endings, so mobs also drop a pet that is going to rise.
  CleanMobsAgro();
}

void PetHealth::CleanMobsAgro() {
  for (engine::GameObject* mob : engine::GameObject::FindGameObjectsWithTag("Mob")) {
    if (auto* agro = mob->GetComponent<mobs::AgroController>()) agro->CleanAgroForGO(&gameObject());
  }
}

void PetHealth::StopAnimator() {
  player::PlayerAnimator* animator = petAnimator_.get();
  if (engine::Animator* a = animator ? animator->animator() : nullptr) a->set_enabled(false);
}

engine::Routine PetHealth::StopAnimatorLater() {
  co_await engine::WaitForSeconds{kAnimatorOffDelay};
  StopAnimator();
}

engine::Routine PetHealth::DestroyLater() {
  co_await engine::WaitForSeconds{kDestroyDelay};
  if (auto* view = GetComponent<realtime::NetworkView>()) realtime::RealtimeClient::Get().Destroy(*view);
}

engine::Routine PetHealth::Resurect() {
  const float start = engine::Time::time();
  while (isDead_ && engine::Time::time() < start + resurectTime_) co_await engine::NextFrame{};
  // Rounding up keeps a small positive share from becoming 0: half of 101 gives 51. The other
  // clients receive the value through the stream.
  if (IsOwned()) SetHealth(PetTruncToInt(std::ceil(resurectionHpCoef_ * static_cast<float>(MaxHp()))));
  PetModelController* model = petModelController_.get();
  if (model) model->DisableModelObject();
  if (!resurectionFx_.empty()) {
    if (engine::GameObject* fx = core::PoolsManager::Spawn(resurectionFx_, transform().position(), engine::Quat::identity())) {
      core::PoolsManager::Despawn(fx, kPetRiseFxSeconds);
    }
  }
  co_await engine::WaitForSeconds{kRiseShowDelay};
  if (model) model->EnableModelObject();
  co_await engine::WaitForSeconds{kRiseEndDelay};
  // Cleared only now, so hits are still ignored for the 0.5 and 2.2 seconds of the rise, although
  // health is already back.
  isDead_ = false;
  onResurect.Emit();
}

void PetHealth::ShowHpBar() {
  // A bar already held stops a second one from being taken.
  if (!IsOwned() || !isShowHpBar_ || hpBar_) return;
  hud::PetHealthBar& bar = ui::WorldCanvasDrawer::Get().TakePetBar();
  bar.SetPetHealth(*this);
  hpBar_ = &bar;
}

void PetHealth::HideHpBar() {
  if (hud::PetHealthBar* bar = hpBar_.get()) ui::WorldCanvasDrawer::ReturnBar(*bar);
  // Clearing the link means a later call, such as OnDestroy after a death, finds nothing to
  // return.
  hpBar_ = nullptr;
}

}  // namespace effects
