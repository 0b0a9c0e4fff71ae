#pragma once
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
class WidgetTable;
}

namespace hud {

class StartLvlTooltipController;

// The run HUD of the scene.
class HUDManager final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // Set by the room map's portal mark when a map teleport starts; the arrival clears it.
  bool mapIsActive() const { return mapIsActive_; }
  void SetMapIsActive(bool active) { mapIsActive_ = active; }
  // The start-of-level tooltip, and the HUD canvas' group that the loading window makes opaque.
  const engine::Ref<StartLvlTooltipController>& startLvlTooltipController() const { return startLvlTooltipController_; }
  const engine::Ref<engine::CanvasGroup>& canvasAnimatorGroup() const { return canvasAnimatorGroup_; }

  // Makes the HUD opaque; hiding ends the fader's loading screen. The subtitle flag and the picture
  // type are accepted and ignored.
  void ShowLoadWindow(bool show, bool showSubtitle, int imageType);

  // The boss bar of the boss number: its health fill (0..1). The trailing damage fill never stays
  // below it.
  void SetFillAmountBar(float value, int number);
  // Lowers the boss bar's trailing damage fill by value, down to its health fill; the boss's
  // health sends its shrink rate times the frame time every frame.
  void SetDamageBar(float value, int number);
  // Accepted and ignored: the health text is not shown.
  void setHealthText(const std::string&) {}
  // The own hero's progress within its run level (0..1), and the level as "tkLvl" and the number.
  void SetExperience(float fraction);
  void SetLevel(int level);
  // Accepted and ignored: the mana bar is not shown.
  void SetSecondRes(float, float) {}
  void SetSecondResColor(engine::Color) {}
  const engine::Ref<engine::Image>& experienceBar() const { return experienceBar_; }
  const engine::Ref<engine::Text>& levelText() const { return levelText_; }

  // The HUD windows open now; never below 0 (a negative value stores 0).
  int windowsOpenCount() const { return windowsOpenCount_; }
  void set_windowsOpenCount(int count) { windowsOpenCount_ = count < 0 ? 0 : count; }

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
  bool mapIsActive_ = false;
  int windowsOpenCount_ = 0;
  engine::Ref<StartLvlTooltipController> startLvlTooltipController_;
  engine::Ref<engine::CanvasGroup> canvasAnimatorGroup_;
  engine::Ref<engine::Image> experienceBar_;
  engine::Ref<engine::Text> levelText_;
};

}  // namespace hud
