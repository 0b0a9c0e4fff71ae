#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/data/ProgressReward.h"
#include "src/core/events/GlobalEvent.h"
#include "src/core/events/Subscriptions.h"
#include "src/hud/ObjectivesSlide.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class WidgetTable;
}  // namespace engine

namespace core {
struct PlayerLevelUpEventArgs;
}
namespace settings {
class TutorialArrow;
}

namespace hud {

class ProgressItem;

// The run's corner list of the world's objectives (reach a hero level, kill a boss): the current one
// and the one just finished, every one while the full map is open. Completion is kept in the player's
// objective flags; a reached hero level or a found jinn pops the task-complete banner. Its two buttons slide the list
// open and shut.
class ProgressPanelTutorial final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  // The scene's panel while it tracks objectives (adventure, hard and event runs of the newest world).
  static ProgressPanelTutorial* Get();
  // Device-local flag of a hero-level objective, store flag of a boss objective.
  static std::string LevelFlagKey(int world, int index);
  static std::string BossFlagKey(int world, int index);
  // The line's text: the condition's translation, every "4" of a hero-level objective replaced by its level.
  static std::string ObjectiveText(const core::ProgressReward& reward);
  // A found jinn's banner waits for its window to fold away.
  static constexpr float kJinnBannerDelay = 3.0f;

  // The world's objectives; set before the panel starts.
  void SetRewards(std::vector<core::ProgressReward> rewards) { rewards_ = std::move(rewards); }

  void Start() override;
  void OnDestroy() override;

  bool IsAllDone() const { return finishedTasks_ == static_cast<int>(tasks_.size()); }
  bool isShown() const;
  // Slides the list open at once.
  void ShowCurState() { slide_.ShowCurState(); }
  void OpenList() { slide_.Open(); }
  void CloseList() { slide_.Close(); }
  const engine::RectTransform* content() const { return content_.get(); }
  const std::vector<ProgressItem*>& tasks() const { return tasks_; }
  // The own hero's objective arrow; it is told the first unfinished objective now and on every refresh.
  void SetArrow(settings::TutorialArrow* arrow);

 private:
  static constexpr const char* kLineTemplate = "ObjectiveLine";

  bool Tracks() const;
  void Refresh();
  void ShowLines();
  void OnPlayerLevelUp(core::PlayerLevelUpEventArgs* const& args);
  void OnKillBoss(const int& bossNumber);
  // The jinn window closed; its payload names the jinn, anything else completes nothing.
  void OnJihnInteractEnd(const int& jinnNumber);
  void OnMapOpen();
  void OnMapClose();
  void SendTaskToArrow() const;

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::RectTransform> content_;
  engine::Ref<engine::GameObject> openListButton_;
  engine::Ref<engine::GameObject> closeListButton_;
  ObjectivesSlide slide_;
  engine::Ref<engine::GameObject> objectivesList_;
  std::vector<core::ProgressReward> rewards_;
  std::vector<ProgressItem*> tasks_;
  engine::Ref<settings::TutorialArrow> arrow_;
  // Index into rewards_ of the first objective not done; -1 once all are.
  int firstUnfinished_ = -1;
  int finishedTasks_ = 0;
  int world_ = 0;
  bool tracking_ = false;
  bool mapOpen_ = false;
  core::Subscriptions subs_;
};

}  // namespace hud
