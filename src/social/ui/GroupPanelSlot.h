#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "src/ui/widgets/ContectMenuItemDescription.h"

namespace engine {
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace social {

// A row of the party panel: a member, or an invitee with the countdown of its invitation. Its
// buttons cancel the invitation, exclude the member, or leave (the leader's leave disbands). A
// secondary-button press opens the row's actions in the context menu.
class GroupPanelSlot final : public engine::Component, public engine::IPointerDownHandler {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  // Shows the row for that player: name (drawn literally) and picture.
  void Fill(const std::string& playerID, const std::string& playerName, int iconID);
  void SetButtons(bool cancel, bool exclude, bool leave);
  // Counts the invitation down to its end time on the engine's clock.
  void StartTimer(float endTime);
  // The own row: leave, inside a party. Another player's: add friend when not yet one, then the
  // row's shown buttons (cancel the invitation, exclude).
  std::vector<ui::ContectMenuItemDescription> FillContexMenuItems();
  void OnPointerDown(engine::PointerEventData& data) override;

  const std::string& playerID() const { return playerID_; }
  engine::Text* playerName() const { return playerName_.get(); }
  engine::GameObject* cancelButton() const { return cancelButton_.get(); }
  engine::GameObject* excludeButton() const { return excludeButton_.get(); }
  engine::GameObject* leaveButton() const { return leaveButton_.get(); }
  engine::Image* timerBar() const { return timerBar_.get(); }

 private:
  void Cancel();
  void Exclude();
  void Leave();
  void AddFriend();
  void StopTimer();
  engine::Routine Countdown(float endTime);

  engine::Ref<engine::Text> playerName_;
  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::GameObject> timerBarRoot_;
  engine::Ref<engine::Image> timerBar_;
  engine::Ref<engine::GameObject> cancelButton_;
  engine::Ref<engine::GameObject> excludeButton_;
  engine::Ref<engine::GameObject> leaveButton_;
  engine::Coroutine timer_;
  std::string playerID_;
};

}  // namespace social
