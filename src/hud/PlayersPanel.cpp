/*
 * Keeps one row per room player or bot in step with the room. A repeating coroutine first collects
 * stale rows and newcomers into waiting lists, then removes, then adds, and last refreshes the
 * names. Level and experience events from the rows come back here to decide which one wears the
 * crown. When the connection fails, rows and lists are dropped and a second coroutine waits for
 * the client before the checks start again.
 */
#include "src/hud/PlayersPanel.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/WidgetTable.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/bots/BotsController.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/PlayersItem.h"
#include "src/hud/PlayersPanelEvents.h"
#include "src/run/GameManager.h"
#include "src/ui/widgets/PopupAnimation.h"

namespace hud {

namespace {
template <class T, class V>
void AddOnce(std::vector<T>& list, const V& value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// Only addresses are compared, so the pointer is not followed. Null is never live, which is the
// answer for a player's row.
bool IsBotLive(const bots::Bot* bot) {
  const std::vector<bots::Bot*>& live = bots::BotsController::GetAllBots();
  return bot && std::find(live.begin(), live.end(), bot) != live.end();
}
}  // namespace

void PlayersPanel::BindWidgets(engine::WidgetTable& t) {
  t.Click("OpenButton", &PlayersPanel::Show);
  t.Widget("InBattleTooltip", &PlayersPanel::playerInBattleTooltip_);
  t.Widget("Window", &PlayersPanel::canvasGroup_);
  t.Widget("Window/Frame/content", &PlayersPanel::content_);
  t.Click("Window/Frame/CloseButton", &PlayersPanel::Hide);
}

void PlayersPanel::Awake() {
  // The checks do not look at isShown(), so rows are kept up to date while the window is hidden.
  canvasGroup_->SetShown(false);
  playerInBattleTooltip_->transform().set_localScale(engine::Vector3(0.0f));
  // Subscribed before Start begins the checks, so the events of the first rows are heard.
  subs_.Add<OnPlayerExperienceChangeEvent>(this, &PlayersPanel::OnPlayerExperienceChange);
}

// The handle is kept so that OnConnectionFail can stop the loop.
void PlayersPanel::Start() { checkPlayers_ = StartCoroutine(CheckPlayers()); }

bool PlayersPanel::isShown() const { return canvasGroup_->shown(); }

void PlayersPanel::Show() {
  const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  // In battle the window stays closed and no open event is sent. Without a GameManager it counts
  // as not in battle.
  if (director && director->IsInBattle()) {
    playerInBattleTooltip_->ShowAnimation();
    return;
  }
  canvasGroup_->SetShown(true);
  core::GlobalEventManager::Get().GetEvent<OnPlayersPanelOpenEvent>().Publish();
}

void PlayersPanel::Hide() {
  canvasGroup_->SetShown(false);
  core::GlobalEventManager::Get().GetEvent<OnPlayersPanelHideEvent>().Publish();
}

// The highest level leads, then the fuller experience bar; on a full tie the earlier row.
void PlayersPanel::OnPlayerExperienceChange() {
  PlayersItem* leader = nullptr;
  for (const engine::Ref<PlayersItem>& ref : items_) {
    PlayersItem* row = ref.get();
    if (!row) continue;
    row->HideCrown();
    // Rows with level 4 and bar 0.9, level 5 and 0.2, level 5 and 0.6 make the third the leader:
    // level is compared first, and the bar only between equal levels.
    if (!leader || row->GetLevel() > leader->GetLevel() ||
        (row->GetLevel() == leader->GetLevel() && row->GetExpVal() > leader->GetExpVal())) {
      leader = row;
    }
  }
  if (leader) leader->ShowCrown();
}

engine::Routine PlayersPanel::CheckPlayers() {
  for (;;) {
    // The wait comes first, so the first rows appear one interval after the start.
    co_await engine::WaitForSeconds{kCheckInterval};
    FindStaleRows();
    FindNewMembers();
    DeleteStaleRows();
    AddNewMembers();
    for (const engine::Ref<PlayersItem>& row : items_) {
      if (row) row->RefreshPlayerName();
    }
  }
}

void PlayersPanel::FindStaleRows() {
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  for (const engine::Ref<PlayersItem>& ref : items_) {
    PlayersItem* row = ref.get();
    if (!row) continue;
    const bool playerHere = row->actorNumber() != 0 && client.FindPlayer(row->actorNumber()) != nullptr;
    // A row stays while either its player or its bot is there. It is only noted here, because
    // erasing from items_ would upset the loop running over it.
    if (!playerHere && !IsBotLive(row->GetBot())) AddOnce(itemsToDelete_, ref);
  }
}

void PlayersPanel::FindNewMembers() {
  for (const realtime::RoomPlayer& player : realtime::RealtimeClient::Get().players()) {
    // An inactive player gets no new row, but one made earlier stays as long as the client still
    // finds the player.
    if (player.isInactive) continue;
    const bool hasRow = std::any_of(items_.begin(), items_.end(), [&](const engine::Ref<PlayersItem>& row) {
      return row && row->actorNumber() == player.actorNumber;
    });
    // The actor number is kept instead of the player's address, and AddNewMembers looks the player
    // up again.
    if (!hasRow) AddOnce(playersToAdd_, player.actorNumber);
  }
  for (bots::Bot* bot : bots::BotsController::GetAllBots()) {
    const bool hasRow = std::any_of(items_.begin(), items_.end(), [&](const engine::Ref<PlayersItem>& row) {
      return row && row->GetBot() == bot;
    });
    if (!hasRow) AddOnce(botsToAdd_, engine::Ref<bots::Bot>(bot));
  }
}

void PlayersPanel::DeleteStaleRows() {
  if (itemsToDelete_.empty()) return;
  for (const engine::Ref<PlayersItem>& ref : itemsToDelete_) {
    // The waiting list holds its own copy of the Ref, so erasing from items_ leaves this loop
    // intact. The row is out of items_ before the crown is decided again below.
    std::erase(items_, ref);
    if (PlayersItem* row = ref.get()) DestroyRow(*row);
  }
  itemsToDelete_.clear();
  OnPlayerExperienceChange();
}

void PlayersPanel::AddNewMembers() {
  // Read before the lists are cleared. It is true even if no newcomer had a hero yet; the crown is
  // then simply chosen again among the same rows.
  const bool any = !playersToAdd_.empty() || !botsToAdd_.empty();
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  for (std::int32_t actor : playersToAdd_) {
    const realtime::RoomPlayer* player = client.FindPlayer(actor);
    // Without a hero yet the player is found again at the next check.
    if (!player || !PlayersItem::FindHero(actor)) continue;
    PlayersItem* row = MakeRow();
    if (!row) return;
    // The order matters: SetPlayerSlot reads the actor number and hero that SetPlayer stores, and
    // SetModel takes the picture from that hero.
    row->SetPlayer(*player);
    row->SetPlayerSlot();
    row->SetModel(models_);
  }
  for (const engine::Ref<bots::Bot>& bot : botsToAdd_) {
    // Also covers a Ref that gives null, so the bot can be dereferenced below.
    if (!IsBotLive(bot.get())) continue;
    PlayersItem* row = MakeRow();
    if (!row) return;
    row->SetBotSlot(*bot);
    row->SetModel(models_);
  }
  playersToAdd_.clear();
  botsToAdd_.clear();
  if (any) OnPlayerExperienceChange();
}

PlayersItem* PlayersPanel::MakeRow() {
  engine::GameObject* made = engine::Layouts::Instantiate("PlayersItem", content_.get());
  PlayersItem* row = made ? made->GetComponent<PlayersItem>() : nullptr;
  if (!row) {
    engine::Log::Error("PlayersPanel: the PlayersItem layout makes no row");
    return nullptr;
  }
  // Listed before it is filled, so the event sent when its level is set already counts this row.
  items_.emplace_back(row);
  return row;
}

void PlayersPanel::DestroyRow(PlayersItem& row) {
  // Gives the model slot back while the row still knows its number, so another row can use it.
  row.DeleteModel(models_);
  engine::Destroy(row.gameObject());
}

void PlayersPanel::OnConnectionFail(const std::string&) {
  // Stopped before the rows go, so no check brings them back until WaitForConnection starts a new
  // loop.
  if (checkPlayers_) StopCoroutine(checkPlayers_);
  checkPlayers_ = {};
  for (const engine::Ref<PlayersItem>& ref : items_) {
    if (PlayersItem* row = ref.get()) DestroyRow(*row);
  }
  items_.clear();
  itemsToDelete_.clear();
  playersToAdd_.clear();
  botsToAdd_.clear();
  // A second failure during the wait replaces the waiting coroutine; two of them would each start
  // a loop of checks.
  if (reconnecting_) StopCoroutine(reconnecting_);
  reconnecting_ = StartCoroutine(WaitForConnection());
}

engine::Routine PlayersPanel::WaitForConnection() {
  co_await engine::WaitUntil{[] {
    const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
    return client.connected() || client.inRoom();
  }};
  // This coroutine is about to end, so its handle is dropped and a later failure does not try to
  // stop it.
  reconnecting_ = {};
  checkPlayers_ = StartCoroutine(CheckPlayers());
}

}  // namespace hud
