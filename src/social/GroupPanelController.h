#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Transform;
class WidgetTable;
}  // namespace engine

namespace social {

class GroupSlotView;

// The party panel: the member slots (one GroupSlot row each), the invited players with their wait
// marks, the invite button and the leave button, shown while the party has other members.
class GroupPanelController final : public engine::Component {
 public:
  struct Slot {
    std::string playerName;  // empty: a free slot
    bool waiting = false;    // shows the wait panel of an invitation
  };

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;
  // slotId −1: the first free slot; no free slot: only the invited list grows.
  void AddPlayerWaitPanel(const std::string& playerName, int slotId);
  bool IsSlotExists(const std::string& playerName) const;
  void RemovePlayerWaitPanel(const std::string& playerName);
  void ShowInviteButton();
  // Redraws the member slots from the party's team mates; wait panels keep their slots.
  void UpdatePanel(const std::vector<std::string>& teamMates);

  const std::vector<Slot>& slots() const { return slots_; }
  const std::vector<std::string>& invited() const { return invited_; }
  bool inviteButtonShown() const { return inviteButtonShown_; }
  // The slot rows, in slot order; made when the panel starts.
  const std::vector<engine::Ref<GroupSlotView>>& slotViews() const { return slotViews_; }
  engine::GameObject* leaveButton() const { return leaveButton_.get(); }

 private:
  void Leave();
  void Redraw();

  int slotCount_ = 2;  // authored
  std::vector<Slot> slots_;
  std::vector<std::string> invited_;
  bool inviteButtonShown_ = true;
  engine::Ref<engine::Transform> slotsContent_;
  engine::Ref<engine::GameObject> inviteButton_;
  engine::Ref<engine::GameObject> leaveButton_;
  std::vector<engine::Ref<GroupSlotView>> slotViews_;
};

}  // namespace social
