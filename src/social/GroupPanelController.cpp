/*
 * Keeps a fixed row of party places, each free, waiting for an invited player or held by a member,
 * and draws them. An empty name marks a free place. The calls that change places or the invite
 * button edit the stored state first and then redraw everything from it, so the views hold no
 * state the panel depends on. Leaving is passed on to the party singleton, and the places stay as
 * they are until another call changes them.
 */
#include "src/social/GroupPanelController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/WidgetTable.h"
#include "src/net/party/PlayersGroupController.h"
#include "src/social/GroupSlotView.h"

namespace social {

void GroupPanelController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Frame/slots", &GroupPanelController::slotsContent_);
  t.Widget("Frame/inviteButton", &GroupPanelController::inviteButton_);
  t.Widget("Frame/leaveButton", &GroupPanelController::leaveButton_);
  t.Click("Frame/leaveButton", &GroupPanelController::Leave);
}

// The places exist before Start builds their views, so changes made in between are kept and shown
// by Start's Redraw. A negative count is raised to 0 first, as the cast to size_t would turn it
// into a huge size.
void GroupPanelController::Awake() { slots_.assign(static_cast<std::size_t>(std::max(slotCount_, 0)), Slot{}); }

void GroupPanelController::Start() {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    engine::GameObject* row = engine::Layouts::Instantiate("GroupSlot", slotsContent_.get());
    GroupSlotView* view = row ? row->GetComponent<GroupSlotView>() : nullptr;
    if (!view) {
      engine::Log::Error("GroupPanelController: no GroupSlot layout with its GroupSlotView");
      // Leaves fewer views than places; Redraw stops at the shorter of the two lists.
      break;
    }
    slotViews_.emplace_back(view);
  }
  Redraw();
}

// A slotId in range replaces whatever holds that place, while -1 takes the first free one. With
// any other id, or no free place, only invited_ records the name.
void GroupPanelController::AddPlayerWaitPanel(const std::string& playerName, int slotId) {
  invited_.push_back(playerName);
  Slot* slot = nullptr;
  if (slotId >= 0 && slotId < static_cast<int>(slots_.size())) {
    slot = &slots_[static_cast<std::size_t>(slotId)];
  } else if (slotId == -1) {
    auto free = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.playerName.empty(); });
    if (free != slots_.end()) slot = &*free;
  }
  if (slot) *slot = Slot{playerName, true};
  Redraw();
}

bool GroupPanelController::IsSlotExists(const std::string& playerName) const {
  return std::any_of(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.playerName == playerName; });
}

void GroupPanelController::RemovePlayerWaitPanel(const std::string& playerName) {
  std::erase(invited_, playerName);
  for (Slot& slot : slots_) {
    if (slot.playerName == playerName) slot = Slot{};
  }
  Redraw();
}

void GroupPanelController::ShowInviteButton() {
  inviteButtonShown_ = true;
  Redraw();
}

// Waiting places keep their position and members fill the gaps in order. With three places and B
// waiting in the second, A, C and D put A first and C third, and D is not shown.
void GroupPanelController::UpdatePanel(const std::vector<std::string>& teamMates) {
  for (Slot& slot : slots_) {
    if (!slot.waiting) slot = Slot{};
  }
  for (const std::string& name : teamMates) {
    auto free = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.playerName.empty(); });
    if (free == slots_.end()) break;
    *free = Slot{name, false};
  }
  Redraw();
}

void GroupPanelController::Leave() {
  if (net::PlayersGroupController* party = engine::Singleton<net::PlayersGroupController>::Get()) party->LeaveGroup();
}

void GroupPanelController::Redraw() {
  for (std::size_t i = 0; i < slotViews_.size() && i < slots_.size(); ++i) {
    if (GroupSlotView* view = slotViews_[i].get()) view->Show(slots_[i].playerName, slots_[i].waiting);
  }
  if (inviteButton_) inviteButton_->SetActive(inviteButtonShown_);
  // Waiting invitations don't count: the leave button needs at least one joined member.
  const bool withMembers =
      std::any_of(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.playerName.empty() && !s.waiting; });
  if (leaveButton_) leaveButton_->SetActive(withMembers);
}

}  // namespace social
