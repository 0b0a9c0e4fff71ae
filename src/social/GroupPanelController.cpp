#include "src/social/GroupPanelController.h"

#include <algorithm>

#include "engine/Singleton.h"

namespace social {

void GroupPanelController::Awake() { slots_.assign(static_cast<std::size_t>(std::max(slotCount_, 0)), Slot{}); }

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
}

bool GroupPanelController::IsSlotExists(const std::string& playerName) const {
  return std::any_of(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.playerName == playerName; });
}

void GroupPanelController::RemovePlayerWaitPanel(const std::string& playerName) {
  std::erase(invited_, playerName);
  for (Slot& slot : slots_) {
    if (slot.playerName == playerName) slot = Slot{};
  }
}

void GroupPanelController::UpdatePanel(const std::vector<std::string>& teamMates) {
  for (Slot& slot : slots_) {
    if (!slot.waiting) slot = Slot{};
  }
  for (const std::string& name : teamMates) {
    auto free = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.playerName.empty(); });
    if (free == slots_.end()) break;
    *free = Slot{name, false};
  }
}

}  // namespace social
