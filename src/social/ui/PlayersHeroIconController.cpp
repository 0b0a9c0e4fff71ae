#include "src/social/ui/PlayersHeroIconController.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetTable.h"
#include "src/net/party/PlayersGroupController.h"
#include "src/ui/MainMenuControler.h"

namespace social {

void PlayersHeroIconController::BindWidgets(engine::WidgetTable& t) { t.Widget("", &PlayersHeroIconController::icon_); }

void PlayersHeroIconController::Awake() { Listen(); }

// From Awake, or from the place's first call: the icon stands under the member's picture, which
// may still be inactive then.
void PlayersHeroIconController::Listen() {
  if (listener_ != 0) return;
  party_ = engine::Singleton<net::PlayersGroupController>::Get();
  net::PlayersGroupController* party = party_.get();
  if (!party) return;
  listener_ = party->onHeroNameGet.Subscribe(
      [self = engine::Ref<PlayersHeroIconController>(this)](const std::string& player, const std::string& heroName) {
        if (PlayersHeroIconController* icon = self.get()) icon->OnHeroNameGet(player, heroName);
      });
}

void PlayersHeroIconController::OnDestroy() {
  if (net::PlayersGroupController* party = party_.get()) party->onHeroNameGet.Unsubscribe(listener_);
}

void PlayersHeroIconController::SetPlayer(const std::string& player) {
  Listen();
  player_ = player;
  const net::PlayersGroupController* party = party_.get();
  ShowHero(party && !player.empty() ? party->HeroNameOf(player) : std::string());
}

void PlayersHeroIconController::OnHeroNameGet(const std::string& player, const std::string& heroName) {
  if (!player_.empty() && player == player_) ShowHero(heroName);
}

void PlayersHeroIconController::ShowHero(const std::string& heroName) {
  const std::string sprite = heroName.empty() ? std::string() : ui::MainMenuControler::GetHeroIcon(heroName);
  if (!sprite.empty()) icon_->set_sprite(sprite);
  icon_->gameObject().SetActive(!sprite.empty());
}

}  // namespace social
