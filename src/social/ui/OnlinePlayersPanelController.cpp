/*
 * Keeps a list of friend rows in step with the friends panel's refreshes and hands a clicked name
 * to whoever asked for it. Start subscribes Refresh to the panel, so the list is filled even while
 * the window is closed, and Show and Hide leave the rows alone. A caller runs Show, then
 * GetPlayerName; a click then travels from the row through OnPlayerSelected to the stored
 * callback. Hide drops that callback, so each opening needs its own request. The gamepad
 * controller keeps its own copy of the list and gets a new one after each change.
 */
#include "src/social/ui/OnlinePlayersPanelController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTable.h"
#include "src/hud/HUDManager.h"
#include "src/net/party/PlayersGroupController.h"
#include "src/social/ui/GroupPanelController.h"
#include "src/social/friends/FriendPanelController.h"
#include "src/social/ui/OnlinePlayerElementController.h"
#include "src/social/ui/OnlinePlayersWindowGamepadController.h"
#include "src/ui/widgets/OpenWindowEffectsController.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace social {

namespace {
bool Holds(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The hub party's members while the hub shows its party panel.
std::vector<std::string> PartyNames() {
  // Without the hub's party panel no names come back, and Refresh then goes by presence alone.
  if (!engine::Singleton<GroupPanelController>::Get()) return {};
  const net::PlayersGroupController* group = engine::Singleton<net::PlayersGroupController>::Get();
  return group ? group->GetPlayers() : std::vector<std::string>{};
}
}  // namespace

void OnlinePlayersPanelController::BindWidgets(engine::WidgetTable& t) {
  using P = OnlinePlayersPanelController;
  t.Widget("", &P::window_);
  t.Widget("Frame", &P::frame_);
  t.Widget("Frame/players", &P::playersPanelTransform_);
  t.Widget("Frame/noOnlineText", &P::noOnlineText_);
  t.Widget("Frame", &P::gamepadController_);
  t.Click("Frame/closeButton", &P::Hide);
}

OnlinePlayersPanelController* OnlinePlayersPanelController::Get() {
  return engine::Singleton<OnlinePlayersPanelController>::Get();
}

// The animation component is added here instead of being bound, and it takes window_ and frame_,
// so both must be bound by now.
void OnlinePlayersPanelController::Awake() {
  auto& animation = gameObject().AddComponent<ui::WindowUIAnimation>();
  animation.SetParts(window_.get(), frame_.get());
  animation.SetTimes(0.25f, kHideTime);
  animation.HideInstantly();
  animation_ = &animation;
}

void OnlinePlayersPanelController::Start() {
  noOnlineText_->SetActive(true);
  isOpen_ = false;
  friendPanel_ = FriendPanelController::Get();
  if (FriendPanelController* panel = friendPanel_.get()) {
    // The listener holds a Ref instead of a bare this, so a refresh that comes after the window is
    // gone finds null and does nothing.
    refreshListener_ = panel->onListRefresh.Subscribe(
        [self = engine::Ref<OnlinePlayersPanelController>(this)](const FriendListController::Presence* onlinePlayers) {
          if (OnlinePlayersPanelController* window = self.get()) window->Refresh(onlinePlayers);
        });
  } else {
    engine::Log::Warning("online players window: no friends panel, the list stays empty");
  }
}

void OnlinePlayersPanelController::OnDestroy() {
  // Show added one to the HUD's count of open windows; it is taken back here because a window
  // destroyed while open has not gone through Hide.
  if (isOpen_) {
    if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) hud->RemoveOpenWindow();
  }
  StopListening();
  ClearList();
  onPlayerSelected_ = nullptr;
}

void OnlinePlayersPanelController::StopListening() {
  if (FriendPanelController* panel = friendPanel_.get()) panel->onListRefresh.Unsubscribe(refreshListener_);
  friendPanel_ = nullptr;
}

