#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace social {

// The party panel's least form: the member slots, the invited players with their wait panels and
// the invite button.
class GroupPanelController final : public engine::Component {
 public:
  struct Slot {
    std::string playerName;  // empty: a free slot
    bool waiting = false;    // shows the wait panel of an invitation
  };

  void Awake() override;
  // slotId −1: the first free slot; no free slot: only the invited list grows.
  void AddPlayerWaitPanel(const std::string& playerName, int slotId);
  bool IsSlotExists(const std::string& playerName) const;
  void RemovePlayerWaitPanel(const std::string& playerName);
  void ShowInviteButton() { inviteButtonShown_ = true; }
  // Redraws the member slots from the party's team mates; wait panels keep their slots.
  void UpdatePanel(const std::vector<std::string>& teamMates);

  const std::vector<Slot>& slots() const { return slots_; }
  const std::vector<std::string>& invited() const { return invited_; }
  bool inviteButtonShown() const { return inviteButtonShown_; }

 private:
  int slotCount_ = 2;  // authored
  std::vector<Slot> slots_;
  std::vector<std::string> invited_;
  bool inviteButtonShown_ = true;
};

}  // namespace social
