#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/GlobalEvent.h"
#include "src/core/events/Subscriptions.h"
#include "src/events/GameEventData.h"
#include "src/run/GameModeType.h"

namespace engine {
class CanvasGroup;
class ContentSizeFitter;
class RectTransform;
class WidgetTable;
}  // namespace engine

namespace ui {
class WindowUIAnimation;
}
namespace modes {
class TrialsModeWindow;
}

namespace events {

struct GameEventChallengeData;
struct QuestsGameEventData;
class GameEventSelectButton;

// The main menu's screen of the game events: one entry per running event, then one in its
// announced look per announced event, on a horizontally scrolled line. Built once, at the first
// pass of the menu's chain of pop-ups after the screen exists; opened from the events button,
// closed when an event is chosen or the player goes back.
class GameEventsListPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  // Builds the entries of these events unless they were built already.
  void BuildButtons(const std::vector<std::shared_ptr<GameEventData>>& active,
                    const std::vector<std::shared_ptr<GameEventData>>& announced);
  // An entry the screen refreshes on opening and after a mode unlock.
  void AddActiveButton(GameEventSelectButton& button);

  void Open(const core::Untyped& scrollX);
  void Close();

  bool isShown() const;
  // The entries refreshed, in order; the announced ones are not among them.
  const std::vector<engine::Ref<GameEventSelectButton>>& activeEventsButtons() const { return activeEventsButtons_; }
  engine::RectTransform& activeEventsTransform() const { return *scrollLine_; }
  // The trials card, last on the line; handed to the trials controller at each opening.
  modes::TrialsModeWindow* trialsWindow() const;

 private:
  void OnGameEventFinishPanelChecked();
  void OnGameEventSelectButtonClick(const std::shared_ptr<GameEventChallengeData>&) { Close(); }
  void OnQuestsGameEventSelectButtonClick(const std::shared_ptr<QuestsGameEventData>&) { Close(); }
  void OnGameModeUnlock(const run::GameModeType& mode);
  // The entry of the event's kind under the line, given its event; none for a kind without one.
  GameEventSelectButton* CreateButton(const std::shared_ptr<GameEventData>& event, bool announced);
  engine::Routine RefreshLayout();

  std::string heroicChallengeEventButtonPrefab_ = "HeroicChallengeEventButton";
  std::string lastStandEventButtonPrefab_ = "LastStandEventButton";
  std::string lastStandWinStreakEventButtonPrefab_ = "LastStandWinStreakEventButton";
  std::string questsEventButtonPrefab_ = "QuestsEventButton";
  std::string minerEventButtonPrefab_ = "MinerEventButton";
  std::string trialsWindowPrefab_ = "TrialsModeWindow";
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<ui::WindowUIAnimation> windowAnimation_;
  engine::Ref<engine::RectTransform> viewport_;
  engine::Ref<engine::RectTransform> scrollLine_;
  engine::Ref<engine::ContentSizeFitter> sizeFitter_;
  std::vector<engine::Ref<GameEventSelectButton>> activeEventsButtons_;
  engine::Ref<modes::TrialsModeWindow> trialsWindow_;
  bool built_ = false;
  core::Subscriptions subs_;
};

}  // namespace events
