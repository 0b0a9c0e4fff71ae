/*
 * Runs a combatant's stats through their life: defaults are saved in Awake, modifiers cleared and
 * the hit-point maximum tied to its shared property on network creation, and everything put back
 * on despawn so the object can be used again. In between, level-ups raise the bases, the fire
 * button puts a temporary modifier on speed, and remote calls repeat the owner's changes on the
 * other clients. Most senders check ownership first, and the receivers then change the local
 * CharackterParam. Changes to the hit-point maximum go through KeepHealthShare there, so current
 * health scales along.
 */
#include "src/player/stats/PlayerParams.h"

#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "realtime/NetworkView.h"
#include "src/bots/Bot.h"
#include "src/hud/FireButton.h"
#include "src/hud/HUDManager.h"
#include "src/modes/expedition/ExpeditionController.h"
#include "src/modes/trials/TrialsModeController.h"
#include "src/player/ObjectRegistry.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/stats/PerkType.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameModeController.h"

namespace player {

void PlayerParams::BindMethods(engine::MethodTable& t) {
  // Any client's party panel asks; only the owner answers, with its own stats.
  t.Rpc("AskOwnerParamsRPC", &PlayerParams::AskOwnerParamsRPC, engine::Sender::Anyone());
  // These rewrite the mirrored stats outright, so they are accepted from the owner alone.
  t.Rpc("UpdateOwnerParamsRPC", &PlayerParams::UpdateOwnerParamsRPC, engine::Sender::Owner());
  t.Rpc("AddMaxHp", &PlayerParams::AddMaxHp, engine::Sender::Owner());
  t.Rpc("RemoveMaxHp", &PlayerParams::RemoveMaxHp, engine::Sender::Owner());
  t.Rpc("SetSp", &PlayerParams::SetSp, engine::Sender::Owner());
  // A buff on the hero sends it: given on the owner's client, or on the master for a perk it applies.
  t.Rpc("IncreaseSpRPC", &PlayerParams::IncreaseSpRPC, engine::Sender::OwnerOrMaster());
  t.Method("OnDespawned", &PlayerParams::OnDespawned);
}

PlayerParams* PlayerParams::GetPlayerParams(const engine::GameObject* go) { return engine::Singleton<ObjectRegistry<PlayerParams>>::Get().Find(go); }

// Returns null past the last stat, which is what ends the loops in ClearAll, ClearAllParams and
// OnDespawned. The bound of 8 has to match the array's length; a stat missing here is neither
// cleared nor reset.
CharackterParam* PlayerParams::AllStats(int i) {
  CharackterParam* stats[] = {&maxHp, &speed, &rotatonSpeed_, &skillPower, &resist, &critChance, &critDamage_, &castSpeed_};
  return i < 8 ? stats[i] : nullptr;
}

void PlayerParams::Awake() {
  engine::Singleton<ObjectRegistry<PlayerParams>>::Get().Add(gameObject(), *this);
  // These start values serve the four single resets further down, apart from the defaults that
  // OnDespawned restores.
  maxHpStartValue = static_cast<int>(maxHp.baseValue);
  maxHpIncreaseStartValue = maxHpIncrease_;
  damageStartValue = static_cast<int>(skillPower.baseValue);
  damageIncreaseStartValue = skillPowerIncrease_;
  for (CharackterParam* s : {&maxHp, &speed, &rotatonSpeed_, &skillPower, &resist, &critChance, &castSpeed_}) {
    s->SaveDefaultValues();
  }
  // critDamage_ is not among the stats saved above. Its saved pair is still zero at this point, so
  // this call, like the later one on despawn, sets its base to zero.
  critDamage_.SetDefaultValues();
  cdCoef_ = 1;
  d_maxHpIncrease = maxHpIncrease_;
  d_skillPowerIncrease = skillPowerIncrease_;
  d_armorIncrease = armorIncrease_;
}

void PlayerParams::OnDestroy() {
  engine::Singleton<ObjectRegistry<PlayerParams>>::Get().Remove(gameObject(), *this);
  StopListeningFireButton();
}

void PlayerParams::OnPhotonInstantiate(const realtime::MessageInfo&) {
  playerParamsSlots_.clear();
  unuseLevelsCount_ = 0;
  const bool hero = GetComponent<PlayerHealth>() != nullptr;
  if (hero) ClearAll();
  bots::Bot* bot = GetComponent<bots::Bot>();
  if (hero && !bot) {
    if (auto* view = GetComponent<realtime::NetworkView>()) maxHp.SetAsPlayerHealth(*view);
    // The zero check keeps a repeated instantiation from subscribing twice, since only one
    // subscription id is kept for unsubscribing.
    if (IsMine() && fireButtonListener_ == 0) {
      fireButtonListener_ = hud::FireButton::onFireButtonChangeState().Subscribe(
          [this](bool pressed) { OnFireButtonChangeState(pressed); });
    }
  }
  if (bot) maxHp.SetAsBotHealth(*bot);
}

void PlayerParams::OnDespawned() {
  // Has to come before the stats are reset. A delayed removal still running would otherwise find
  // its handle gone, or given to a new modifier once the counters restart.
  StopListeningFireButton();
  unuseLevelsCount_ = 0;
  for (int i = 0; CharackterParam* s = AllStats(i); ++i) s->SetDefaultValues();
  maxHpIncrease_ = d_maxHpIncrease;
  skillPowerIncrease_ = d_skillPowerIncrease;
  armorIncrease_ = d_armorIncrease;
  cdCoef_ = 1;
}

void PlayerParams::StopListeningFireButton() {
  if (fireButtonListener_ != 0) hud::FireButton::onFireButtonChangeState().Unsubscribe(fireButtonListener_);
  fireButtonListener_ = 0;
  StopSlowMotionRemove();
  // Forgets the handle without removing the modifier; on despawn the reset of speed that follows
  // drops it.
  attackCoefIndex = -1;
}

void PlayerParams::StopSlowMotionRemove() {
  if (slowMotionRemove) StopCoroutine(slowMotionRemove);
  slowMotionRemove = {};
}

void PlayerParams::OnFireButtonChangeState(bool pressed) {
  if (pressed) {
    // A new press while the last shot's modifier is still waiting to be removed replaces it, so
    // two never add up.
    if (attackCoefIndex != -1) {
      StopSlowMotionRemove();
      speed.RemoveMultValue(attackCoefIndex);
    }
    attackCoefIndex = speed.AddMultValue(attackMooveCoef_);
    return;
  }
  if (attackCoefIndex == -1) return;
  const hud::FireButton* button = hud::FireButton::GetFireButton();
  const float held = button ? button->GetFireTime() : 0.0f;
  const float minTime = button ? button->GetFireMinTime() : 0.0f;
  // The modifier lasts at least the button's minimum fire time. With a minimum of 0.5 s and a
  // press of 0.2 s it goes 0.3 s after release. Without a button both times are 0 and it goes at
  // once, as it does on an inactive object, which cannot run the coroutine.
  if (held >= minTime || !gameObject().activeInHierarchy()) {
    speed.RemoveMultValue(attackCoefIndex);
    attackCoefIndex = -1;
    return;
  }
  StopSlowMotionRemove();
  slowMotionRemove = StartCoroutine(SlowMotionRemove(minTime - held, attackCoefIndex));
}

engine::Routine PlayerParams::SlowMotionRemove(float delay, int index) {
  co_await engine::WaitForSeconds{delay};
  // Cleared once the wait is over, so StopSlowMotionRemove does not later try to stop a routine
  // that has ended. The index is still the current one, because a new press stops this routine
  // before it takes another handle.
  slowMotionRemove = {};
  speed.RemoveMultValue(index);
  attackCoefIndex = -1;
}

int PlayerParams::GetMobDefaultDamage(int baseDamage) {
  switch (run::GameModeController::gameMode()) {
    case run::GameModeType::trials:
      // Without a controller instance the switch is left and the skill's own damage is used.
      if (const modes::TrialsModeController* trials = engine::Singleton<modes::TrialsModeController>::Get()) return trials->GetMobDamage();
      break;
    case run::GameModeType::expedition:
      if (const modes::ExpeditionController* expedition = engine::Singleton<modes::ExpeditionController>::Get()) return expedition->mobDamage();
      break;
    default:
      break;
  }
  return baseDamage;
}

int PlayerParams::GetBossDefaulDamage(int baseDamage) {
  switch (run::GameModeController::gameMode()) {
    case run::GameModeType::trials:
      if (const modes::TrialsModeController* trials = engine::Singleton<modes::TrialsModeController>::Get()) return trials->GetBossDamage();
      break;
    case run::GameModeType::expedition:
      if (const modes::ExpeditionController* expedition = engine::Singleton<modes::ExpeditionController>::Get()) return expedition->bossDamage();
      break;
    default:
      break;
  }
  return baseDamage;
}

// A resist of 100 gives 0.5, -20 gives -0.25, and -50 or less gives -1.
float PlayerParams::GetPhisicDamageReduction() const {
  constexpr float kMostNegative = -1.0f;
  const float r = resist.GetValue();
  if (r <= -50.0f) return kMostNegative;  // resist / (resist + 100) is -1 at -50 and falls without bound below
  return r / (r + 100.0f);
}

// Resets the base only; modifiers stay, and fullVal and the shared maximum follow at the next
// UpdateFullVal.
void PlayerParams::SetMaxHpStartValue() { maxHp.baseValue = static_cast<float>(maxHpStartValue); }
void PlayerParams::SetHpIncreaseDefaultValue() { maxHpIncrease_ = maxHpIncreaseStartValue; }
void PlayerParams::SetDamageStartValue() { skillPower.baseValue = static_cast<float>(damageStartValue); }
void PlayerParams::SetDamageIncreaseDefaultValue() { skillPowerIncrease_ = damageIncreaseStartValue; }

// Drops the modifiers and keeps the bases. Each stat emits its change signal, even one that had no
// modifiers.
void PlayerParams::ClearAll() {
  for (int i = 0; CharackterParam* s = AllStats(i); ++i) s->Clear();
}

void PlayerParams::ClearAllParams() {
  for (int i = 0; CharackterParam* s = AllStats(i); ++i) {
    // Movement and turning keep their modifiers, among them the fire button's, whose handle this
    // class still holds.
    if (s != &speed && s != &rotatonSpeed_) s->Clear();
  }
}

// Raises the bases by one level's gains, with the perks' bonuses on top, and keeps the share of
// health. With no modifiers, a maximum of 200, health of 100, a gain of 20 and a perk worth 10,
// the maximum becomes 230 and health 100 * 230 / 200 = 115.
void PlayerParams::SetStatsOnLevelUp() {
  // Read before the base changes, as the old maximum is the divisor for the health share.
  const float before = maxHp.GetValue();
  PlayerPerks* perks = GetComponent<PlayerPerks>();
  const int a = perks && perks->HavePerk(PerkType::add_helth_on_lvlUp)
                    ? static_cast<int>(perks->GetPerkValue(PerkType::add_helth_on_lvlUp)) : 0;
  maxHp.baseValue += static_cast<float>(a + maxHpIncrease_);
  // Refreshed at once, so the health share and the shared MaxHp read the new maximum.
  maxHp.UpdateFullVal();
  if (PlayerHealth* health = GetComponent<PlayerHealth>(); health && before > 0) {
    health->SetHealth(static_cast<int>(static_cast<float>(health->health()) * maxHp.GetValue() / before));
  }
  const int b = perks && perks->HavePerk(PerkType::add_sp_on_lvlUp)
                    ? static_cast<int>(perks->GetPerkValue(PerkType::add_sp_on_lvlUp)) : 0;
  // GetValue computes skill power and resist afresh, so its readers see the new bases at once;
  // fullVal and the change signal wait for the next UpdateFullVal.
  skillPower.baseValue += static_cast<float>(b + skillPowerIncrease_);
  resist.baseValue += static_cast<float>(armorIncrease_);
  UpdateUI();
}

namespace {
// The two kinds of modifier number their handles separately, so the same number can exist in both
// maps. A removal has to pass the same isMult as the addition did.
int AddModifier(CharackterParam& param, float value, bool isMult) {
  return isMult ? param.AddMultValue(value) : param.AddAdditiveValue(value);
}
void RemoveModifier(CharackterParam& param, int handle, bool isMult) {
  if (isMult) {
    param.RemoveMultValue(handle);
  } else {
    param.RemoveAdditiveValue(handle);
  }
}
}  // namespace

int PlayerParams::AddRotatonSpeedModifier(float value, bool isMult) { return AddModifier(rotatonSpeed_, value, isMult); }

void PlayerParams::RemoveRotatonSpeedModifier(int handle, bool isMult) { RemoveModifier(rotatonSpeed_, handle, isMult); }

int PlayerParams::AddCastSpeedModifier(float value, bool isMult) { return AddModifier(castSpeed_, value, isMult); }

void PlayerParams::RemoveCastSpeedModifier(int handle, bool isMult) { RemoveModifier(castSpeed_, handle, isMult); }

int PlayerParams::AddCritDamageModifier(float value, bool isMult) { return AddModifier(critDamage_, value, isMult); }

void PlayerParams::UpdateUI() {
  // Other clients' heroes and combatants without a PlayerController leave the health display
  // alone.
  if (!GetComponent<PlayerController>() || !engine::Singleton<hud::HUDManager>::Get() || !IsMine()) return;
  if (PlayerHealth* health = GetComponent<PlayerHealth>()) health->UpdateHealthUI();
}

bool PlayerParams::IsMine() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  return view && view->isMine();
}

