#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class CanvasGroup;
class Text;
class WidgetTable;
}  // namespace engine

namespace progression {

// One value card of the end-of-run statistics: it fades in, then counts up to its value, by 4
// while 21 or more are left, by 2 from 20 to 11 and by 1 below, a step a frame after a short wait.
// Its text is written only when the number changes.
class StatisticCardController final : public engine::Component {
 public:
  static constexpr float kCountDelay = 0.2f;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  int CardVal() const { return cardVal_; }
  void set_CardVal(int value) { cardVal_ = value; }
  // Fades the card in over seconds, then counts.
  void Appear(float seconds);
  // The appearance's end: the count starts.
  void OnAppearAnimEnd();
  engine::Text* cardValText() const { return cardValText_.get(); }

 private:
  engine::Routine Appearing(float seconds);
  engine::Routine Count();
  void ShowValue(int value);

  int cardVal_ = 0;
  int shown_ = -1;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::Text> cardValText_;
  engine::Coroutine routine_;
};

}  // namespace progression
