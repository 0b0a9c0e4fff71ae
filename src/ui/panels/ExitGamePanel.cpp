/*
 * Asks before quitting and, when the client is in a room, winds the session down in order: hand on
 * or close the room, save, leave, announce, disconnect, quit. Escape opens the question, and
 * isActive_ gates both answers so that each opening takes one. Quit runs as a coroutine because
 * the network steps are spaced by waits.
 */
#include "src/ui/panels/ExitGamePanel.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/input/Input.h"
#include "engine/ui/WidgetTable.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/net/master/MasterChanger.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/Experience.h"
#include "src/player/hero/PlayerController.h"
#include "src/progression/QuestController.h"
#include "src/run/GameManager.h"
#include "src/social/friends/FriendsController.h"
#include "src/ui/panels/ExitGameEvents.h"
#include "src/ui/panels/SavingPanel.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace ui {

namespace {
// A level being played: the hub has its director too, but no run to save.
run::GameManager* RunningLevel() {
  run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  if (!director || engine::SceneManager::Get().GetActiveScene().name == "Сitadel") return nullptr;
  return director;
}

// Health, experience, level and position are saved from the current player's object. Without a
// current player nothing is written, and a missing component skips just its own part.
void SaveHero() {
  player::PlayerHealth* health = player::PlayerHealth::GetCurrentPlayerHealth();
  if (!health) return;
  health->SaveHealth();
  if (auto* experience = health->GetComponent<player::Experience>()) {
    experience->SaveExp();
    experience->SaveLevel();
  }
  if (auto* controller = health->GetComponent<player::PlayerController>()) controller->SavePosition();
}
}  // namespace

void ExitGamePanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("blackBg", &ExitGamePanel::blackBg_);
  t.Widget("Window", &ExitGamePanel::uIAnimation_);
  t.Click("Window/Frame/cancelButton", &ExitGamePanel::OnCancelClick);
  t.Click("Window/Frame/okButton", &ExitGamePanel::OnOkClick);
}

void ExitGamePanel::Awake() {
  // Just the instance KeepFirst accepts goes on to set itself up.
  if (!engine::Singleton<ExitGamePanel>::KeepFirst(*this)) return;
  uIAnimation_->HideInstantly();
  blackBg_->SetActive(false);
}

void ExitGamePanel::Update() {
  // Escape only opens: pressed while the question is up, it does nothing.
  if (isActive_ || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  uIAnimation_->PlayShowAnimation();
  blackBg_->SetActive(true);
  isActive_ = true;
}

void ExitGamePanel::OnCancelClick() {
  if (!isActive_) return;
  isActive_ = false;
  uIAnimation_->PlayHideAnimation();
  blackBg_->SetActive(false);
}

void ExitGamePanel::OnOkClick() {
  if (!isActive_) return;
  // Cleared before the coroutine starts, so a second click on OK cannot start another Quit.
  isActive_ = false;
  blackBg_->SetActive(false);
  uIAnimation_->HideInstantly();
  StartCoroutine(Quit());
}

engine::Routine ExitGamePanel::Quit() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // Outside a room there is nothing to leave, so the application quits without the waits and
  // without OnGameQuitEvent.
  if (!client.inRoom()) {
    engine::Application::Quit();
    co_return;
  }
  SavingPanel::CheckSavingEndQuitGame();
  // Each use of this raw pointer comes before the first co_await, so it is not held across a
  // suspension.
  run::GameManager* level = RunningLevel();
  // Must run while still in the room. With two players the master role is passed on; a master
  // alone closes the room instead, so that nobody joins as it empties.
  if (client.isMasterClient() && !client.offlineMode()) {
    if (client.playerCount() > 1) {
      if (level) level->SetPlayerInPause(true);
      if (auto* changer = engine::Singleton<net::MasterChanger>::Get()) changer->SetNextMaster();
    } else {
      client.SetRoomOpen(false);
    }
  }
  if (level) SaveHero();
  progression::QuestController::SaveUpdatedQuestsData();
  progression::QuestController::SaveUpdatedSeasonQuestsData();
  if (level) level->SetEndGame();
  if (auto* network = engine::Singleton<net::PhotonNetworkManager>::Get()) {
    network->LeaveRoom();
  } else {
    client.LeaveRoom(false);
  }
  social::FriendsController::SetOfflineState();
  core::GlobalEventManager::Get().GetEvent<OnGameQuitEvent>().Publish();
  // Gives the leave half a second before the connection is dropped; with the second wait the quit
  // comes about one second after leaving.
  co_await engine::WaitForSeconds{kStepSeconds};
  client.Disconnect();
  co_await engine::WaitForSeconds{kStepSeconds};
  engine::Application::Quit();
}

}  // namespace ui
