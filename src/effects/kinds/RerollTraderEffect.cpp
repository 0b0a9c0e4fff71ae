/*
 * Rerolls the shop of the trader closest to the current player's hero; the affected object plays
 * no part in the choice.
 */
#include "src/core/data/RerollTraderEffect.h"

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "src/dungeon/traders/TraderController.h"
#include "src/run/GameManager.h"

namespace effects {

void RerollTraderEffect::Apply(engine::GameObject&, engine::GameObject*, engine::GameObject*, const std::any&) const {
  const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (!hero) return;
  const engine::Vector3 from = hero->transform().position();
  dungeon::TraderController* nearest = nullptr;
  // The starting value doubles as a range limit: a trader must be nearer than this to count. The
  // strict comparison below keeps the first of two equally near traders.
  float best = 100000.0f;
  for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(dungeon::TraderController::kTag)) {
    auto* trader = go->GetComponent<dungeon::TraderController>();
    const float distance = glm::distance(from, go->transform().position());
    if (trader && distance < best) {
      best = distance;
      nearest = trader;
    }
  }
  if (nearest) nearest->RerollShop();
}

}  // namespace effects
