/*
 * Merges a perk value into the hero's entry of the same type, makes stronger copies of the perk
 * and formats its value as a percentage.
 */
#include "src/perks/AmplifyEffectsPerk.h"

#include "engine/Format.h"
#include "engine/GameObject.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"

namespace perks {

void AmplifyEffectsPerk::Impact(engine::GameObject& hero) const {
  auto* perks = hero.GetComponent<player::PlayerPerks>();
  if (!perks) return;
  float value = perkValue;
  if (perks->HavePerk(perkType)) {
    // The old value is read before its entry is removed: 0.25 held and 0.5 here leave one entry of
    // 0.75.
    value += perks->GetPerkValue(perkType);
    perks->RemovePerk(perkType);
  }
  perks->AddPerk(perkType, value, false);
}

void AmplifyEffectsPerk::TalantApply() const {
  if (engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer()) Impact(*hero);
}

std::shared_ptr<const HeroStartPerk> AmplifyEffectsPerk::GetAmplifiedPerk(float addVal) const {
  // The raise goes into a copy; this perk keeps its own value.
  auto amplified = std::make_shared<AmplifyEffectsPerk>(*this);
  amplified->perkValue = perkValue + addVal;
  return amplified;
}

std::string AmplifyEffectsPerk::GetValueForDescription(int val) const {
  return engine::ToString(perkValue * static_cast<float>(val) * 100.0f) + "%";
}

}  // namespace perks
