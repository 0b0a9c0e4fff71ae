/*
 * Keeps a small set of member slots in step with the team mates the party controller reports.
 * Start creates the slots hidden, and the first fill waits until the realtime client is in a room.
 * UpdatePanel then matches names to slots, while the wait-panel methods place and remove players
 * who are only invited. An invite click leaves through the askPlayerName callback in
 * HubPartyLinks, returns in OnPlayerNameGet and ends in the party controller's InvitePlayer. The
 * invite buttons depend on the slots and on leadership, so UpdateInviteButton has to follow a
 * change to either.
 */
#include "src/social/ui/GroupPanelController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/net/party/PlayersGroupController.h"
#include "src/social/ui/GroupPanelElementController.h"
#include "src/social/ui/HubPartyLinks.h"
#include "src/social/ui/PlayerSlotController.h"

namespace social {

void GroupPanelController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Frame/elements", &GroupPanelController::elementPanelRectTransform_);
  t.Widget("Frame/elements/user", &GroupPanelController::userElementController_);
  t.Widget("Frame/elements/user/playerName", &GroupPanelController::userNameText_);
  t.Widget("Frame/elements/slots", &GroupPanelController::slotsContent_);
  t.Widget("Frame/inviteButtons", &GroupPanelController::inviteButtonsContent_);
  // The same object is bound twice, as a game object and as its canvas group; showing and hiding
  // go through the group.
  t.Widget("Frame/inviteButton", &GroupPanelController::inviteButton_);
  t.Widget("Frame/inviteButton", &GroupPanelController::inviteButtonCanvasGr_);
  t.Click("Frame/inviteButton", &GroupPanelController::InvitePlayer);
}

GroupPanelController* GroupPanelController::Get() { return engine::Singleton<GroupPanelController>::Get(); }

void GroupPanelController::Start() {
  for (int i = 0; i < slotCount_; ++i) {
    engine::GameObject* row = engine::Layouts::Instantiate("GroupSlot", slotsContent_.get());
    auto* slot = row ? row->GetComponent<InviteButtonSlotController>() : nullptr;
    if (!slot) {
      engine::Log::Error("GroupPanelController: no GroupSlot layout with its InviteButtonSlotController");
      // Stops at the first failure, so topSlots_ can hold fewer than slotCount_ slots. The other
      // methods therefore loop over topSlots_ and not up to the count.
      break;
    }
    slot->set_slotId(i);
    slot->SetInviteButton(engine::Layouts::Instantiate("GroupSlotInviteButton", inviteButtonsContent_.get()));
    // Rows stay hidden until GetFirstEmptySlot or GetSlotById hands one out.
    row->SetActive(false);
    topSlots_.emplace_back(slot);
  }
  if (realtime::RealtimeClient::Get().inRoom()) {
    FillPlayerPanel();
    UpdatePanel();
  } else {
    engine::Log::Info("GroupPanelController: the player is not in a room yet");
    // Gives the buttons a definite state at once, so they do not keep the layout's own state until
    // a room is joined.
    UpdateInviteButton();
    StartCoroutine(WaitForRoom());
  }
}

engine::Routine GroupPanelController::WaitForRoom() {
  co_await engine::WaitUntil{[] { return realtime::RealtimeClient::Get().inRoom(); }};
  FillPlayerPanel();
  UpdatePanel();
}

void GroupPanelController::FillPlayerPanel() {
  const std::string name = backend::NetworkPrefs::GetString("PlayerName", "");
  if (userNameText_) userNameText_->set_text(name);
  if (GroupPanelElementController* own = userElementController_.get()) own->SetPlayerElement(std::nullopt, name, true);
}

