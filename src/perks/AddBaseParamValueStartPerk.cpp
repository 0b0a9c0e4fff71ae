/*
 * Applies a set of stat changes to one hero and turns one of them into description text. Impact
 * walks the fields, skips those left at 0, sets health from the resulting maximum and, on the
 * client that owns a human hero, refreshes the other players' copies and the UI. TalantApply takes
 * the same path for the current player's hero. The perk keeps no record of where it was applied,
 * so a second Impact on the same hero adds its amounts again.
 */
#include "src/perks/AddBaseParamValueStartPerk.h"

#include "engine/Format.h"
#include "engine/GameObject.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/BotsController.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/net/connection/PlayerProperty.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameManager.h"

namespace perks {
namespace {

// Description numbers in the game's number format (en-US, shortest round trip).
std::string Number(float value) { return engine::ToString(value); }
// Takes a fraction, so 0.25 becomes "25%".
std::string Percent(float value) { return Number(value * 100.0f) + "%"; }

}  // namespace

void AddBaseParamValueStartPerk::Impact(engine::GameObject& hero) const {
  auto* params = hero.GetComponent<player::PlayerParams>();
  if (!params) return;
  if (baseHpAdd != 0) {
    params->maxHp.baseValue += baseHpAdd;
    params->maxHp.UpdateFullVal();
  }
  if (maxHpAdd != 0) params->maxHp.AddAdditiveValue(maxHpAdd);
  if (speedAdd != 0) params->speed.AddAdditiveValue(speedAdd);
  // The flag separates a flat amount (false) from a multiplier (true); rotationSpeedMult goes
  // through the same method below with true.
  if (rotationSpeedAdd != 0) params->AddRotatonSpeedModifier(rotationSpeedAdd, false);
  if (baseAttack != 0) params->skillPower.baseValue += baseAttack;
  if (skillPowerAdd != 0) params->skillPower.AddAdditiveValue(skillPowerAdd);
  if (resistAdd != 0) params->resist.AddAdditiveValue(resistAdd);
  if (critChanceAdd != 0) params->critChance.AddAdditiveValue(critChanceAdd);
  if (critDamageAdd != 0) {
    params->AddCritDamageModifier(critDamageAdd, false);
    // The room reads the player's crit damage bonus from its property.
    const realtime::RoomPlayer* local = realtime::RealtimeClient::Get().localPlayer();
    if (local && !bots::BotsController::IsBot(&hero)) {
      // Adds to the bonus already held instead of replacing it, so several perks stack: 0.25 held
      // and 0.5 here leave 0.75. Bots are excluded because the property sits on this client's
      // player, not on the bot.
      const float held = net::PhotonPlayerExtensions::Get<float>(local, net::PlayerProperty::addCritDamage);
      net::PhotonPlayerExtensions::Set<float>(*local, net::PlayerProperty::addCritDamage, held + critDamageAdd);
    }
  }
  if (baseCastSpeed != 0) params->SetCastSpeed(baseCastSpeed);
  if (castSpeedAdd != 0) params->AddCastSpeedModifier(castSpeedAdd, false);
  if (maxHpMult != 0) params->maxHp.AddMultValue(maxHpMult);
  if (speedMult != 0) params->speed.AddMultValue(speedMult);
  if (rotationSpeedMult != 0) params->AddRotatonSpeedModifier(rotationSpeedMult, true);
  if (skillPowerMult != 0) params->skillPower.AddMultValue(skillPowerMult);
  if (resistMult != 0) params->resist.AddMultValue(resistMult);
  if (critChanceMult != 0) params->critChance.AddMultValue(critChanceMult);
  if (castSpeedMult != 0) params->AddCastSpeedModifier(castSpeedMult, true);
  // Has to follow the maxHp changes above, so that health matches the final maximum. The cast
  // drops the fraction: 1250.7 gives 1250.
  if (auto* health = hero.GetComponent<player::PlayerHealth>()) health->SetHealth(static_cast<int>(params->maxHp.GetValue()));
  const auto* view = hero.GetComponent<realtime::NetworkView>();
  if (view && view->isMine() && !bots::BotsController::IsBot(&hero)) {
    params->UpdateStatsOnOtherPlayers();
    params->UpdateUI();
  }
}

void AddBaseParamValueStartPerk::TalantApply() const {
  if (engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer()) Impact(*hero);
}

std::string AddBaseParamValueStartPerk::GetValueForDescription(int val) const {
  const float times = static_cast<float>(val);
  // The first nonzero field wins and the rest go unmentioned: maxHpAdd 50 with critChanceAdd 0.1
  // at val 2 reads "100".
  if (maxHpAdd != 0) return Number(maxHpAdd * times);
  if (skillPowerAdd != 0) return Number(skillPowerAdd * times);
  if (resistAdd != 0) return Number(resistAdd * times);
  if (critChanceAdd != 0) return Percent(critChanceAdd * times);
  if (critDamageAdd != 0) return Number(critDamageAdd * times);
  // castSpeedAdd sits among the multipliers because it is also shown as a percentage: 0.25 at val
  // 2 reads "50%".
  for (float fraction : {castSpeedAdd, maxHpMult, skillPowerMult, resistMult, critChanceMult, castSpeedMult}) {
    if (fraction != 0) return Percent(fraction * times);
  }
  // Reached when only fields outside the checks above are set, such as speedAdd or baseAttack.
  return {};
}

}  // namespace perks
