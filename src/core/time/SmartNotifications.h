#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Ref.h"
#include "src/core/events/GlobalEvent.h"
#include "src/core/events/Subscriptions.h"

namespace core {

class PlayerSessions;

// Schedules the two energy-is-full reminders at the usual play time, once per launch, when the
// progress store has loaded.
class SmartNotifications : public engine::Component {
 public:
  static constexpr std::string_view DATE_FORMAT = "dd.MM.yyyy HH:mm:ss";
  static constexpr std::string_view TITLE = "Velmora";

  void Awake() override;
  void OnPrefsLoaded(const Untyped&);
  void UpdateNotifications();

 private:
  struct State;
  int MakeSchedule(engine::DateTime now, engine::DateTime day);

  engine::Ref<PlayerSessions> playerSessions_;  // wired in the scene; else the one on this object
  core::Subscriptions subs_;
};

}  // namespace core