// The question goes to all clients, but the ownership check in UpdateStatsOnOtherPlayers lets only
// the owner's copy reply.
void PlayerParams::UpdateHeroParams() {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&PlayerParams::AskOwnerParamsRPC>(realtime::RpcTarget::All);
}

void PlayerParams::AskOwnerParamsRPC() { UpdateStatsOnOtherPlayers(); }

void PlayerParams::UpdateStatsOnOtherPlayers() {
  if (!IsMine()) return;
  GetComponent<realtime::NetworkView>()->RPC<&PlayerParams::UpdateOwnerParamsRPC>(
      realtime::RpcTarget::Others, maxHp.GetFullAdditiveValue(), maxHp.baseValue);
}

void PlayerParams::UpdateOwnerParamsRPC(float hpAdditiveVal, float baseVal) {
  // Set before the modifier is added, because AddAdditiveValue recomputes the stat and emits its
  // signal with whatever base it finds.
  maxHp.baseValue = baseVal;
  const float diff = hpAdditiveVal - maxHp.GetFullAdditiveValue();
  maxHp.AddAdditiveValue(diff >= 0 ? diff : hpAdditiveVal);
}

void PlayerParams::AddNetPlayersMaxHp(float maxHpAdd, int index) {
  // Sent to the others only, so the owner has to change its own maxHp separately. The index lets a
  // later RemoveNetPlayersMaxHp name the same modifier.
  if (IsMine()) GetComponent<realtime::NetworkView>()->RPC<&PlayerParams::AddMaxHp>(realtime::RpcTarget::Others, maxHpAdd, index);
}

