#pragma once
#include "engine/Component.h"
#include "engine/Context.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine
namespace core {
struct EndGameEventArgs;
}
namespace player {
struct PlayerDieEventArgs;
}
namespace ui {
class SButton;
}

namespace hud {

// The window the local player gets when the own hero dies: one revive per run, for a rewarded
// advertisement or crystalsCost crystals, within a countdown; otherwise the run is lost. The save's
// dead and revive-used flags follow, so a resumed run keeps its one revive. Before the tutorial is
// passed it offers a free revive at every death.
class RevivePanel final : public engine::Component {
 public:
  static constexpr int kCrystalsCost = 30;
  static constexpr float kShowDelay = 2.0f;  // seconds from the death to the panel

  static void BindWidgets(engine::WidgetTable& t);
  // The run's revive has been used.
  static bool IsRevived() { return engine::ClientStatic<State>().isRevived; }
  // The countdown waits while the not-enough-crystals panel is open.
  static bool IsPaused();

  void Awake() override;

  void Show();
  void Hide();
  bool isShown() const;
  bool isShopShown() const;
  // Button actions.
  void OnCloseButtonClick();
  void TryReviveForCrystals();
  void TryReviveForAD();
  void ResurectOnTutorial();

  float curTime() const { return curTime_; }
  bool isTimerStop() const { return isTimerStop_; }
  engine::Text* timerText() const { return timerText_.get(); }
  engine::Image* progressBar() const { return progressBar_.get(); }

 private:
  struct State {
    bool isRevived = false;
  };
  static void SetRevived(bool revived) { engine::ClientStatic<State>().isRevived = revived; }
  void OnPlayerDie(const player::PlayerDieEventArgs& args);
  // A run that ended elsewhere (another player's defeat, a win) leaves nothing to revive for.
  void OnEndGame(core::EndGameEventArgs* const& args);
  void OnADButtonClick();
  void StartRespawn();
  void Defeat();
  void StopTimer();
  engine::Routine ShowLater();
  engine::Routine Countdown();
  engine::Routine Respawning();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::CanvasGroup> canvasShop_;
  engine::Ref<ui::SButton> closeButton_;
  engine::Ref<ui::SButton> crystalsButton_;
  engine::Ref<ui::SButton> ADButton_;
  engine::Ref<engine::Text> timerText_;
  engine::Ref<engine::GameObject> progressBarFrame_;
  engine::Ref<engine::Image> progressBar_;
  float time_ = 5.0f;  // countdown seconds
  float curTime_ = 0.0f;
  bool isTimerStop_ = false;
  bool tutorialPassed_ = true;
  engine::Coroutine timer_;
  engine::Coroutine respawning_;
  engine::Coroutine showing_;
  core::Subscriptions subs_;
};

}  // namespace hud
