/*
 * Turns game events into message rows and fades them out together. Awake subscribes to heroes and
 * bots coming and going and to deaths, while the boss messages come in through direct calls. Each
 * handler gets a row from AddRow and fills it in, and AddRow restarts the one shared show-and-fade
 * routine. Rows therefore pile up while messages keep coming, and are destroyed together once a
 * fade runs to its end.
 */
#include "src/hud/MessagePanel.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/WidgetTable.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/bots/BotEvents.h"
#include "src/bots/BotsController.h"
#include "src/hud/MessageRow.h"
#include "src/player/health/Health.h"
#include "src/player/health/HealthEvents.h"
#include "src/player/hero/NetworkPlayer.h"
#include "src/net/connection/PhotonEvents.h"
#include "src/player/hero/NetworkPlayerEvents.h"

namespace hud {

namespace {
// Heroes that are null or have no NetworkPlayer are left out, so the list can be shorter than the
// one given, or empty.
std::vector<std::string> HeroNames(const std::vector<player::Health*>& heroes) {
  std::vector<std::string> names;
  for (const player::Health* health : heroes) {
    const player::NetworkPlayer* hero = health ? health->gameObject().GetComponent<player::NetworkPlayer>() : nullptr;
    if (hero) names.push_back(hero->playerName());
  }
  return names;
}
}  // namespace

void MessagePanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &MessagePanel::canvasGroup_);
  t.Widget("content", &MessagePanel::content_);
}

MessagePanel* MessagePanel::Get() { return engine::Singleton<MessagePanel>::Remembered().get(); }

void MessagePanel::Awake() {
  engine::Singleton<MessagePanel>::Remembered() = this;
  canvasGroup_->set_alpha(0.0f);
  engine::Log::Info("Players in room: " + std::to_string(realtime::RealtimeClient::Get().playerCount()));
  subs_.Add<core::NetworkPlayerCreateEvent>(this, &MessagePanel::OnNetworkPlayerCreate);
  subs_.Add<net::PlayerDisconnectEvent>(this, &MessagePanel::OnPlayerDisconnect);
  subs_.Add<player::PlayerDieEvent>(this, &MessagePanel::OnPlayerDie);
  subs_.Add<bots::OnBotCreateEvent>(this, &MessagePanel::OnBotCreate);
  subs_.Add<bots::OnBotDestroyEvent>(this, &MessagePanel::OnBotDestroy);
}

float MessagePanel::alpha() const { return canvasGroup_->alpha(); }

// Null when the layout gives no row; the callers then skip the message.
MessageRow* MessagePanel::AddRow() {
  engine::GameObject* row = engine::Layouts::Instantiate("MessageRow", &content_->transform());
  MessageRow* message = row ? row->GetComponent<MessageRow>() : nullptr;
  if (!message) {
    engine::Log::Error("MessagePanel: the MessageRow layout makes no row");
    return nullptr;
  }
  rows_.emplace_back(message);
  // A running fade is cut off before it clears rows_, so older rows stay and are shown again with
  // the new one.
  if (fadeAnimation_) StopCoroutine(fadeAnimation_);
  fadeAnimation_ = StartCoroutine(ShowAndFade());
  return message;
}

void MessagePanel::OnNetworkPlayerCreate(core::NetworkPlayerCreateEventArgs* const& args) {
  if (!args || !args->view) return;
  // An owner not found in the room gives a row with an empty name.
  const realtime::RoomPlayer* owner = realtime::RealtimeClient::Get().FindPlayer(args->view->ownerActorNr());
  if (MessageRow* row = AddRow()) row->ShowPlayerEnterGame(owner ? owner->nickName : std::string());
}

void MessagePanel::OnPlayerDisconnect(const realtime::RoomPlayer* const& player) {
  if (!player) return;
  if (MessageRow* row = AddRow()) row->ShowPlayerLeftGame(player->nickName);
}

void MessagePanel::OnBotCreate(bots::Bot* const& bot) {
  if (!bot) return;
  if (MessageRow* row = AddRow()) row->ShowPlayerEnterGame(bot->GetName());
}

void MessagePanel::OnBotDestroy(bots::Bot* const& bot) {
  if (!bot) return;
  if (MessageRow* row = AddRow()) row->ShowPlayerLeftGame(bot->GetName());
}

void MessagePanel::OnPlayerDie(const player::PlayerDieEventArgs& args) {
  // For a bot its own name is used in place of the event's playerName.
  const bots::Bot* bot = bots::BotsController::GetBot(args.player);
  if (MessageRow* row = AddRow()) row->ShowPlayDie(bot ? bot->GetName() : args.playerName, args.mobTag);
}

void MessagePanel::OnPlayersKillBoss(const std::vector<player::Health*>& heroes, int bossNumber) {
  // Boss numbers count from 1; a lower one gives no message.
  if (bossNumber < 1) return;
  if (MessageRow* row = AddRow()) row->ShowPlayersKillBoss(HeroNames(heroes), bossNumber);
}

void MessagePanel::OnBossStartFight(const std::vector<player::Health*>& heroes, int bossNumber) {
  if (bossNumber < 1) return;
  if (MessageRow* row = AddRow()) row->ShowPlayersFightBoss(HeroNames(heroes), bossNumber);
}

// Hides the panel, rebuilds the layout, shows the rows for kFadeDelay seconds, then fades them.
// The alpha stays 0 until the content is active again, so the rebuild is not seen.
engine::Routine MessagePanel::ShowAndFade() {
  canvasGroup_->set_alpha(0.0f);
  co_await engine::NextFrame{};
  // The layout is rebuilt with every row.
  content_->SetActive(false);
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  content_->SetActive(true);
  co_await engine::NextFrame{};
  canvasGroup_->set_alpha(1.0f);
  co_await engine::WaitForSeconds{kFadeDelay};
  // t is the share of the fade already done: at t = 0.25 the alpha is 0.75. Dividing the frame
  // time by kFadeDuration keeps the length independent of the frame rate.
  for (float t = 0.0f; t < 1.0f;) {
    canvasGroup_->set_alpha(std::clamp(1.0f - t, 0.0f, 1.0f));
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime() / kFadeDuration;
  }
  // The loop ends without drawing t at 1 or above, so the last step to 0 is made here.
  canvasGroup_->set_alpha(0.0f);
  for (const engine::Ref<MessageRow>& row : rows_) {
    if (row) engine::Destroy(row->gameObject());
  }
  rows_.clear();
  fadeAnimation_ = {};
}

}  // namespace hud
