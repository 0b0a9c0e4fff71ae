#pragma once
#include <functional>

#include "engine/Component.h"

namespace devtools {

// The developer panel of scenes that carry one.
class CheatPanel : public engine::Component {
 public:
  // The remembered panel, else the one in the current scene, else nullptr.
  static CheatPanel* Get();
  // The server-synced "CheatDays" (0 when absent); logs "prefs isn't ready" before the store loads.
  static int GetDays();
  // The server-synced store installs its reader of "CheatDays" here once it has loaded; the clock
  // reads the day offset through it from then on.
  static void SetDaysReader(std::function<int()> reader);
  // On, a mob's damage text reads the hit and, in brackets, what it counted for after the
  // attacker's difficulty; off (the default), the hit alone.
  static bool showCountedDamage();
  static void SetShowCountedDamage(bool on);

  void Awake() override;

  // The panel's canvas actions.
  void HideCanvases();
  void ShowCanvases();
  void ResetCanvases();
  // Leaves five seconds on every last-stand clock of the room.
  void StopLastStandTimer();

 private:
  struct State;
};

}  // namespace devtools