void GroupPanelController::UpdatePanel() {
  engine::Log::Info("UpdatePanel group panel");
  net::PlayersGroupController* party = engine::Singleton<net::PlayersGroupController>::Get();
  // Without a party controller the list is empty, so the slots that show players are released
  // below as if everyone had left.
  const std::vector<std::string> teamMates = party ? party->GetTeamMates() : std::vector<std::string>{};
  engine::Log::Info("teamMates count: " + std::to_string(teamMates.size()));
  for (const std::string& name : teamMates) {
    // Team mates also count as invited. The search keeps repeated updates from adding the same
    // name again.
    if (std::find(invitedPlayers_.begin(), invitedPlayers_.end(), name) == invitedPlayers_.end()) {
      invitedPlayers_.push_back(name);
    }
    engine::Log::Info("name: " + name);
    // Looks for the player's present slot first, so a repeated update leaves players where they
    // are and only a new name takes a free slot.
    if (PlayerSlotController* slot = FindPlayersSlot(name)) {
      slot->UpdateSlot();
    } else if (PlayerSlotController* empty = GetFirstEmptySlot()) {
      empty->SetSlot(name);
      empty->UpdateSlot();
    } else {
      engine::Log::Error("for player " + name + " there is no slot");
    }
  }
  // Frees slots only when more of them show a player than there are team mates: with 1 mate and 2
  // active panels, 1 < 2 holds and the slot without a mate is cleared.
  if (static_cast<int>(teamMates.size()) < GetActiveSlotsCount()) {
    for (PlayerSlotController* slot : GetUnusedSlots(teamMates)) {
      // Reads the name before DisableSlot, so the erase does not rely on what that call leaves in
      // the slot.
      std::erase(invitedPlayers_, slot->GetPlayerName());
      slot->DisableSlot();
      HideSlot(*slot);
    }
  }
  UpdateInviteButton();
}

bool GroupPanelController::IsSlotExists(const std::string& playerName) const {
  return FindPlayersSlot(playerName) != nullptr;
}

void GroupPanelController::ShowInviteButton() {
  // Tests for the window again, since this method is public and can be called without going
  // through UpdateInviteButton.
  if (!CanPickWhomToInvite()) return HideInviteButton();
  if (engine::CanvasGroup* group = inviteButtonCanvasGr_.get()) {
    group->set_alpha(1);
    group->set_interactable(true);
    group->set_blocksRaycasts(true);
  }
}

void GroupPanelController::HideInviteButton() {
  if (engine::CanvasGroup* group = inviteButtonCanvasGr_.get()) {
    // Alpha 0 alone would leave an unseen button that still takes clicks, so input is switched off
    // with it. The object itself stays active.
    group->set_alpha(0);
    group->set_interactable(false);
    group->set_blocksRaycasts(false);
  }
}

bool GroupPanelController::inviteButtonShown() const {
  const engine::CanvasGroup* group = inviteButtonCanvasGr_.get();
  return group && group->alpha() > 0 && group->blocksRaycasts();
}

bool GroupPanelController::CanPickWhomToInvite() {
  return static_cast<bool>(engine::Singleton<HubPartyLinks>::Get().askPlayerName);
}

// Passes −1 for an invitation tied to no slot; AddPlayerWaitPanel reads the same value as the
// first free one.
void GroupPanelController::InvitePlayer() { InvitePlayerOnSlot(-1); }

void GroupPanelController::InvitePlayerOnSlot(int slotId) {
  const HubPartyLinks& links = engine::Singleton<HubPartyLinks>::Get();
  if (!links.askPlayerName) {
    engine::Log::Error("GroupPanelController: no online players window to pick whom to invite");
    return;
  }
  // The answer may come after this call has returned, so the callback holds a Ref and checks it
  // instead of capturing a bare this; an answer that finds no panel does nothing.
  links.askPlayerName(
      [self = engine::Ref<GroupPanelController>(this)](int slot, const std::string& name) {
        if (GroupPanelController* panel = self.get()) panel->OnPlayerNameGet(slot, name);
      },
      slotId);
}

void GroupPanelController::OnPlayerNameGet(int slotId, const std::string& playerName) {
  const HubPartyLinks& links = engine::Singleton<HubPartyLinks>::Get();
  // Closes the window before the name is checked, so it also closes when the picked player already
  // has a slot and no invitation goes out.
  if (links.hidePlayersWindow) links.hidePlayersWindow();
  if (IsSlotExists(playerName)) return;
  if (net::PlayersGroupController* party = engine::Singleton<net::PlayersGroupController>::Get()) {
    party->InvitePlayer(playerName, slotId);
  }
}

