#pragma once
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace social {

struct EventInvite;

// The pop-up of a party invitation: who invites, a 10 s countdown, accept and decline. Its end, the
// close button and decline refuse the invitation. It answers the invitation it shows: another
// sender's invitation while it counts down is refused at once, so a tap meant for the first
// inviter never answers one who wrote later. An event party's invitation shows only for an event
// this player has; accepting it opens that event's start as well.
class GroupInvitePanel final : public engine::Component {
 public:
  static constexpr float kAnswerSeconds = 10;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  bool isShown() const;
  const std::string& senderID() const { return senderID_; }
  int eventNumber() const { return eventNumber_; }
  engine::Text* description() const { return description_.get(); }
  engine::Text* timerText() const { return timerText_.get(); }

 private:
  void OnInvite(const std::pair<std::string, std::string>& invite);
  void OnEventInvite(const EventInvite& invite);
  // False when another sender's invitation is on show (the new one is refused then).
  bool Show(const std::string& senderId, const std::string& senderName);
  void Accept();
  void Decline();
  void StopTimer();
  engine::Routine Countdown();

  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::Text> description_;
  engine::Ref<engine::Text> timerText_;
  engine::Ref<engine::Image> progressBar_;
  engine::Coroutine timer_;
  std::string senderID_;
  int eventNumber_ = 0;
  core::Subscriptions subs_;
};

}  // namespace social
