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

struct FriendData;

// A row of the friends list: name, level, picture, whether the friend is online or in the party,
// and the invite button with the countdown of a pending invitation. Online rows go to the top of
// the list, offline ones to the bottom. A press on the row opens its actions in the context menu.
class FriendSlot final : public engine::Component, public engine::IPointerDownHandler {
 public:
  enum class FriendStatus { offline = 0, online = 1, inGroup = 2 };

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  void Fill(const std::string& playerID, const FriendData& data, bool online);
  void SetOnline();
  void SetOffline();
  void SetInGroup();
  void SetCurrentStatus();
  void StartTimer(float endTime);
  void StopTimer();
  void HideInvite();
  // The row's actions now: invite, or cancel the pending invitation.
  std::vector<ui::ContectMenuItemDescription> FillContexMenuItems();
  void OnPointerDown(engine::PointerEventData& data) override;

  const std::string& playerID() const { return playerID_; }
  FriendStatus status() const { return status_; }
  bool isCounting() const { return static_cast<bool>(timer_); }
  engine::Text* playerName() const { return playerName_.get(); }
  engine::GameObject* inviteButton() const { return inviteButton_.get(); }
  engine::GameObject* cancelInviteButton() const { return cancelInviteButton_.get(); }

 private:
  void ShowStatus(bool online, bool inGroup);
  void OnInviteClick();
  void OnCancelClick();
  engine::Routine Countdown(float endTime);

  engine::Ref<engine::Text> playerName_;
  engine::Ref<engine::Text> levelText_;
  engine::Ref<engine::Image> progressBar_;
  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::GameObject> onlineText_;
  engine::Ref<engine::GameObject> offlineText_;
  engine::Ref<engine::GameObject> inGroupText_;
  engine::Ref<engine::GameObject> waitingBar_;
  engine::Ref<engine::Image> waitingProgressBar_;
  engine::Ref<engine::GameObject> inviteButton_;
  engine::Ref<engine::GameObject> cancelInviteButton_;
  engine::Coroutine timer_;
  std::string playerID_;
  FriendStatus status_ = FriendStatus::offline;
};

}  // namespace social