void PlayerParams::RemoveNetPlayersMaxHp(int index) {
  if (IsMine()) GetComponent<realtime::NetworkView>()->RPC<&PlayerParams::RemoveMaxHp>(realtime::RpcTarget::Others, index);
}

void PlayerParams::SetSkillPower(float value) {
  // Unlike the hit-point calls this one targets everyone, so the owner's own base is set by the
  // same message.
  if (IsMine()) GetComponent<realtime::NetworkView>()->RPC<&PlayerParams::SetSp>(realtime::RpcTarget::All, value);
}

// Has no ownership check, since the receiver accepts the master as well as the owner.
void PlayerParams::AddSpAdditiveVal(float value) {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&PlayerParams::IncreaseSpRPC>(realtime::RpcTarget::All, value);
}

template <class F>
void PlayerParams::KeepHealthShare(F&& change) {
  // A hero's PlayerHealth is preferred; other combatants fall back to whatever Health they carry.
  Health* health = GetComponent<PlayerHealth>();
  if (!health) health = GetComponent<Health>();
  const int h = health ? health->health() : 0;
  // A remote copy reads the owner's maximum, which arrives before this call and already holds
  // the change; its mirrored modifiers give the same ratio whatever the arrival order.
  const float before = maxHp.LocalValue();
  change();
  const float after = maxHp.LocalValue();
  // Health of 150 out of 200, with the maximum raised by 100, becomes 150 / 200 * 300 = 225. A
  // previous maximum of zero or less has no share to keep, so health is left alone.
  if (health && before > 0) health->SetHealth(static_cast<int>(static_cast<float>(h) / before * after));
}

void PlayerParams::AddMaxHp(float maxHpAdd, int index) {
  // If the index is already taken here, the modifier lands on the next free handle instead.
  KeepHealthShare([&] { maxHp.AddAdditiveValue(maxHpAdd, index); });
}

void PlayerParams::RemoveMaxHp(int index) {
  KeepHealthShare([&] { maxHp.RemoveAdditiveValue(index); });
}

void PlayerParams::SetSp(float value) { skillPower.baseValue = value; }

// The handle is dropped, so the addition stays until skill power is cleared or reset.
void PlayerParams::IncreaseSpRPC(float value) { skillPower.AddAdditiveValue(value); }

}  // namespace player
