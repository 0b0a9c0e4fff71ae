/*
 * Changes the target's PlayerParams by the amounts set in the asset, where a field of 0 means no
 * change. Apply adds the additive modifiers first and the multipliers after them, then refreshes
 * the interface if the target belongs to this client.
 */
#include "src/core/data/ChangePlayerParamsEffect.h"

#include "realtime/NetworkView.h"
#include "src/player/health/Health.h"
#include "src/player/stats/PlayerParams.h"

namespace effects {

namespace {

// Adds to the maximum health keeping the share of hit points; the others hear the amount.
void AddMaxHp(player::PlayerParams& params, player::Health* health, float amount) {
  // Read before the modifier goes in, since the share needs the old maximum: 60 of 100 hit points
  // with 50 added gives 60 / 100 * 150 = 90. A maximum of 0 skips the rescaling and its division.
  const float before = params.maxHp.GetValue();
  const int handle = params.maxHp.AddAdditiveValue(amount);
  if (health && before > 0) {
    health->SetHealth(static_cast<int>(static_cast<float>(health->health()) / before * params.maxHp.GetValue()));
  }
  // The handle of the local modifier goes along with the amount.
  params.AddNetPlayersMaxHp(amount, handle);
}

void Add(player::CharackterParam& param, float add) {
  if (add != 0) param.AddAdditiveValue(add);
}

void Mult(player::CharackterParam& param, float mult) {
  if (mult != 0) param.AddMultValue(mult);
}

}  // namespace

void ChangePlayerParamsEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*,
                                     const std::any&) const {
  player::PlayerParams* params = player::PlayerParams::GetPlayerParams(&affectedObject);
  if (!params) return;
  player::Health* health = player::Health::GetHealth(&affectedObject);
  if (maxHpAdd != 0) AddMaxHp(*params, health, maxHpAdd);
  // The share is taken of the base value, not of the maximum just raised: a base of 200 and 0.1
  // add 20.
  if (hpFromBaseValueAdd != 0) AddMaxHp(*params, health, params->maxHp.baseValue * hpFromBaseValueAdd);
  Add(params->speed, speedAdd);
  Add(params->skillPower, skillPowerAdd);
  Add(params->skillPower, damageFromBaseValueAdd * params->skillPower.baseValue);
  Add(params->resist, resistAdd);
  Add(params->critChance, critChanceAdd);
  // The flag picks the kind of modifier: false for the additive fields here, true for the
  // multipliers below.
  if (rotationSpeedAdd != 0) params->AddRotatonSpeedModifier(rotationSpeedAdd, false);
  if (castSpeedAdd != 0) params->AddCastSpeedModifier(castSpeedAdd, false);
  Mult(params->maxHp, maxHpMult);
  Mult(params->speed, speedMult);
  Mult(params->skillPower, skillPowerMult);
  Mult(params->resist, armorMult);
  Mult(params->critChance, critChanceMult);
  if (rotationSpeedMult != 0) params->AddRotatonSpeedModifier(rotationSpeedMult, true);
  if (castSpeedMult != 0) params->AddCastSpeedModifier(castSpeedMult, true);
  const auto* view = affectedObject.GetComponent<realtime::NetworkView>();
  if (view && view->isMine()) params->UpdateUI();
}

}  // namespace effects