void OnlinePlayersPanelController::ClearList() {
  for (OnlinePlayerElementController* entry : playersElements_) {
    // Reset comes before Destroy, so a row that outlives the Destroy call can no longer pass on a
    // click.
    entry->Reset();
    engine::Destroy(entry->gameObject());
  }
  playersElements_.clear();
  if (OnlinePlayersWindowGamepadController* pad = gamepadController_.get()) pad->SetPlayers(playersElements_);
}

// Returns null when the template cannot be made or lacks the row component; nothing is added to
// the list then, so callers must check. The caller also has to give the new row its status.
OnlinePlayerElementController* OnlinePlayersPanelController::AddEntry(const std::string& name) {
  engine::GameObject* made = engine::Layouts::Instantiate(kEntryTemplate, playersPanelTransform_.get());
  auto* entry = made ? made->GetComponent<OnlinePlayerElementController>() : nullptr;
  if (!entry) return nullptr;
  entry->Set(name, [self = engine::Ref<OnlinePlayersPanelController>(this)](const std::string& chosen) {
    if (OnlinePlayersPanelController* window = self.get()) window->OnPlayerSelected(chosen);
  });
  playersElements_.push_back(entry);
  return entry;
}

void OnlinePlayersPanelController::Refresh(const FriendListController::Presence* onlinePlayers) {
  const std::vector<std::string> party = PartyNames();
  if (!onlinePlayers) {
    ClearList();
    engine::Log::Error("onlinePlayers == null");
    return;
  }
  // An empty map leads to the rebuild branch below: with friends A and B and nobody present, the
  // old rows go and both come back as offline.
  if (onlinePlayers->empty()) ClearList();
  const std::vector<std::string> noFriends;
  const std::vector<std::string>& friends = friendPanel_ ? friendPanel_->GetTotalFriendList() : noFriends;
  const auto absent = [onlinePlayers](const std::string& name) { return !onlinePlayers->contains(name); };
  if (!playersElements_.empty()) {
    // Rows are added only while there are fewer of them than friends. With 3 rows and 5 friends,
    // the names without a row are added as offline, and the loop below then raises those who are
    // present.
    if (playersElements_.size() < friends.size()) {
      for (const std::string& name : friends) {
        const bool known = std::any_of(playersElements_.begin(), playersElements_.end(),
                                       [&name](const OnlinePlayerElementController* entry) { return entry->GetName() == name; });
        if (known) continue;
        if (OnlinePlayerElementController* entry = AddEntry(name)) entry->SetOfflineStatus();
      }
    }
    // Rows to move are collected first, since changing playersElements_ inside the loop would
    // invalidate its iterators.
    std::vector<OnlinePlayerElementController*> wentOffline;
    for (OnlinePlayerElementController* entry : playersElements_) {
      const std::string& name = entry->GetName();
      // Party membership wins over presence, so a member keeps the party status even when the map
      // lacks the name.
      if (Holds(party, name)) {
        entry->SetInPartyStatus();
        continue;
      }
      if (const auto found = onlinePlayers->find(name); found != onlinePlayers->end()) {
        if (found->second == FriendListController::GameStatus::inGame) entry->SetInPartyStatus();
        if (found->second == FriendListController::GameStatus::inLobby) entry->SetOnlineStatus();
      }
      // IsOnline is also true for a party row, so a friend who left both the party and the map is
      // caught too. Rows already offline fail the test and are not moved again by later refreshes.
      if (absent(name) && Holds(friends, name) && entry->IsOnline()) {
        entry->SetOfflineStatus();
        entry->transform().SetAsLastSibling();
        wentOffline.push_back(entry);
      }
    }
    // The list keeps the container's order.
    for (OnlinePlayerElementController* entry : wentOffline) {
      // Appending in the collected order matches the SetAsLastSibling calls: if A and B of A, B, C
      // went offline, both orders become C, A, B.
      std::erase(playersElements_, entry);
      playersElements_.push_back(entry);
    }
  } else {
    // Present friends get their rows before the absent ones, which sets the first order of the
    // list.
    for (const auto& [name, status] : *onlinePlayers) {
      OnlinePlayerElementController* entry = AddEntry(name);
      if (!entry) continue;
      if (status == FriendListController::GameStatus::inLobby) entry->SetOnlineStatus();
      if (status == FriendListController::GameStatus::inGame) entry->SetInPartyStatus();
      // This check comes last so that party membership overrides an inLobby status.
      if (Holds(party, name)) entry->SetInPartyStatus();
    }
    for (const std::string& name : friends) {
      if (!absent(name)) continue;
      if (OnlinePlayerElementController* entry = AddEntry(name)) entry->SetOfflineStatus();
    }
    if (!playersElements_.empty()) noOnlineText_->SetActive(false);
  }
  if (OnlinePlayersWindowGamepadController* pad = gamepadController_.get()) pad->SetPlayers(playersElements_);
}

