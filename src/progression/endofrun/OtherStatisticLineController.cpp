/*
 * Collects the cards among its child objects once and reveals them in turn from a coroutine.
 */
#include "src/progression/endofrun/OtherStatisticLineController.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "src/progression/endofrun/StatisticCardController.h"

namespace progression {

void OtherStatisticLineController::Awake() {
  for (int i = 0; i < transform().childCount(); ++i) {
    if (auto* card = transform().GetChild(i).gameObject().GetComponent<StatisticCardController>()) cards_.emplace_back(card);
  }
}

void OtherStatisticLineController::StartAppearCards() {
  // A restart stops the running sequence first, so two never drive the cards together.
  if (routine_) StopCoroutine(routine_);
  routine_ = StartCoroutine(AppearCards());
}

engine::Routine OtherStatisticLineController::AppearCards() {
  for (const engine::Ref<StatisticCardController>& card : cards_) {
    if (StatisticCardController* shown = card.get()) shown->Appear(appearTime_);
    // The wait also runs for a card that no longer exists, keeping the rhythm.
    co_await engine::WaitForSeconds{appearTime_};
  }
  routine_ = {};
}

}  // namespace progression
