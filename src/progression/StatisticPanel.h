#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class GameObject;
class WidgetTable;
}  // namespace engine
namespace core {
struct EndGameEventArgs;
}

namespace progression {

class ScorePanel;
class StatisticInfoPanelController;
class StatisticPanelQuests;

// The window a run ends on: opens when the run ends, discards the in-run save and resets the count
// of ifrits shown; in adventure mode it plays the score, then, once quests are unlocked, copies the
// run's quest progress and pages through the quests that moved; its proceed shows the run's
// statistics and guild progress, which lead on to the end-of-run panel (the end-of-run panel at
// once in the training mode; outside adventure mode the proceed comes by itself when no quest moved).
class StatisticPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // The end-of-run panel that proceed activates; set by the scene.
  void SetEndGamePanel(engine::GameObject* panel) { endGamePanel_ = panel; }
  // The page of statistics and guild progress that proceed shows before the end-of-run panel; set
  // by the scene, which makes the end-of-run panel its next window.
  void SetStatisticInfoPanel(StatisticInfoPanelController* panel);
  bool isShown() const;
  bool isProceedShown() const;
  const StatisticPanelQuests& quests() const { return *quests_; }

  void Awake() override;
  void Proceed();

 private:
  void OnEndGame(core::EndGameEventArgs* const& args);
  void SetShown(bool shown);
  engine::Routine Sequence(bool adventure);
  void QuestsStep(bool adventure);
  void ShowEndGamePanel();
  // Nobody may join a finished run of a lone online player.
  static void CloseLoneRoom();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::GameObject> proceedButton_;
  engine::Ref<ScorePanel> scorePanel_;
  engine::Ref<StatisticPanelQuests> quests_;
  engine::Ref<StatisticInfoPanelController> info_;
  engine::Ref<engine::GameObject> endGamePanel_;
  core::Subscriptions subs_;
};

}  // namespace progression
