#pragma once
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Button;
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace events {

// A friend in the event's invite list: in the party, invited (a shrinking ring while the invitation
// runs), online or offline, with the buttons to invite and to withdraw.
class GameEventFriendSlot final : public engine::Component {
 public:
  static constexpr const char* kInGroupTerm = "tkStateInGroup";
  static constexpr const char* kInvitingTerm = "tkStateInviting";
  static constexpr const char* kOnlineTerm = "tkOnline";
  static constexpr const char* kOfflineTerm = "tkOffline";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnInviteClick();
  void OnCancelInviteClick();
  // Runs the invitation's countdown of time seconds out of maxTime, now or once the slot started.
  void StartTimer(float time, float maxTime);
  void SetInGroup();
  void SetOnline();
  void SetOffline();
  // The countdown runs on host, which stays active while the list is hidden.
  void SetTimerHost(engine::Component& host) { host_ = &host; }
  void SetPlayerID(std::string id) { playerID_ = std::move(id); }
  void SetPlayerName(const std::string& name);
  void SetIcon(int iconID);

  const std::string& GetPlayerID() const { return playerID_; }
  bool isOnline() const { return isOnline_; }
  bool isWaiting() const { return static_cast<bool>(waiting_); }
  engine::Text& playerStateText() const { return *playerStateText_; }
  engine::Text& playerNameText() const { return *playerNameText_; }
  engine::Image& waitingImage() const { return *waitingImage_; }
  engine::Button& inviteButton() const { return *inviteButton_; }
  engine::Button& cancelInviteButton() const { return *cancelInviteButton_; }

 private:
  engine::Routine Waiting(float time, float maxTime);
  void StopWaiting();
  engine::Component& TimerHost();
  void ShowState(bool online);

  engine::Ref<engine::Image> playerIcon_;
  engine::Ref<engine::Image> waitingImage_;
  engine::Ref<engine::Text> playerNameText_;
  engine::Ref<engine::Text> playerStateText_;
  engine::Ref<engine::Image> stateImage_;
  engine::Ref<engine::Button> inviteButton_;
  engine::Ref<engine::Button> cancelInviteButton_;
  std::string onlineSprite_ = "CheckDone";
  std::string offlineSprite_ = "CheckEmpty";
  engine::Color onlineColor_{0.45f, 0.9f, 0.45f, 1.0f};
  engine::Color offlineColor_{0.6f, 0.6f, 0.6f, 1.0f};
  bool isOnline_ = false;
  std::string playerID_;
  float time_ = 0;
  float maxTime_ = 0;
  bool isInited_ = false;
  engine::Ref<engine::Component> host_;
  engine::Coroutine waiting_;
};

}  // namespace events
