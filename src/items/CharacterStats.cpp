#include "src/items/CharacterStats.h"

#include "src/heroes/HeroesController.h"
#include "src/player/roster/HeroData.h"

namespace items {
namespace {

const player::HeroData* CurrentHero() {
  const heroes::HeroesController* roster = heroes::HeroesController::Get();
  return roster ? roster->GetCurrentHeroData() : nullptr;
}

}  // namespace

int CharacterStats::GetHealth() {
  const player::HeroData* hero = CurrentHero();
  return hero ? static_cast<int>(hero->health) : 0;
}

float CharacterStats::GetCastSpeed() { return kBaseSpeed; }

float CharacterStats::GetDps() {
  const player::HeroData* hero = CurrentHero();
  return hero ? static_cast<float>(static_cast<int>(hero->damage)) / GetCastSpeed() : 0.0f;
}

}  // namespace items
