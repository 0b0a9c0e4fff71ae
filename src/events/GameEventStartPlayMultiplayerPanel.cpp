/*
 * Adds party rules to the start panel by overriding the hooks its base calls while opening, after
 * showing the counts and before spending a ticket. GroupController is asked afresh in each
 * handler, so leader, member and solo states are not stored here. Group events arriving later move
 * the play button and the three notice panels between those states. The leader's start command
 * ends in the base's OnPlayButtonClick, the same path as a tap.
 */
#include "src/events/GameEventStartPlayMultiplayerPanel.h"

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsManager.h"
#include "src/social/GroupController.h"
#include "src/social/GroupEvents.h"
#include "src/social/friends/FriendsController.h"

namespace events {

using social::GroupController;

void GameEventStartPlayMultiplayerPanel::BindWidgets(engine::WidgetTable& t) {
  GameEventStartPlayPanel::BindWidgets(t);
  t.Widget("content/Frame/waitingStartPanel", &GameEventStartPlayMultiplayerPanel::waitingStartPanel_);
  t.Widget("content/Frame/waitingPlayersPanel", &GameEventStartPlayMultiplayerPanel::waitingPlayersPanel_);
  t.Widget("content/Frame/notEnoughTicketsPanel", &GameEventStartPlayMultiplayerPanel::notEnoughTicketsPanel_);
  t.Widget("content/Frame/notEnoughTicketsPanel/description", &GameEventStartPlayMultiplayerPanel::notEnoughtTicketsDescription_);
}

void GameEventStartPlayMultiplayerPanel::Awake() {
  GameEventStartPlayPanel::Awake();
  waitingStartPanel_->SetActive(false);
  waitingPlayersPanel_->SetActive(false);
  notEnoughTicketsPanel_->SetActive(false);
  core::Subscriptions& subs = subscriptions();
  subs.Add<social::OnGameEventGroupStartPlayEvent>(this, &GameEventStartPlayMultiplayerPanel::OnGameEventGroupStartPlay);
  subs.Add<social::OnGroupPlayerTicketsUpdateEvent>(this, &GameEventStartPlayMultiplayerPanel::OnGroupPlayerTicketsUpdate);
  subs.Add<social::OnGroupChangeEvent>(this, &GameEventStartPlayMultiplayerPanel::OnGroupChange);
}

void GameEventStartPlayMultiplayerPanel::OnDestroy() {
  GameEventStartPlayPanel::OnDestroy();
  // The polling routine touches this panel's widgets, so it must not outlive them.
  if (checkPlayersInGame_) StopCoroutine(checkPlayersInGame_);
  checkPlayersInGame_ = {};
}

bool GameEventStartPlayMultiplayerPanel::Opens(GameEventType type) const {
  return type == GameEventType::last_stand || type == GameEventType::last_stand_win_streak;
}

// In a party the base skips its spend request and goes straight to the local success step.
bool GameEventStartPlayMultiplayerPanel::SpendsOnServer() const { return !GroupController::isInGroup(); }

void GameEventStartPlayMultiplayerPanel::ShowPlay(bool shown) { playButton().gameObject().SetActive(shown); }

void GameEventStartPlayMultiplayerPanel::OnOpening() {
  if (!GroupController::isInGroup()) {
    ShowPlay(true);
    waitingStartPanel_->SetActive(false);
    return;
  }
  if (!GroupController::IsLeader()) {
    ShowPlay(false);
    waitingStartPanel_->SetActive(true);
    return;
  }
  waitingStartPanel_->SetActive(false);
  // Reopening the panel while a check is still polling keeps that one instead of starting a
  // second.
  if (!checkPlayersInGame_) checkPlayersInGame_ = StartCoroutine(CheckGroupPlayers());
}

// Hides play at once, then polls: with 2 members in a run it keeps waiting, and at 0 it swaps the
// notice for the button.
engine::Routine GameEventStartPlayMultiplayerPanel::CheckGroupPlayers() {
  ShowPlay(false);
  waitingPlayersPanel_->SetActive(true);
  while (GroupController::GetPlayersInGame() >= 1) co_await engine::WaitForSeconds{kPlayersInGameCheckSeconds};
  ShowPlay(true);
  waitingPlayersPanel_->SetActive(false);
  // An empty handle lets the next opening start a new check.
  checkPlayersInGame_ = {};
}

void GameEventStartPlayMultiplayerPanel::OnCountsShown() {
  // The base calls this after the opening queries and again after golden tickets are bought, so
  // the party hears of both.
  if (!GroupController::isInGroup() || !eventData()) return;
  core::GlobalEventManager::Get().GetEvent<OnGameEventTicketsUpdateEvent>().Publish(
      GameEventTickets{eventData()->energy, eventData()->boughtEnergy});
}

// The payload is already in the party's table, which is walked whole.
void GameEventStartPlayMultiplayerPanel::OnGroupPlayerTicketsUpdate(const social::PlayerTickets& /*tickets*/) {
  if (!GroupController::isInGroup() || !GroupController::IsLeader()) return;
  for (const auto& [id, tickets] : GroupController::GetPlayersTickets()) {
    // Either kind of ticket is enough: 0 common and 2 golden passes, while 0 and 0 blocks the
    // start. The first such member is named and the walk ends.
    if (tickets.common != 0 || tickets.golden != 0) continue;
    notEnoughTicketsPanel_->SetActive(true);
    ShowPlay(false);
    std::string text = engine::Localization::Translate(kNoTicketsTerm);
    engine::Localization::ReplaceAll(text, "[N]", social::FriendsController::GetFriendData(id).nickName.value_or(""));
    notEnoughtTicketsDescription_->set_text(text);
    return;
  }
  // Reached when no listed member lacks tickets. While someone is still in a run, the button and
  // the notice stay as they are.
  if (GroupController::GetPlayersInGame() != 0) return;
  notEnoughTicketsPanel_->SetActive(false);
  ShowPlay(true);
}

void GameEventStartPlayMultiplayerPanel::OnGroupChange() {
  if (!gameObject().activeInHierarchy()) return;
  if (!GroupController::isInGroup()) {
    ShowPlay(true);
    waitingStartPanel_->SetActive(false);
    notEnoughTicketsPanel_->SetActive(false);
  } else if (!GroupController::IsLeader()) {
    ShowPlay(false);
    waitingStartPanel_->SetActive(true);
  }
}

void GameEventStartPlayMultiplayerPanel::OnGameEventGroupStartPlay() {
  // The command can reach a member who never opened this panel, so the current event stands in.
  if (!eventData()) SetEventData(GameEventsManager::Get().currentEventData());
  if (!eventData()) {
    engine::Log::Error("GameEventStartPlayMultiplayerPanel: the leader started with no current event");
    return;
  }
  GameEventChallengeData& event = *eventData();
  // Switches to the other kind when the chosen one has run out: golden chosen with 0 golden and 3
  // common becomes common. The else keeps the second test from switching straight back. With both
  // at 0, OnPlayButtonClick leads to the purchase of the kind now chosen.
  if (event.isGolenTicketChoose && event.boughtEnergy == 0) {
    event.isGolenTicketChoose = false;
  } else if (!event.isGolenTicketChoose && event.energy == 0) {
    event.isGolenTicketChoose = true;
  }
  OnPlayButtonClick();
}

}  // namespace events
