#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/data/ProgressReward.h"
#include "src/core/events/Subscriptions.h"
#include "src/hud/ObjectivesSlide.h"

namespace core {
class RewardsTable;
}
namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class WidgetTable;
}  // namespace engine

namespace progression {
struct QuestsConfig;
}

namespace hud {

class ProgressItem;

// The run's corner list of the newest world's five progress-pass tasks, checked once the pass has
// recorded them, and beneath it the day's quests that this map can advance, each with its
// progress. Hidden in the first world.
class ProgressPanel final : public engine::Component {
 public:
  static constexpr std::size_t kTaskLines = 5;
  // The lines' texts, in task order.
  static constexpr std::array<const char*, kTaskLines> kDescriptions{"tkWorldTask1", "tkWorldTask2", "tkWorldTask3",
                                                                     "tkWorldTask4", "tkWorldTask5"};
  static constexpr float kLateRefreshSeconds = 1.5f;

  static void BindWidgets(engine::WidgetTable& t);
  // The scene's panel; nullptr while there is none.
  static ProgressPanel* Get();
  // From the newest opened world's entry on, in table order, every reward of ID 5 × world + 1 or more.
  static std::vector<core::ProgressReward> WorldTasks(const core::RewardsTable& table, int world);

  // Other tables than the shipped ones; set before the panel starts.
  void set_questsConfig(const progression::QuestsConfig& config) { questsConfig_ = &config; }
  void set_rewardsTable(const core::RewardsTable& table) { rewardsTable_ = &table; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  bool isShown() const;
  bool IsAllDone() const { return finishedTasks_ == static_cast<int>(tasks_.size()); }
  const std::vector<ProgressItem*>& quests() const { return quests_; }
  const std::vector<ProgressItem*>& tasks() const { return tasks_; }
  const engine::RectTransform* content() const { return content_.get(); }
  void ShowCurState() { slide_.ShowCurState(); }
  void OpenList() { slide_.Open(); }
  void CloseList() { slide_.Close(); }

 private:
  static constexpr const char* kLineTemplate = "ObjectiveLine";

  void Refresh();
  void RefreshObjectives();
  // Whether any quest line shows.
  bool RefreshQuests();
  void ShowPanel(bool questsShown);
  engine::Routine RefreshLater();
  void OnTaskComplete(const std::string& key);
  void OnMapOpen();
  void OnMapClose();

  engine::Ref<engine::CanvasGroup> panelGroup_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::RectTransform> content_;
  engine::Ref<engine::GameObject> objectivesList_;
  engine::Ref<engine::GameObject> questsList_;
  engine::Ref<engine::GameObject> openListButton_;
  engine::Ref<engine::GameObject> closeListButton_;
  ObjectivesSlide slide_;
  std::vector<ProgressItem*> quests_;
  std::vector<ProgressItem*> tasks_;
  std::vector<core::ProgressReward> rewards_;
  const progression::QuestsConfig* questsConfig_ = nullptr;
  const core::RewardsTable* rewardsTable_ = nullptr;
  int finishedTasks_ = 0;
  std::uint64_t progressSubscription_ = 0;
  core::Subscriptions subs_;
  bool tracking_ = false;
  bool mapOpen_ = false;
  // Progress comes on hits; the lines are rewritten once in the frame after.
  bool changed_ = false;
};

}  // namespace hud
