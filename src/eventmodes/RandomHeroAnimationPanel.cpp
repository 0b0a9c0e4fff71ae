/*
 * Plays a timed reveal once the level has loaded: an empty panel, portraits in quick turn, then
 * the current hero, held until the panel closes. It is all one coroutine, with the start event
 * first and the finish event last. A second loading event stops the running coroutine and begins
 * anew, so a start event can go without its finish.
 */
#include "src/eventmodes/RandomHeroAnimationPanel.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/eventmodes/RandomHeroAnimationEvents.h"
#include "src/heroes/HeroesController.h"
#include "src/player/roster/HeroConfig.h"
#include "src/player/roster/HeroData.h"
#include "src/run/GameManagerEvents.h"

namespace eventmodes {

void RandomHeroAnimationPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &RandomHeroAnimationPanel::canvasGroup_);
  t.Widget("content/heroImage", &RandomHeroAnimationPanel::heroImage_);
  t.Widget("content/heroName", &RandomHeroAnimationPanel::heroNameText_);
}

void RandomHeroAnimationPanel::Awake() {
  ShowGroup(false);
  subs_.Add<run::OnLevelLoadingFinishedEvent>(this, &RandomHeroAnimationPanel::OnLevelLoadingFinished);
}

void RandomHeroAnimationPanel::OnLevelLoadingFinished() {
  if (showing_) StopCoroutine(showing_);
  showing_ = StartCoroutine(ShowAnimation());
}

// Alpha alone would leave an invisible panel that still catches clicks, so the input flags change
// with it.
void RandomHeroAnimationPanel::ShowGroup(bool shown) {
  canvasGroup_->set_alpha(shown ? 1.0f : 0.0f);
  canvasGroup_->set_interactable(shown);
  canvasGroup_->set_blocksRaycasts(shown);
}

engine::Routine RandomHeroAnimationPanel::ShowAnimation() {
  auto& bus = core::GlobalEventManager::Get();
  bus.GetEvent<OnRandomHeroAnimationStartEvent>().Publish();
  ShowGroup(true);
  heroImage_->gameObject().SetActive(false);
  heroNameText_->set_text("");
  co_await engine::WaitForSeconds{kStartWait};

  heroImage_->gameObject().SetActive(true);
  const heroes::HeroesController* heroes = heroes::HeroesController::Get();
  const player::HeroData* drawn = heroes != nullptr ? heroes->GetCurrentHeroData() : nullptr;
  const std::vector<const player::HeroConfig*> portraits =
      heroes != nullptr ? heroes->GetAllRareAndEpicHeroes("") : std::vector<const player::HeroConfig*>{};
  // Each portrait stays 0.05 seconds, so 20 heroes take 3 * 20 * 0.05 = 3 seconds. Without a
  // HeroesController the list is empty and the spin is skipped.
  for (int spin = 0; spin < kSpins; ++spin) {
    for (const player::HeroConfig* hero : portraits) {
      heroImage_->set_sprite(hero->icon);
      heroNameText_->set_text(hero->GetHeroLocalizedName());
      co_await engine::WaitForSeconds{kPortraitWait};
    }
  }
  // With no current hero the last portrait shown stays up for the closing wait.
  if (drawn != nullptr && drawn->config != nullptr) {
    heroImage_->set_sprite(drawn->config->icon);
    heroNameText_->set_text(drawn->config->GetHeroLocalizedName());
  }
  co_await engine::WaitForSeconds{kEndWait};

  // Hidden before the finish event, so its listeners find the panel already closed and no longer
  // blocking input.
  ShowGroup(false);
  bus.GetEvent<OnRandomHeroAnimationFinishEvent>().Publish();
}

}  // namespace eventmodes
