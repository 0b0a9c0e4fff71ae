#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class WidgetTable;
}  // namespace engine

namespace social {
struct PlayerTickets;
}

namespace events {

class GameEventGroupPlayerSlot;

// The event window's party strip: the own place, then the other members with their tickets, then
// pending invitations, laid out again on every party change.
class GameEventGroupPanel final : public engine::Component {
 public:
  static constexpr int kSlots = 3;
  static constexpr const char* kSlotLayout = "GameEventGroupPlayerSlot";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  void OnGroupChange();
  void OnGroupPlayerTicketsUpdate(const social::PlayerTickets& tickets);
  void OnInviteFriendsButtonClick();

  const std::vector<engine::Ref<GameEventGroupPlayerSlot>>& slots() const { return slots_; }
  engine::GameObject& inviteFriendsButton() const { return *inviteFriendsButton_; }
  engine::GameObject& slotsContent() const { return *slotsContent_; }

 private:
  void FillMember(GameEventGroupPlayerSlot& slot, const std::string& id);
  void ShowKnownTickets(GameEventGroupPlayerSlot& slot);
  void FillWaiting(GameEventGroupPlayerSlot& slot, const std::string& id, float expiry);

  engine::Ref<engine::GameObject> inviteFriendsButton_;
  engine::Ref<engine::GameObject> slotsContent_;
  std::vector<engine::Ref<GameEventGroupPlayerSlot>> slots_;
  core::Subscriptions subs_;
};

}  // namespace events
