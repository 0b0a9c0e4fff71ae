/*
 * Ties one row of widgets to a hero that belongs to a room player or to a bot. A player's row
 * needs SetPlayer first, which stores the actor number and looks up the hero, and then
 * SetPlayerSlot, which reads both; a bot's row needs only SetBotSlot. Both ways go through
 * WatchHero, whose subscriptions carry later health, level and experience changes to the widgets.
 * Level and experience changes are also published globally, which makes the panel choose the
 * crown's row again.
 */
#include "src/hud/PlayersItem.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/bots/BotsController.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/PlayersPanelEvents.h"
#include "src/hud/PlayersPanelModels.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/Experience.h"
#include "src/player/hero/HeroSkin.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameManager.h"
#include "src/social/friends/FriendsController.h"
#include "src/ui/widgets/SButton.h"

namespace hud {

namespace {
constexpr engine::Color kLocalPlayerColor{1.0f, 0.86f, 0.3f, 1.0f};
constexpr engine::Color kOtherPlayersColor{0.92f, 0.95f, 1.0f, 1.0f};

// Actor 0 marks a row without a room player, such as a bot's, so the client is not asked.
const realtime::RoomPlayer* FindRoomPlayer(std::int32_t actor) {
  return actor == 0 ? nullptr : realtime::RealtimeClient::Get().FindPlayer(actor);
}
}  // namespace

void PlayersItem::BindWidgets(engine::WidgetTable& t) {
  t.Widget("playerImage", &PlayersItem::playerImage_);
  t.Widget("info/playerName", &PlayersItem::playerName_);
  t.Widget("info/lvlText", &PlayersItem::lvlText_);
  t.Widget("info/crown", &PlayersItem::crown_);
  t.Widget("info/hpBar/fill", &PlayersItem::hpBar_);
  t.Widget("info/hpBar/hpText", &PlayersItem::hpText_);
  t.Widget("info/expBar/fill", &PlayersItem::expBar_);
  t.Widget("addToFriendButton", &PlayersItem::addToFriendButton_);
  t.Click("addToFriendButton", &PlayersItem::AddToFriendsList);
}

// The subscribed callbacks capture this row, so they have to go before it does.
void PlayersItem::OnDestroy() { UnwatchHero(); }

engine::GameObject* PlayersItem::FindHero(std::int32_t actor) {
  const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  // Without a running GameManager the answer is the same as for a player whose hero has not
  // appeared.
  if (!director) return nullptr;
  for (engine::GameObject* hero : director->GetAllPlayersCloneList()) {
    const auto* view = hero->GetComponent<realtime::NetworkView>();
    // Bot heroes belong to the master's client too.
    if (view && view->ownerActorNr() == actor && !bots::BotsController::IsBot(hero)) return hero;
  }
  return nullptr;
}

void PlayersItem::SetPlayer(const realtime::RoomPlayer& player) {
  actorNumber_ = player.actorNumber;
  playerGo_ = FindHero(actorNumber_);
}

void PlayersItem::SetPlayerSlot() {
  const realtime::RoomPlayer* player = FindRoomPlayer(actorNumber_);
  // If the player cannot be found, the widgets stay as they are and no hero is watched.
  if (!player) return;
  playerName_->set_text(player->nickName);
  playerName_->set_color(player->isLocal ? kLocalPlayerColor : kOtherPlayersColor);
  // Watched before the level is written, so the player's Level property has the last word over any
  // level that arrives while subscribing.
  WatchHero();
  OnLevelChange(net::PhotonPlayerExtensions::Get<std::int32_t>(player, net::PlayerProperty::Level));
  const std::string accountId = net::PhotonPlayerExtensions::Get<std::string>(player, net::PlayerProperty::AccountID);
  // Offered only for someone else's row, and only while that account is in none of the friend
  // lists.
  ShowFriendButton(!player->isLocal && !social::FriendsController::IsFriendInLists(accountId));
}

void PlayersItem::RefreshPlayerName() {
  const realtime::RoomPlayer* player = bot_ ? nullptr : FindRoomPlayer(actorNumber_);
  // Compared first, so an unchanged name does not set the text again at each check.
  if (player && playerName_->text() != player->nickName) playerName_->set_text(player->nickName);
}

void PlayersItem::SetBotSlot(bots::Bot& bot) {
  bot_ = &bot;
  playerGo_ = &bot.gameObject();
  playerName_->set_text(bot.GetName());
  playerName_->set_color(kOtherPlayersColor);
  WatchHero();
  OnLevelChange(bot.Level());
  ShowFriendButton(true);
}

void PlayersItem::WatchHero() {
  // Old subscriptions go first, so watching again does not leave two callbacks for one hero.
  UnwatchHero();
  engine::GameObject* hero = playerGo_.get();
  if (!hero) return;
  // Fetched before the health is shown: OnHealthUpdate divides by the maximum found here.
  playerParams_ = hero->GetComponent<player::PlayerParams>();
  playerHealth_ = hero->GetComponent<player::PlayerHealth>();
  experience_ = hero->GetComponent<player::Experience>();
  if (player::PlayerHealth* health = playerHealth_.get()) {
    healthListener_ = health->onSetHealth.Subscribe([this](int hp) { OnHealthUpdate(hp); });
    // Shows the current value now instead of waiting for the next change.
    OnHealthUpdate(health->health());
  }
  if (player::Experience* experience = experience_.get()) {
    fillListener_ = experience->onFillBarChange.Subscribe([this](float fill) { OnExpBarChange(fill); });
    levelListener_ = experience->levelUp.Subscribe([this](int level) { OnLevelChange(level); });
    // Asked only once both listeners are in place, so an answer that comes through them is not
    // missed.
    experience->AskForExp();
  }
}

void PlayersItem::UnwatchHero() {
  if (player::PlayerHealth* health = playerHealth_.get()) health->onSetHealth.Unsubscribe(healthListener_);
  if (player::Experience* experience = experience_.get()) {
    experience->onFillBarChange.Unsubscribe(fillListener_);
    experience->levelUp.Unsubscribe(levelListener_);
  }
  // Back to the initial 0, so an id already given up is not handed to Unsubscribe again.
  healthListener_ = fillListener_ = levelListener_ = 0;
}

void PlayersItem::SetModel(PlayersPanelModels& models) {
  const player::HeroSkin* skin = playerGo_ ? playerGo_->GetComponent<player::HeroSkin>() : nullptr;
  // A hero without a HeroSkin, or a row without a hero, gets slot -1. The picture is hidden
  // whenever the slot holds no model.
  modelSlot_ = skin ? models.SetPlayerModel(skin->GetCurrentModel()) : -1;
  const std::optional<std::string>& model = models.model(modelSlot_);
  playerImage_->gameObject().SetActive(model.has_value());
  if (model) playerImage_->set_sprite(*model);
}

void PlayersItem::DeleteModel(PlayersPanelModels& models) {
  models.DeletePlayerModel(modelSlot_);
  // Forgetting the slot keeps a second call from freeing it after another row has taken it.
  modelSlot_ = -1;
  playerImage_->gameObject().SetActive(false);
}

void PlayersItem::SetCrown(bool shown) {
  crown_->SetActive(shown);
  // The hero's own PlayerHealth is told as well, so row and hero agree on who wears the crown.
  if (player::PlayerHealth* health = playerHealth_.get()) health->SetCrowState(shown);
}

bool PlayersItem::crownShown() const { return crown_->activeSelf(); }

void PlayersItem::ShowFriendButton(bool shown) { addToFriendButton_->gameObject().SetActive(shown); }

// A hero without a maximum shows an empty bar rather than dividing by zero.
void PlayersItem::OnHealthUpdate(int hitPoints) {
  const float maxHp = playerParams_ ? playerParams_->maxHp.GetValue() : 0.0f;
  // For example, 75 hit points of 300 fill the bar to 0.25.
  hpBar_->set_fillAmount(maxHp > 0.0f ? static_cast<float>(hitPoints) / maxHp : 0.0f);
  hpText_->set_text(engine::Localization::Translate("hp ") + std::to_string(hitPoints));
}

void PlayersItem::OnLevelChange(int level) {
  // Stored before the event goes out, because the panel's handler reads GetLevel() to pick the
  // leader.
  curLvl_ = level;
  lvlText_->set_text(engine::Localization::Translate("tkLvl") + " " + std::to_string(level));
  core::GlobalEventManager::Get().GetEvent<OnPlayerExperienceChangeEvent>().Publish();
}

void PlayersItem::OnExpBarChange(float fill) {
  // The same order as for the level: the panel reads GetExpVal() to decide between rows of equal
  // level.
  expFillAmount_ = fill;
  expBar_->set_fillAmount(fill);
  core::GlobalEventManager::Get().GetEvent<OnPlayerExperienceChangeEvent>().Publish();
}

void PlayersItem::AddToFriendsList() {
  if (const realtime::RoomPlayer* player = FindRoomPlayer(actorNumber_); player && !bot_) {
    social::FriendsController::AddMyRequestFriend(
        net::PhotonPlayerExtensions::Get<std::string>(player, net::PlayerProperty::AccountID));
  }
  // Reached for bots too: a bot's row sends no request, but its button disappears on the click all
  // the same.
  ShowFriendButton(false);
}

void PlayersItem::OnApplicationPause(bool paused) {
  if (paused) return;
  if (player::PlayerParams* params = playerParams_.get()) {
    params->UpdateHeroParams();
    // The health is drawn once more after kHealthAgainDelay, against whatever maximum the hero has
    // by then.
    StartCoroutine(ShowHealthLater());
  }
  if (player::Experience* experience = experience_.get()) experience->AskForExp();
}

engine::Routine PlayersItem::ShowHealthLater() {
  co_await engine::WaitForSeconds{kHealthAgainDelay};
  // Read after the wait, not before it, since the hero may be gone by now.
  if (player::PlayerHealth* health = playerHealth_.get()) OnHealthUpdate(health->health());
}

}  // namespace hud