void GroupPanelController::AddPlayerWaitPanel(const std::string& playerName, int slotId) {
  invitedPlayers_.push_back(playerName);
  PlayerSlotController* slot = slotId == -1 ? GetFirstEmptySlot() : GetSlotById(slotId);
  if (slot) {
    slot->SetSlot(playerName);
    slot->EnableWaitPanel();
  }
  UpdateInviteButton();
}

void GroupPanelController::RemovePlayerWaitPanel(const std::string& playerName) {
  // Removes every copy of the name, as AddPlayerWaitPanel appends without looking for one. It
  // comes before the slot lookup because an invited player may have no slot.
  std::erase(invitedPlayers_, playerName);
  PlayerSlotController* slot = FindPlayersSlot(playerName);
  if (!slot) return;
  slot->DisableSlot();
  HideSlot(*slot);
  UpdateInviteButton();
  if (engine::RectTransform* rect = elementPanelRectTransform_.get()) {
    // Hiding a row changes what the elements panel has to lay out; this applies it now instead of
    // at the next layout pass.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  }
  engine::Canvas::ForceUpdateCanvases();
}

PlayerSlotController* GroupPanelController::FindPlayersSlot(const std::string& playerName) const {
  for (const auto& ref : topSlots_) {
    PlayerSlotController* slot = ref.get();
    // Hidden rows are skipped, so a name left in a released slot is not taken for a player on
    // show.
    if (slot && slot->gameObject().activeSelf() && slot->TryGetSlot(playerName)) return slot;
  }
  return nullptr;
}

PlayerSlotController* GroupPanelController::GetFirstEmptySlot() {
  for (const auto& ref : topSlots_) {
    PlayerSlotController* slot = ref.get();
    if (slot && !slot->IsSlotActive()) {
      // Activates the row as a side effect, so call this only when the slot is about to be filled;
      // otherwise an empty row stays visible.
      slot->gameObject().SetActive(true);
      return slot;
    }
  }
  return nullptr;
}

PlayerSlotController* GroupPanelController::GetSlotById(int slotId) {
  for (const auto& ref : topSlots_) {
    PlayerSlotController* slot = ref.get();
    if (slot && slot->GetSlotById(slotId)) {
      slot->gameObject().SetActive(true);
      return slot;
    }
  }
  return nullptr;
}

int GroupPanelController::GetActiveSlotsCount() const {
  return static_cast<int>(std::count_if(topSlots_.begin(), topSlots_.end(), [](const auto& ref) {
    const PlayerSlotController* slot = ref.get();
    return slot && slot->IsPlayerPanelActive();
  }));
}

std::vector<PlayerSlotController*> GroupPanelController::GetUnusedSlots(const std::vector<std::string>& names) const {
  std::vector<PlayerSlotController*> unused;
  for (const auto& ref : topSlots_) {
    PlayerSlotController* slot = ref.get();
    if (!slot) continue;
    // A slot is owned only if it is active and its name is in the list. Slots that were already
    // free are returned too, so a caller must be able to release a slot twice.
    const bool owned = slot->IsSlotActive() &&
                       std::find(names.begin(), names.end(), slot->GetPlayerName()) != names.end();
    if (!owned) unused.push_back(slot);
  }
  return unused;
}

void GroupPanelController::UpdateInviteButton() {
  const net::PlayersGroupController* party = engine::Singleton<net::PlayersGroupController>::Get();
  // Only the desktop build's store friends are offered to invite; elsewhere the party forms in the menu.
  const bool invites = party && party->isLeader() && CanPickWhomToInvite();
  // With two slots, the shared button shows at 0 or 1 active players and goes at 2. The slots' own
  // buttons below ignore this count and follow only the invites flag and their own check.
  if (GetActiveSlotsCount() <= 1 && invites) {
    ShowInviteButton();
  } else {
    HideInviteButton();
  }
  for (const auto& ref : topSlots_) {
    InviteButtonSlotController* slot = ref.get();
    if (!slot) continue;
    if (invites) {
      slot->CheckAndSetVisibleButton();
    } else {
      slot->HideButtonElenets();
    }
  }
}

// Hides the whole row and not just its contents. DisableSlot is called first, and the row returns
// when a slot is next handed out.
void GroupPanelController::HideSlot(PlayerSlotController& slot) { slot.gameObject().SetActive(false); }

}  // namespace social
