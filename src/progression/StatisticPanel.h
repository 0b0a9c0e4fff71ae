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

class GuildProgressController;
class ScorePanel;
class StatisticInfoPanelController;
class StatisticPanelQuests;

// The window a run ends on: opens when the run ends, discards the in-run save, resets the count of
// ifrits shown and runs the guild progress; in adventure mode it plays the score, then, once quests
// are unlocked, copies the run's quest progress and pages through the quests that moved; its
// proceed activates the end-of-run panel (at once in the training mode, and outside adventure mode
// when no quest moved).
class StatisticPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // The end-of-run panel that proceed activates; set by the scene.
  void SetEndGamePanel(engine::GameObject* panel) { endGamePanel_ = panel; }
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
  // Nobody may join a finished run of a lone online player.
  static void CloseLoneRoom();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<StatisticInfoPanelController> info_;
  engine::Ref<engine::GameObject> proceedButton_;
  engine::Ref<ScorePanel> scorePanel_;
  engine::Ref<StatisticPanelQuests> quests_;
  engine::Ref<GuildProgressController> guildProgress_;
  engine::Ref<engine::GameObject> endGamePanel_;
  core::Subscriptions subs_;
};

}  // namespace progression
