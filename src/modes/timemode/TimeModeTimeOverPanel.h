#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine
namespace ui {
class SButton;
}

namespace modes {

// The time mode's one continue when the level timer runs out: for crystalsCost crystals, a rewarded
// advertisement, or free with the heroic pass, within a countdown that stands while the shop or the
// not-enough-crystals panel is open. The second time over, or no choice, loses the run.
class TimeModeTimeOverPanel final : public engine::Component {
 public:
  static constexpr float kShowDelay = 2.0f;   // seconds from the time over to the panel
  static constexpr float kImmuneTime = 4.0f;  // seconds the continued hero takes no damage

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  // Button actions.
  void OnADButtonClick();
  void OnCrystalsButtonClick();
  void OnCloseButtonClick() { GameOver(); }

  bool isShown() const;
  bool isShopShown() const;
  bool isSecondTimeShow() const { return isSecondTimeShow_; }
  float curTime() const { return curTime_; }
  int crystalsCost() const { return crystalsCost_; }
  engine::Text* description() const { return description_.get(); }
  engine::Text* timerText() const { return timerText_.get(); }
  engine::Image* progressBar() const { return progressBar_.get(); }

 private:
  void OnTimeOver();
  void Continue();
  void GameOver();
  void Hide();
  void StopTimer();
  void StopHero();
  engine::Routine ShowLater();
  engine::Routine Countdown();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::CanvasGroup> canvasShop_;
  engine::Ref<ui::SButton> crystalsButton_;
  engine::Ref<ui::SButton> ADButton_;
  engine::Ref<engine::Text> description_;
  engine::Ref<engine::Text> timerText_;
  engine::Ref<engine::Image> progressBar_;
  engine::Ref<engine::GameObject> adsContent_;
  engine::Ref<engine::GameObject> freeContent_;
  int crystalsCost_ = 30;
  float time_ = 5.0f;  // seconds the panel waits for a choice
  float curTime_ = 0.0f;
  bool isSecondTimeShow_ = false;
  bool isOver_ = false;
  engine::Coroutine timer_;
  engine::Coroutine showing_;
  core::Subscriptions subs_;
};

}  // namespace modes
