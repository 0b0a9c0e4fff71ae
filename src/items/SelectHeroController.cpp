#include "src/items/SelectHeroController.h"

#include "engine/Random.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/SelectHeroEvents.h"

namespace items {

void SelectHeroController::GenerateHeroes() {
  rolled_ = heroes_;
  for (int i = static_cast<int>(rolled_.size()) - 1; i > 0; --i) {
    std::swap(rolled_[static_cast<std::size_t>(i)], rolled_[static_cast<std::size_t>(engine::Random::Range(0, i + 1))]);
  }
  selected_ = 0;
}

void SelectHeroController::Show() {
  isShown_ = true;
  core::GlobalEventManager::Get().GetEvent<core::ChoseHeroWindowActivityEvent>().Publish(true);
}

void SelectHeroController::Hide() {
  isShown_ = false;
  core::GlobalEventManager::Get().GetEvent<core::ChoseHeroWindowActivityEvent>().Publish(false);
}

void SelectHeroController::Select(int index) {
  if (index >= 0 && index < static_cast<int>(rolled_.size())) selected_ = index;
}

void SelectHeroController::SetCurrentHero() {
  if (rolled_.empty()) return;
  heroPicked_ = rolled_[static_cast<std::size_t>(selected_)];
}

}  // namespace items
