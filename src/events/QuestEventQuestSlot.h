#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine
namespace ui {
class SButton;
}

namespace events {

struct QuestGameEventQuestData;

// One quest's row in the quests event window: its points, description and progress, and a start
// button (go where it progresses) or a claim button; a lock over it while an earlier day is open,
// or the countdown to its day. Clicks only go on the bus.
class QuestEventQuestSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Init(int questNumber, const QuestGameEventQuestData& quest, const std::string& coinImage);
  // The view of a quest whose day has been reached: lock or content, progress and its button.
  void ShowReached(const QuestGameEventQuestData& quest);
  // A quest whose day has not begun: the lock with the countdown.
  void ShowOpenLater();
  void ShowCountdown(engine::TimeSpan left);
  void HideButtons();

  int questNumber() const { return questNumber_; }
  engine::Transform& coinTransform() const;

 private:
  void ShowContent();
  void ShowLock();
  void ShowProgress(int value, int target);
  void OnClaimClick();
  void OnStartClick();

  engine::Ref<engine::GameObject> lockPanel_;
  engine::Ref<engine::GameObject> completeCurrentQuests_;
  engine::Ref<engine::GameObject> timerPanel_;
  engine::Ref<engine::GameObject> mainContent_;
  engine::Ref<engine::Image> coinImage_;
  engine::Ref<engine::Text> coinsValue_;
  engine::Ref<engine::Text> questDescription_;
  engine::Ref<engine::Text> progressText_;
  engine::Ref<engine::Text> timerText_;
  engine::Ref<engine::Image> progressBar_;
  engine::Ref<ui::SButton> claimButton_;
  engine::Ref<ui::SButton> startButton_;
  int questNumber_ = 0;
};

}  // namespace events
