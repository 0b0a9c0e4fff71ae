/*
 * Builds one line per store friend and then keeps the lines sorted by status in a repeating
 * routine. Start leads to LoadAndFillPanel, which needs the registry: without it no line is made
 * and no routine starts. Each later round updates the registry, refreshes the lines and only then
 * emits onListRefresh, so listeners find the lines already in their new order.
 */
#include "src/social/friends/FriendPanelController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/WidgetTable.h"
#include "src/social/friends/FriendListLineController.h"

namespace social {

namespace {
// Has static lifetime, so GetTotalFriendList can hand out a reference to it.
const std::vector<std::string> kNoFriends;
}  // namespace

void FriendPanelController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Frame/lines", &FriendPanelController::linesField_);
}

FriendPanelController* FriendPanelController::Get() { return engine::Singleton<FriendPanelController>::Get(); }

void FriendPanelController::Start() { LoadAndFillPanel(); }

void FriendPanelController::LoadAndFillPanel() {
  FriendListController* registry = FriendListController::Get();
  if (!registry) {
    engine::Log::Error("friends panel: no friends list, the panel stays empty");
    return;
  }
  registry->LoadFriends();
  for (const services::DesktopStore::Friend& storeFriend : services::DesktopStore::Get().friends()) {
    engine::GameObject* made = engine::Layouts::Instantiate(kLineTemplate, linesField_.get());
    auto* line = made ? made->GetComponent<FriendListLineController>() : nullptr;
    // A friend whose template gives no line is skipped, so lines() can be shorter than the store's
    // list.
    if (!line) continue;
    line->SetLine(storeFriend.personaName, storeFriend.id, onlineColor_, offlineColor_, inGameColor_);
    lineRefs_.emplace_back(line);
  }
  RefreshLines();
  StartCoroutine(UpdateFriends());
}

const FriendListController::Presence* FriendPanelController::GetOnlinePlayers() const {
  const FriendListController* registry = FriendListController::Get();
  return registry ? &registry->GetOnlinePlayers() : nullptr;
}

const std::vector<std::string>& FriendPanelController::GetTotalFriendList() const {
  const FriendListController* registry = FriendListController::Get();
  return registry ? registry->GetAllFriends() : kNoFriends;
}

engine::Routine FriendPanelController::UpdateFriends() {
  while (true) {
    co_await engine::WaitForSeconds{kRefreshListTime};
    FriendListController* registry = FriendListController::Get();
    if (registry) registry->UpdateList();
    RefreshLines();
    onListRefresh.Emit(GetOnlinePlayers());
  }
}

void FriendPanelController::RefreshLines() {
  int index = 0;
  using GameStatus = FriendListController::GameStatus;
  for (const GameStatus group : {GameStatus::inLobby, GameStatus::inGame, GameStatus::unknown}) {
    for (const engine::Ref<FriendListLineController>& ref : lineRefs_) {
      FriendListLineController* line = ref.get();
      if (!line) continue;
      // Statuses are read only in the first pass; the later passes use the stored ones, so a line
      // cannot land in two groups or in none.
      if (group == GameStatus::inLobby) {
        line->CheckFriendStatus();
        line->ShowAvatar();
      }
      // The index runs on across the groups: with A offline, B online and C in game, B gets 0, C 1
      // and A 2. Lines of one group keep the order they were made in.
      if (line->status() == group) line->transform().SetSiblingIndex(index++);
    }
  }
}

}  // namespace social
