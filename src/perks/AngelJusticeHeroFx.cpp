/*
 * Moves the effect to the current player's position on each update; without a hero it stays where
 * it was.
 */
#include "src/perks/AngelJusticeHeroFx.h"

#include "engine/GameObject.h"
#include "src/run/GameManager.h"

namespace perks {

void AngelJusticeHeroFx::Update() {
  if (const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer()) {
    transform().set_position(hero->transform().position());
  }
}

}  // namespace perks
