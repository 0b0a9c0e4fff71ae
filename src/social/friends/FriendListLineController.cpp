/*
 * Fills one row for a store friend and keeps its status, colour and avatar current. SetLine stores
 * the friend's name and id first; ShowAvatar and CheckFriendStatus then read them, and both can be
 * called again later to refresh the row. Avatar and party lookups go by name, status lookups by
 * store id. A press builds a fresh menu from the party's state at that moment, and the invitation
 * tests leadership again when it is chosen.
 */
#include "src/social/friends/FriendListLineController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/settings/SoundInstanceEvent.h"
#include "src/net/party/PlayersGroupController.h"
#include "src/ui/widgets/ContextMenu.h"

namespace social {

void FriendListLineController::BindWidgets(engine::WidgetTable& t) {
  using P = FriendListLineController;
  t.Widget("avatar", &P::avatar_);
  t.Widget("friendName", &P::friendNameField_);
  t.Widget("netStatus", &P::friendNetStatus_);
  // The same widget is bound twice: the text component takes the colour, the localized one takes
  // the term.
  t.Widget("netStatus", &P::statusLoc_);
  t.Widget("hightlight", &P::hightlight_);
}

void FriendListLineController::SetLine(const std::string& name, services::DesktopStore::UserId id,
                                       engine::Color onlineColor, engine::Color offlineColor, engine::Color inGameColor) {
  friend_ = name;
  friendSteamId_ = id;
  onlineColor_ = onlineColor;
  offlineColor_ = offlineColor;
  inGameColor_ = inGameColor;
  friendNameField_->set_text(name);
  hightlight_->SetActive(false);
  // Both calls read the fields set above: the avatar is looked up by friend_, the status by the id
  // and shown in one of the three colours.
  ShowAvatar();
  CheckFriendStatus();
}

bool FriendListLineController::CheckFriendStatus() {
  const std::uint64_t playing = services::DesktopStore::Get().GetFriendGamePlayed(friendSteamId_);
  engine::Color color = offlineColor_;
  // This test comes before the one on the game id, because a friend in this application may have a
  // nonzero id too and would then land in inGame.
  if (FriendListController::IsPlayingThisGame(friendSteamId_)) {
    status_ = GameStatus::inLobby;
    statusTerm_ = kOnlineTerm;
    color = onlineColor_;
  } else if (playing != 0) {
    status_ = GameStatus::inGame;
    statusTerm_ = kInGameTerm;
    color = inGameColor_;
  } else {
    status_ = GameStatus::unknown;
    statusTerm_ = kOfflineTerm;
  }
  isOnline_ = status_ == GameStatus::inLobby;
  statusLoc_->SetTerm(statusTerm_);
  friendNetStatus_->set_color(color);
  return isOnline_;
}

void FriendListLineController::ShowAvatar() {
  const FriendListController* registry = FriendListController::Get();
  engine::Image* avatar = avatar_.get();
  if (!registry || !avatar) return;
  // Without a fetched picture the image object stays hidden; a later call shows it once the
  // registry has one.
  const bool fetched = registry->GetUserAvavtar(friend_) != nullptr;
  avatar->gameObject().SetActive(fetched);
  if (fetched) avatar->set_sprite(FriendListController::AvatarTextureName(friend_));
}

bool FriendListLineController::CheckPlayerInGroup() const {
  const net::PlayersGroupController* group = engine::Singleton<net::PlayersGroupController>::Get();
  if (!group) return false;
  const std::vector<std::string>& players = group->GetPlayers();
  return std::find(players.begin(), players.end(), friend_) != players.end();
}

void FriendListLineController::JoinToGroup() {
  net::PlayersGroupController* group = engine::Singleton<net::PlayersGroupController>::Get();
  // Leadership is tested again here because the party may change while the menu is open.
  if (group && group->isLeader()) group->InvitePlayer(friend_, -1);
}

std::vector<ui::ContectMenuItemDescription> FriendListLineController::FillContexMenuItems() {
  std::vector<ui::ContectMenuItemDescription> items;
  const net::PlayersGroupController* group = engine::Singleton<net::PlayersGroupController>::Get();
  if (group && group->isLeader() && !CheckPlayerInGroup()) {
    // The callback outlives this call, so it holds a Ref instead of a bare this and does nothing
    // if the line is gone when the item is chosen.
    items.push_back({engine::Localization::Translate(kInviteGroupTerm),
                     [line = engine::Ref<FriendListLineController>(this)] {
                       if (FriendListLineController* alive = line.get()) alive->JoinToGroup();
                     }});
  }
  return items;
}

void FriendListLineController::OnPointerEnter(engine::PointerEventData&) {
  hightlight_->SetActive(true);
  core::SoundInstanceEventArgs args("pointerEnter");
  core::GlobalEventManager::Get().GetEvent<core::SoundInstanceEvent>().Publish(&args);
}

void FriendListLineController::OnPointerExit(engine::PointerEventData&) { hightlight_->SetActive(false); }

void FriendListLineController::OnPointerDown(engine::PointerEventData&) {
  if (ui::ContextMenu* menu = ui::ContextMenu::Get()) menu->ShowContextMenu(FillContexMenuItems(), transform());
}

}  // namespace social
