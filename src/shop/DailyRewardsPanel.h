#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {
class PopupOfferTab;
}

namespace shop {

class DailyRewardSlot;

// The week of daily rewards' window in the main menu, a page of the offer frame with its own
// button in the offer bar. Of the menu's entry sequence it follows the progressive offer's check
// and hands over to the battle pass: it pops up when the day's reward may be claimed, and the
// sequence goes on when it is closed.
class DailyRewardsPanel final : public engine::Component {
 public:
  static constexpr float kFrameOffset = 64.0f;
  static constexpr const char* kHeroIconPath = "Heroes/DailyDeals/";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  // The offer bar's button: the window shows in the offer frame.
  void OnButtonClick();
  void Close();
  bool isShown() const;

  const std::vector<engine::Ref<DailyRewardSlot>>& slots() const { return slots_; }
  engine::Text* timerText() const { return timerText_.get(); }
  engine::RectTransform* content() const { return content_.get(); }

 private:
  void OnProgressiveOfferChecked();
  void OnDailyRewardsUpdate();
  void OnSlotClick(DailyRewardSlot* const& slot);
  void OnTabClick(ui::PopupOfferTab* const& tab);
  void Redraw();
  void UpdateSlots();
  void UpdateTimer();
  void SetShown(bool shown);
  engine::Routine Timer();

  std::vector<engine::Ref<DailyRewardSlot>> slots_;
  engine::Ref<engine::RectTransform> content_;
  engine::Ref<engine::GameObject> blackBG_;
  engine::Ref<engine::Text> timerText_;
  engine::Ref<engine::Transform> slotsParent_;
  engine::Coroutine timer_;
  engine::TimeSpan timeRemain_;
  std::function<void()> eventOnClose_;
  engine::Vector2 windowPosition_;
  core::Subscriptions subs_;
};

}  // namespace shop
