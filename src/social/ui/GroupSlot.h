#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class WidgetTable;
}  // namespace engine

namespace social {

class PlayersHeroIconController;

// A compact party place beside the play button: a member's picture, an invitee's picture with its
// countdown, an empty place with an invite button, or nothing. A countdown that runs out reports
// the invitation as refused.
class GroupSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void HideSlot();
  // A member's place: its account's picture and the icon of the hero it plays.
  void SetSlotToPlayer(const std::string& playerID, int iconID);
  void SetEmptySlot();
  void StartTimer(const std::string& playerID, int iconID, float duration, float endTime);
  void StopTimer();

  const std::string& playerID() const { return playerID_; }
  bool isCounting() const { return static_cast<bool>(timer_); }
  engine::GameObject* content() const { return content_.get(); }
  engine::Image* playerImage() const { return playerImage_.get(); }
  engine::Image* progress() const { return progress_.get(); }
  PlayersHeroIconController* heroIcon() const { return heroIcon_.get(); }

 private:
  void Show(bool player, bool progress);
  void OnInviteClick();
  engine::Routine Countdown(float duration, float endTime);

  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::Image> playerImage_;
  engine::Ref<engine::Image> playerIcon_;
  engine::Ref<engine::Image> progress_;
  engine::Ref<engine::GameObject> inviteLabel_;
  engine::Ref<PlayersHeroIconController> heroIcon_;
  engine::Coroutine timer_;
  std::string playerID_;
};

}  // namespace social
