#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine
namespace progression {
class StatisticPanelQuests;
}
namespace ui {
class SButton;
}

namespace events {

// The last window of an event run: reports the run's event points to the events manager once,
// shows them in a slot, then the quests the run advanced, then the exit to the main menu (the
// master handed over first in company). Hidden until the run ends.
class GameEventEndGamePanel final : public engine::Component {
 public:
  static constexpr float kStepWait = 1.0f;  // seconds between the panel's steps

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  void ExitLevel();

  bool isShown() const;
  bool isQuestsShown() const;
  bool isExitShown() const;
  engine::Text* tokensText() const { return tokensText_.get(); }
  engine::RectTransform* tokensSlot() const { return tokensSlotRectTransform_.get(); }
  float slotYPos() const { return slotYPos_; }

 private:
  void OnEndLevel();
  engine::Routine Sequence(bool questsUnlocked, bool lift);

  engine::Ref<ui::SButton> exitButton_;
  engine::Ref<engine::Text> tokensText_;
  engine::Ref<engine::RectTransform> tokensSlotRectTransform_;
  engine::Ref<engine::CanvasGroup> tokensSlotCanvasGroup_;
  engine::Ref<progression::StatisticPanelQuests> quests_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  float slotApearTime_ = 0.3f;    // seconds
  float slotsLiftUpTime_ = 0.3f;  // seconds
  float slotYPos_ = 0.0f;
  int points_ = 0;
  bool isEnded_ = false;
  core::Subscriptions subs_;
};

}  // namespace events
