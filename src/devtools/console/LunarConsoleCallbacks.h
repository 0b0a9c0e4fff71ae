#pragma once
#include "engine/Component.h"

namespace devtools {

// The operations the debug console lists as actions while the developer setting is on.
class LunarConsoleCallbacks final : public engine::Component {
 public:
  // The scene's component, found once and cached; nullptr in a scene without one.
  static LunarConsoleCallbacks* Get();

  void Awake() override;
  void OnDestroy() override;

  // The world number, kept within 0 to 7.
  void NextLevel();
  void PrevLevel();
  // Nothing without the game's hero.
  void SetDamage(int value);
  void ImmortalOn();
  void ImmortalOff();
};

}  // namespace devtools
