/*
 * Holds the steps shared by the skin windows, without any state of its own: callers pass in their
 * content object and animation on each call. Open and Close announce themselves by events, and Try
 * hands the hero to the roster before the run is requested.
 */
#include "src/heroes/screen/HeroSkinWindow.h"

#include "engine/GameObject.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/HeroesController.h"
#include "src/player/roster/HeroConfig.h"
#include "src/run/GameStartEvents.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace heroes {

player::HeroData* HeroSkinWindow::HeroDataOf(const player::HeroConfig& hero) {
  HeroesController* roster = HeroesController::Get();
  if (!roster) return nullptr;
  if (player::HeroData* owned = roster->GetHeroDataByConfig(hero)) return owned;
  return &roster->GetLockedHeroData(hero);
}

void HeroSkinWindow::Open(engine::GameObject& content, ui::WindowUIAnimation* animation, const player::HeroConfig& hero,
                          const std::string& skinName) {
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  if (content.activeSelf()) bus.GetEvent<OnHeroSkinOfferWindowCloseEvent>().Publish();
  content.SetActive(true);
  if (animation) animation->PlayShowAnimation();
  bus.GetEvent<OnHeroSkinOfferWindowOpenEvent>().Publish(hero.GetSkin(skinName));
}

void HeroSkinWindow::Close(engine::GameObject& content, ui::WindowUIAnimation* animation) {
  // The callback may run after this call has returned, so it holds a Ref and looks the object up
  // again.
  const engine::Ref<engine::GameObject> shown(&content);
  const auto hidden = [shown] {
    engine::GameObject* go = shown.get();
    // Content already gone or hidden ends here, so a second callback publishes no second close
    // event.
    if (!go || !go->activeSelf()) return;
    core::GlobalEventManager::Get().GetEvent<OnHeroSkinOfferWindowCloseEvent>().Publish();
    go->SetActive(false);
  };
  // Without an animation the same steps run at once.
  if (animation) animation->PlayHideAnimation(hidden);
  else hidden();
}

void HeroSkinWindow::Try(const player::HeroConfig& hero, const std::string& skinName) {
  if (HeroesController* roster = HeroesController::Get()) roster->AddTrainingHero(hero.heroName, skinName);
  core::GlobalEventManager::Get().GetEvent<run::OnTryButtonClickEvent>().Publish();
}

}  // namespace heroes
