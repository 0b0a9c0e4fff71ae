#pragma once
#include <memory>
#include <optional>

#include "engine/DateTime.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/events/GameEventSelectButton.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine
namespace ui {
class SButton;
}

namespace events {

struct QuestsGameEventData;

// The quests event's card in the events list: its points, claimed quests and time left; it glows
// while something can be claimed, until clicked, and a click opens the event's window. An announced
// event's card shows only the time to its start and takes no clicks.
class QuestsEventButton final : public GameEventSelectButton {
 public:
  static constexpr float kTimerStep = 60.0f;

  static void BindWidgets(engine::WidgetTable& t);

  void OnEnable() override;

  void SetEventData(std::shared_ptr<QuestsGameEventData> data);
  void UpdateUI();
  // The glow only ever turns on here; the click turns it off.
  void UpdateSlots() override;
  void UpdateUnlockState() override {}
  void ShowComingSoonUI();
  void StartEndsInTimer(engine::DateTime endDate);
  void StartStartsInTimer(engine::DateTime startDate);

  const std::shared_ptr<QuestsGameEventData>& eventData() const { return eventData_; }
  bool isGlowing() const;

 private:
  void OnChooseClick();
  void ShowCounts();
  engine::Routine StartsInTimer(engine::DateTime startDate);

  engine::Ref<engine::GameObject> glow_;
  engine::Ref<engine::Image> notificationCoinImage_;
  engine::Ref<engine::GameObject> pointsPanel_;
  engine::Ref<engine::GameObject> completeQuestsPanel_;
  engine::Ref<engine::RectTransform> eventNameAndMapNameRectTransform_;
  engine::Ref<engine::Text> pointsValueText_;
  engine::Ref<engine::Text> completeQuestsValueText_;
  engine::Ref<engine::GameObject> endsInPanel_;
  engine::Ref<engine::Text> endsInText_;
  engine::Ref<engine::Text> startsInText_;
  engine::Ref<engine::Image> coinImage_;
  engine::Ref<engine::Image> bg_;
  engine::Ref<engine::Text> eventName_;
  engine::Ref<ui::SButton> chooseEventButton_;
  float eventNameAndLevelNameCommingSoonYPosition_ = 35.0f;
  bool comingSoon_ = false;
  std::shared_ptr<QuestsGameEventData> eventData_;
  std::optional<engine::DateTime> endsInDate_;
  std::optional<engine::DateTime> startsInDate_;
  engine::Coroutine endsInTimer_;
  engine::Coroutine startsInTimer_;
};

}  // namespace events
