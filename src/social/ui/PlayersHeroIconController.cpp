/*
 * Follows a party member's hero through the party's onHeroNameGet signal, in two separate modes.
 * SetPlayer drives the component's own picture over a subscription kept until OnDestroy. Activate
 * passes sprite names to a callback over a second subscription, which Deactivate ends. Each mode
 * keeps its own player name and listener id, so one can change or stop without touching the other.
 */
#include "src/social/ui/PlayersHeroIconController.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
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
  // A nonzero id means already subscribed, so Awake and SetPlayer can both call this without
  // doubling the listener. If the party was null, the id stays 0 and the next SetPlayer tries
  // again.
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
  // Ends the callback mode first, since its subscription is separate from the one dropped below.
  Deactivate();
  if (net::PlayersGroupController* party = party_.get()) party->onHeroNameGet.Unsubscribe(listener_);
}

void PlayersHeroIconController::SetPlayer(const std::string& player) {
  Listen();
  player_ = player;
  const net::PlayersGroupController* party = party_.get();
  // The signal tells only of later news, so the hero the party already knows is read here. An
  // empty player or no party gives an empty name, which hides the icon.
  ShowHero(party && !player.empty() ? party->HeroNameOf(player) : std::string());
}

void PlayersHeroIconController::OnHeroNameGet(const std::string& player, const std::string& heroName) {
  // An empty player_ means a free place, so even a notification with an empty account must not
  // match it.
  if (!player_.empty() && player == player_) ShowHero(heroName);
}

void PlayersHeroIconController::ShowHero(const std::string& heroName) {
  const std::string sprite = heroName.empty() ? std::string() : ui::MainMenuControler::GetHeroIcon(heroName);
  // The sprite is replaced only by a real one; an unknown hero just hides the object and leaves
  // the old sprite set.
  if (!sprite.empty()) icon_->set_sprite(sprite);
  icon_->gameObject().SetActive(!sprite.empty());
}

void PlayersHeroIconController::Activate(std::function<void(const std::string&)> onIconGet,
                                         const std::string& playerName) {
  // While active, the first callback and player stay in force and playerName is ignored; call
  // Deactivate before following someone else.
  if (isActive_) {
    if (onIconGet && !activeIcon_.empty()) onIconGet(activeIcon_);
    return;
  }
  net::PlayersGroupController* party = engine::Singleton<net::PlayersGroupController>::Get();
  if (party) {
    activeListener_ = party->onHeroNameGet.Subscribe(
        [self = engine::Ref<PlayersHeroIconController>(this)](const std::string& player, const std::string& heroName) {
          if (PlayersHeroIconController* icon = self.get()) icon->OnActiveHeroNameGet(player, heroName);
        });
    activeParty_ = party;
  }
  isActive_ = true;
  onIconGet_ = std::move(onIconGet);
  activePlayer_ = playerName;
  timer_ = StartCoroutine(WaitHero());
}

// Asks nothing: the icon comes with the party's hero notification.
engine::Routine PlayersHeroIconController::WaitHero() {
  while (!isHeroGet_) co_await engine::WaitForSeconds{kAskingPeriodTime};
}

void PlayersHeroIconController::OnActiveHeroNameGet(const std::string& player, const std::string& heroName) {
  if (!isActive_ || player != activePlayer_) return;
  engine::Log::Info("Get player's: " + player + " hero icon: " + heroName);
  // An empty hero name ends neither the wait nor the icon already held.
  if (heroName.empty()) return;
  isHeroGet_ = true;
  // Only the waiting routine stops here. The subscription stays, so a later change of hero reaches
  // the callback too.
  if (timer_) StopCoroutine(timer_);
  timer_ = {};
  activeIcon_ = ui::MainMenuControler::GetHeroIcon(heroName);
  if (onIconGet_) onIconGet_(activeIcon_);
}

void PlayersHeroIconController::Deactivate() {
  if (timer_) StopCoroutine(timer_);
  timer_ = {};
  // Unsubscribes from the party that Activate subscribed to, not from whatever the singleton
  // returns now. When nothing is active the reference is null and the rest is a plain reset.
  if (net::PlayersGroupController* party = activeParty_.get()) party->onHeroNameGet.Unsubscribe(activeListener_);
  activeParty_ = nullptr;
  activeListener_ = 0;
  isHeroGet_ = false;
  isActive_ = false;
  onIconGet_ = nullptr;
  activePlayer_.clear();
  activeIcon_.clear();
}

}  // namespace social
