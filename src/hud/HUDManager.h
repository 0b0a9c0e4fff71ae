#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace hud {

// The run HUD of the scene.
class HUDManager final : public engine::Component {
 public:
  // Cached, else the scene's one; none without a HUD.
  static HUDManager* Get();

  // Set by the room map's portal mark when a map teleport starts; the arrival clears it.
  bool mapIsActive = false;

  // The boss bar of the boss number: its health fill (0..1). The trailing damage fill never stays
  // below it.
  void SetFillAmountBar(float value, int number);
  // Lowers the boss bar's trailing damage fill by value, down to its health fill; the boss's
  // health sends its shrink rate times the frame time every frame.
  void SetDamageBar(float value, int number);
  // Accepted and ignored: the health text is not shown.
  void setHealthText(const std::string&) {}

  // A bar no update has named reads full.
  float GetBossHpFill(int number) const;
  float GetBossDamageFill(int number) const;

 private:
  struct BossBar {
    int number;
    float hp;
    float damage;
  };
  BossBar& Bar(int number);
  const BossBar* FindBar(int number) const;

  std::vector<BossBar> bossBars_;
};

}  // namespace hud
