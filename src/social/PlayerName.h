#pragma once
#include <string>

#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"

namespace social {

// The player's nickname, the store's "PlayerName". The main menu's component gives a missing name
// a value (the platform account's user name when it keeps the name rule, else "Guest") whenever the
// store is ready, and stores a confirmed rename. The menu's top bar shows the name.
class PlayerName final : public engine::Component {
 public:
  // Empty when there is none; never writes.
  static std::string GetName();
  // Writes only a name that differs (case counts).
  static void SetName(const std::string& name);

  void Awake() override;

 private:
  void OnPrefsReady();
  void OnConfirmName(const std::string& name);

  core::Subscriptions subs_;
};

}  // namespace social
