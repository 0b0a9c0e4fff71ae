#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Transform;
class WidgetTable;
}
namespace perks {
struct PerkApplyEventArgs;
}
namespace ui {
class PopupAnimation;
}

namespace hud {

class PausePanelAnimation;
class PerkSlot;

// The run's pause window: the perks taken this run, the sound switch, the options and the way out of the run.
// While it is open the own hero is out of reach and the others see the player paused; it does not
// open during a fight, except in a training game.
class PausePanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  void Show();
  void Hide();
  void Exit();
  // The options panel over the pause window.
  void OpenOptions();
  void SoundsOn();
  void SoundsOff();

  bool isShown() const;
  const std::vector<engine::Ref<PerkSlot>>& slots() const { return slots_; }

 private:
  void OnPerkApply(const perks::PerkApplyEventArgs& args);
  void ShowSoundState(bool on);
  // Out of reach while paused; a hero that was already dead stays dead afterwards.
  void MarkHeroPaused(bool paused);

  bool heroWasDead_ = false;
  std::vector<engine::Ref<PerkSlot>> slots_;
  core::Subscriptions subs_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<PausePanelAnimation> panelAnimation_;
  engine::Ref<engine::Transform> perksContent_;
  engine::Ref<engine::GameObject> haventPerksText_;
  engine::Ref<engine::GameObject> soundsOnButton_;
  engine::Ref<engine::GameObject> soundsOffButton_;
  engine::Ref<ui::PopupAnimation> playerInBattleTooltip_;
};

}  // namespace hud
