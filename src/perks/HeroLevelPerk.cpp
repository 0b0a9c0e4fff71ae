/*
 * Schedules a single SetLevel call on the client that owns the hero: Impact starts the wait and
 * SetLevelLater finishes it.
 */
#include "src/perks/HeroLevelPerk.h"

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/NetworkView.h"
#include "src/player/hero/Experience.h"
#include "src/run/GameManager.h"

namespace perks {
namespace {

// Runs on the scene's director, so it ends with the game scene.
engine::Routine SetLevelLater(engine::Ref<engine::GameObject> hero, int level) {
  co_await engine::WaitForSeconds{HeroLevelPerk::kDelaySeconds};
  // The hero may be destroyed during the wait, so it is held by a Ref and tested again here.
  if (auto* experience = hero ? hero->GetComponent<player::Experience>() : nullptr) experience->SetLevel(level);
}

}  // namespace

void HeroLevelPerk::Impact(engine::GameObject& hero) const {
  const auto* view = hero.GetComponent<realtime::NetworkView>();
  if (!view || !view->isMine()) return;
  run::GameManager::Get().StartCoroutine(SetLevelLater(engine::Ref<engine::GameObject>(&hero), levelNum));
}

}  // namespace perks
