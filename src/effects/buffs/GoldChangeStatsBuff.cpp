/*
 * Turns the hero's gold into extra maximum health through one additive modifier, which is updated
 * whenever the number of full goldCoef steps changes. Current health is rescaled so that its share
 * of the maximum stays the same.
 */
#include "src/effects/buffs/GoldChangeStatsBuff.h"

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "src/player/health/Health.h"
#include "src/player/stats/PlayerParams.h"
#include "src/shop/GoldController.h"

namespace effects {

GoldChangeStatsBuff::~GoldChangeStatsBuff() {
  // The listener captures this, so it must be removed before the object goes.
  if (shop::GoldController* gold = gold_.get(); gold && goldListener_ != 0) gold->onGoldChange().Unsubscribe(goldListener_);
}

void GoldChangeStatsBuff::LinkAssets(const engine::DataReader& entry, const BuffAssets&) {
  if (goldCoef == 0) entry.Fail("goldCoef", "must not be 0");
}

void GoldChangeStatsBuff::OnStart() {
  BuffBase::OnStart();
  engine::GameObject* hero = affectedObject();
  player::PlayerParams* params = player::PlayerParams::GetPlayerParams(hero);
  shop::GoldController* gold = hero ? hero->GetComponent<shop::GoldController>() : nullptr;
  // A set listener id stops a second start from adding another modifier and subscription.
  if (!params || !gold || goldCoef == 0 || goldListener_ != 0) return;
  oldGoldVal_ = 0;
  handle_ = params->maxHp.AddAdditiveValue(0);
  gold_ = gold;
  goldListener_ = gold->onGoldChange().Subscribe([this](int amount) { OnGoldChange(amount); });
  // Counts the gold already held, starting from the 0 set above.
  OnGoldChange(gold->goldval());
}

void GoldChangeStatsBuff::OnGoldChange(int gold) {
  // Whole-number division: with goldCoef 100 and hpPerGold 5, 250 gold gives 2 steps and +10, 290
  // changes nothing, and 180 goes back to +5.
  const int steps = gold / goldCoef;
  const int oldSteps = oldGoldVal_ / goldCoef;
  oldGoldVal_ = gold;
  player::PlayerParams* params = player::PlayerParams::GetPlayerParams(affectedObject());
  if (steps == oldSteps || !params) return;
  curHpAdd_ += hpPerGold * (steps - oldSteps);
  const float before = params->maxHp.GetValue();
  params->maxHp.UpdateAdditiveValue(handle_, static_cast<float>(curHpAdd_));
  if (player::Health* health = affectedObjHealth(); health && before > 0) {
    // At 50 of 100 health, a maximum raised to 110 gives 55.
    health->SetHealth(static_cast<int>(params->maxHp.GetValue() * static_cast<float>(health->health()) / before));
  }
}

}  // namespace effects
