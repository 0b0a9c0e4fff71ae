#pragma once
#include <memory>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace events {

struct EventQuestProgressSaved;
struct QuestsGameEventData;
class QuestsEventQuestsPanel;
class QuestsEventRewardsPanel;

// The quests event window of the main menu: the event's title and time left, its points track and
// its quests by day. It only shows what the controller publishes and turns clicks into bus events;
// a claim's points fly as coins from the quest's row onto the track.
class QuestsGameEventPanel final : public engine::Component {
 public:
  static constexpr const char* kOpenedKey = "CheckQuestEventPanelOpening";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  void Open(const std::shared_ptr<QuestsGameEventData>& data);
  void Show();
  void Hide();
  bool isShown() const;

  QuestsEventRewardsPanel& rewardsPanel() const { return *rewardsPanel_; }
  QuestsEventQuestsPanel& questsPanel() const { return *questsPanel_; }

 private:
  void OnUpdate(const std::shared_ptr<QuestsGameEventData>& data);
  void OnProgressSaved(const EventQuestProgressSaved& saved);
  void OnCoinFlyEnd(const float& price);
  void OnStartClick(const int&) { Hide(); }
  void OnEndsInOver();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::Image> bg_;
  engine::Ref<engine::Image> heroImage_;
  engine::Ref<engine::Text> title_;
  engine::Ref<engine::Text> timerText_;
  engine::Ref<QuestsEventRewardsPanel> rewardsPanel_;
  engine::Ref<QuestsEventQuestsPanel> questsPanel_;
  engine::Color endsInColor_{1.0f, 0.84f, 0.42f, 1.0f};
  engine::Coroutine timer_;
  core::Subscriptions subs_;
};

}  // namespace events
