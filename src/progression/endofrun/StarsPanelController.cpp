/*
 * Lights a row of score stars. Awake collects the gold star under each child, in child order, and
 * ShowScore switches on the first of them. Awake has to run first, as until then the row counts as
 * having no stars.
 */
#include "src/progression/endofrun/StarsPanelController.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace progression {

void StarsPanelController::Awake() {
  for (int i = 0; i < transform().childCount(); ++i) {
    engine::Transform* gold = transform().GetChild(i).Find("Gold");
    if (!gold) {
      engine::Log::Error("StarsPanelController: star " + std::to_string(i) + " has no gold star");
      // A skipped child leaves no gap, so the stars after it move down one index.
      continue;
    }
    goldStars_.push_back(&gold->gameObject());
  }
}

void StarsPanelController::ShowScore(int val) {
  if (val > static_cast<int>(goldStars_.size())) {
    engine::Log::Error("StarsPanelController: a score of " + std::to_string(val) + " for a row of " +
                       std::to_string(goldStars_.size()) + " stars");
  }
  // For three stars, 5 lights all three after the logged error, and -1 lights none.
  const int lit = std::clamp(val, 0, static_cast<int>(goldStars_.size()));
  for (int i = 0; i < lit; ++i) goldStars_[static_cast<std::size_t>(i)]->SetActive(true);
}

int StarsPanelController::litCount() const {
  return static_cast<int>(std::count_if(goldStars_.begin(), goldStars_.end(),
                                        [](const engine::GameObject* star) { return star->activeSelf(); }));
}

}  // namespace progression
