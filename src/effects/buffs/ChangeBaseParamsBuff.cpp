/*
 * Turns the authored stat fields into modifiers on the target's PlayerParams and takes them back
 * when the buff ends. OnStart passes the fields to Add, which notes stat, kind and returned handle
 * in modifiers_; OnEnd hands those notes to Remove. Repeated start steps add further entries, so
 * one stat may have several. Add and Remove must branch alike, because a handle is given back
 * through the counterpart of the call that issued it.
 */
#include "src/effects/buffs/ChangeBaseParamsBuff.h"

#include "realtime/NetworkView.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/player/health/Health.h"
#include "src/player/stats/PlayerParams.h"

namespace effects {

namespace {

// Sets the health to the same share of the new maximum.
template <class F>
void KeepHealthShare(player::PlayerParams& params, player::Health* health, F&& change) {
  // The old maximum has to be read before change() alters it; a maximum of 0 skips the rescale and
  // its division. With 33 of 100 hit points and 50 added, the result is 33 / 100 * 150 = 49.5,
  // which the cast cuts to 49.
  const float before = params.maxHp.GetValue();
  change();
  if (health && before > 0) {
    health->SetHealth(static_cast<int>(static_cast<float>(health->health()) / before * params.maxHp.GetValue()));
  }
}

}  // namespace

// Turning and cast speed would fall into the default and reach maxHp, so Add and Remove handle
// both before calling this.
player::CharackterParam& ChangeBaseParamsBuff::Param(player::PlayerParams& params, Stat stat) {
  switch (stat) {
    case Stat::speed: return params.speed;
    case Stat::skillPower: return params.skillPower;
    case Stat::resist: return params.resist;
    case Stat::critChance: return params.critChance;
    default: return params.maxHp;
  }
}

// With isOnlyMine set, a target that is gone or has no NetworkView counts as foreign too.
bool ChangeBaseParamsBuff::IsForeign() const {
  if (!isOnlyMine) return false;
  const engine::GameObject* target = affectedObject();
  const auto* view = target ? target->GetComponent<realtime::NetworkView>() : nullptr;
  return !view || !view->isMine();
}

void ChangeBaseParamsBuff::OnStart() {
  BuffBase::OnStart();
  if (IsForeign()) return;
  // A stacking buff whose count equals maxStacks adds no further modifiers at this step; potions
  // are exempt.
  if (useStacks && curStacksCount() == maxStacks && buffTag != BuffTag::potion) return;
  if (buffTag == BuffTag::potion) CountFightsDown();
  player::PlayerParams* params = player::PlayerParams::GetPlayerParams(affectedObject());
  if (!params) return;
  // Both arrays must follow the order of Stat, since the loop index is cast to it: index 2 is
  // rotationSpeed in each.
  const float adds[] = {maxHpAdd, speedAdd, rotationSpeedAdd, skillPowerAdd, resistAdd, critChanceAdd, castSpeedAdd};
  const float mults[] = {maxHpMult, speedMult, rotationSpeedMult, skillPowerMult, resistMult, critChanceMult, castSpeedMult};
  for (int stat = 0; stat < 7; ++stat) Add(*params, static_cast<Stat>(stat), false, adds[stat]);
  for (int stat = 0; stat < 7; ++stat) Add(*params, static_cast<Stat>(stat), true, mults[stat]);
}

void ChangeBaseParamsBuff::Add(player::PlayerParams& params, Stat stat, bool isMult, float value) {
  // A 0 means the field is unused, for multipliers as well, and leaves no entry to remove.
  if (value == 0) return;
  Modifier modifier{stat, isMult, 0};
  if (stat == Stat::rotationSpeed) {
    modifier.handle = params.AddRotatonSpeedModifier(value, isMult);
  } else if (stat == Stat::castSpeed) {
    modifier.handle = params.AddCastSpeedModifier(value, isMult);
  } else if (stat == Stat::maxHp && !isMult) {
    KeepHealthShare(params, affectedObjHealth(), [&] { modifier.handle = params.maxHp.AddAdditiveValue(value); });
    // The network call gets the handle of the local modifier, so Remove can withdraw both with one
    // number.
    params.AddNetPlayersMaxHp(value, modifier.handle);
  } else {
    player::CharackterParam& param = Param(params, stat);
    modifier.handle = isMult ? param.AddMultValue(value) : param.AddAdditiveValue(value);
  }
  modifiers_.push_back(modifier);
}

void ChangeBaseParamsBuff::Remove(player::PlayerParams& params, const Modifier& modifier) {
  if (modifier.stat == Stat::rotationSpeed) {
    params.RemoveRotatonSpeedModifier(modifier.handle, modifier.isMult);
  } else if (modifier.stat == Stat::castSpeed) {
    params.RemoveCastSpeedModifier(modifier.handle, modifier.isMult);
  } else if (modifier.stat == Stat::maxHp && !modifier.isMult) {
    KeepHealthShare(params, affectedObjHealth(), [&] { params.maxHp.RemoveAdditiveValue(modifier.handle); });
    params.RemoveNetPlayersMaxHp(modifier.handle);
  } else {
    player::CharackterParam& param = Param(params, modifier.stat);
    if (modifier.isMult) {
      param.RemoveMultValue(modifier.handle);
    } else {
      param.RemoveAdditiveValue(modifier.handle);
    }
  }
}

void ChangeBaseParamsBuff::OnEnd() {
  if (!IsForeign()) {
    StopCountingFights();
    if (player::PlayerParams* params = player::PlayerParams::GetPlayerParams(affectedObject())) {
      // Maximum health first, then the others in the order they were added.
      for (const Modifier& modifier : modifiers_) {
        if (modifier.stat == Stat::maxHp && !modifier.isMult) Remove(*params, modifier);
      }
      for (const Modifier& modifier : modifiers_) {
        if (modifier.stat != Stat::maxHp || modifier.isMult) Remove(*params, modifier);
      }
      const engine::GameObject* target = affectedObject();
      const auto* view = target ? target->GetComponent<realtime::NetworkView>() : nullptr;
      if (view && view->isMine()) params->UpdateUI();
    }
    // Emptied even when PlayerParams was not found, so no handle can be removed twice.
    modifiers_.clear();
  }
  BuffBase::OnEnd();
}

}  // namespace effects