void OnlinePlayersPanelController::OnPlayerSelected(const std::string& name) {
  if (!onPlayerSelected_) return;
  // A copy is called because the receiver may close the window, and Hide clears onPlayerSelected_.
  const auto callback = onPlayerSelected_;
  callback(slotId_, name);
}

void OnlinePlayersPanelController::GetPlayerName(std::function<void(int, const std::string&)> callback, int slotId) {
  if (!isOpen_) return;
  // A second request while the window is open replaces both the callback and the slot of the
  // first.
  onPlayerSelected_ = std::move(callback);
  slotId_ = slotId;
}

void OnlinePlayersPanelController::Show() {
  if (isOpen_) return;
  isOpen_ = true;
  if (ui::WindowUIAnimation* animation = animation_.get()) animation->PlayShowAnimation();
  if (OnlinePlayersWindowGamepadController* pad = gamepadController_.get()) pad->FollowWindow(true);
  if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) hud->set_windowsOpenCount(hud->windowsOpenCount() + 1);
  if (ui::OpenWindowEffectsController* effects = ui::OpenWindowEffectsController::Get()) effects->Open();
  // After a quick Hide and Show the old routine may still be waiting for its next frame; it would
  // find isOpen_ true again and run beside the new one.
  if (outsideClicks_) StopCoroutine(outsideClicks_);
  outsideClicks_ = StartCoroutine(WatchOutsideClicks());
}

void OnlinePlayersPanelController::Hide() {
  if (!isOpen_) return;
  onPlayerSelected_ = nullptr;
  slotId_ = -1;
  // Clearing the flag ends WatchOutsideClicks at its next check and makes a second Hide do
  // nothing, so the HUD count drops once per opening.
  isOpen_ = false;
  // A true value left over from this opening would make the next one ignore clicks outside until
  // the pointer enters and leaves again.
  isPointerInside_ = false;
  if (OnlinePlayersWindowGamepadController* pad = gamepadController_.get()) pad->FollowWindow(false);
  if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) hud->RemoveOpenWindow();
  if (ui::OpenWindowEffectsController* effects = ui::OpenWindowEffectsController::Get()) effects->Close();
  if (ui::WindowUIAnimation* animation = animation_.get()) {
    animation->PlayHideAnimation([] { engine::EventSystem::current().SetSelectedGameObject(nullptr); });
  }
}

engine::Routine OnlinePlayersPanelController::WatchOutsideClicks() {
  // The press that opened the window is over before the first check.
  co_await engine::NextFrame{};
  while (isOpen_) {
    if (engine::Input::GetMouseButtonDown(0) && !isPointerInside_) {
      // The handle is cleared first because this routine is about to end, and Show stops whatever
      // the handle still names.
      outsideClicks_ = {};
      Hide();
      co_return;
    }
    co_await engine::NextFrame{};
  }
  outsideClicks_ = {};
}

void OnlinePlayersPanelController::OnPointerExit(engine::PointerEventData&) { isPointerInside_ = false; }

void OnlinePlayersPanelController::OnPointerEnter(engine::PointerEventData&) { isPointerInside_ = true; }

bool OnlinePlayersPanelController::noOnlineTextShown() const {
  const engine::GameObject* text = noOnlineText_.get();
  return text && text->activeSelf();
}

}  // namespace social
