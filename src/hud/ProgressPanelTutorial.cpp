/*
 * Tracks a world's objectives through flags: events set a flag, and Refresh() then derives the
 * finished lines, the count and the first open objective from the flags alone. Hero-level and jinn
 * objectives keep theirs on the device, boss objectives in the store. A flag's key holds the
 * objective's index in rewards_, so that list must be set before Start() and keep its order.
 * Start() subscribes to events only if the mode, the rewards and the world all call for tracking;
 * otherwise the panel stays hidden and Get() returns nullptr.
 */
#include "src/hud/ProgressPanelTutorial.h"

#include <algorithm>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/hud/ContinuePlayPanel.h"
#include "src/hud/EndTaskPanel.h"
#include "src/hud/MapEvents.h"
#include "src/hud/ProgressItem.h"
#include "src/hud/map/Map.h"
#include "src/mobskills/BossEvents.h"
#include "src/player/stats/PlayerLevelUpEvent.h"
#include "src/progression/LevelRewardsController.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameModeController.h"
#include "src/settings/tutorial/TutorialArrow.h"
#include "src/ui/JihnInteractEvents.h"

namespace hud {

namespace {
using TaskType = core::Task::TaskType;

bool TracksMode(run::GameModeType mode) {
  return mode == run::GameModeType::adventure || mode == run::GameModeType::hard ||
         mode == run::GameModeType::gameEvents;
}

// Replaying an older world, or the newest one once its map is passed, asks nothing more.
bool WorldHasObjectives(int world) {
  if (world < core::WorldsData::GetWorldNumber()) return false;
  const progression::LevelRewardsController* pass = progression::LevelRewardsController::Get();
  // The pass can rule the world out only once it exists and has loaded; until then the objectives
  // count as open.
  return !(pass && pass->isLoaded() && pass->IsMapPass(world));
}
}  // namespace

void ProgressPanelTutorial::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &ProgressPanelTutorial::canvasGroup_);
  t.Widget("content", &ProgressPanelTutorial::content_);
  t.Widget("content/objectivesList", &ProgressPanelTutorial::objectivesList_);
  t.Widget("openListButton", &ProgressPanelTutorial::openListButton_);
  t.Widget("closeListButton", &ProgressPanelTutorial::closeListButton_);
  t.Click("openListButton", &ProgressPanelTutorial::OpenList);
  t.Click("closeListButton", &ProgressPanelTutorial::CloseList);
}

ProgressPanelTutorial* ProgressPanelTutorial::Get() {
  ProgressPanelTutorial* panel = engine::Singleton<ProgressPanelTutorial>::Get();
  // A panel that does not track counts as absent, and so does one whose Start() has not run yet.
  return panel && panel->tracking_ ? panel : nullptr;
}

std::string ProgressPanelTutorial::LevelFlagKey(int world, int index) {
  // World 2 and index 0 give "TutorialLevel20". Reordering the rewards would attach a stored flag
  // to another objective.
  return "TutorialLevel" + std::to_string(world) + std::to_string(index);
}

std::string ProgressPanelTutorial::BossFlagKey(int world, int index) {
  return "TutorialBossLevel" + std::to_string(world) + std::to_string(index);
}

std::string ProgressPanelTutorial::ObjectiveText(const core::ProgressReward& reward) {
  std::string text = engine::Localization::Translate(reward.task.condition);
  // With a value of 6, a translation reading "Reach level 4" becomes "Reach level 6"; other task
  // types keep their digits.
  if (reward.task.taskType == TaskType::heroLevel) engine::Localization::ReplaceAll(text, "4", std::to_string(reward.task.value));
  return text;
}

void ProgressPanelTutorial::Start() {
  slide_.Bind(*content_, *openListButton_, *closeListButton_, gameObject());
  world_ = core::WorldsData::GetCurrentWorldNumber();
  // An empty rewards_ also turns tracking off, which is why SetRewards() has to come first.
  tracking_ = TracksMode(run::GameModeController::gameMode()) && !rewards_.empty() && WorldHasObjectives(world_);
  if (!tracking_) {
    canvasGroup_->SetShown(false);
    return;
  }
  // A resumed run keeps what it had done; a new one starts its hero-level objectives over.
  if (!ContinuePlayPanel::IsContinueGame()) {
    // Jinn objectives share this key, so they start over as well. Boss flags lie in the store and
    // are left alone.
    for (std::size_t i = 0; i < rewards_.size(); ++i) engine::DeviceSettings::DeleteKey(LevelFlagKey(world_, static_cast<int>(i)));
  }
  for (const core::ProgressReward& reward : rewards_) {
    engine::GameObject* line = engine::Layouts::Instantiate(kLineTemplate, &objectivesList_->transform());
    ProgressItem* item = line ? line->GetComponent<ProgressItem>() : nullptr;
    if (!item) {
      engine::Log::Error("Objectives: no line template \"" + std::string(kLineTemplate) + "\"");
      // The reward stays in rewards_ without a line, so the indices in the flag keys still match.
      continue;
    }
    item->SetDescription(ObjectiveText(reward));
    item->SetID(reward.ID);
    tasks_.push_back(item);
  }
  ObjectivesSlide::CreateState();
  // Subscribed after the early return, so a panel that does not track reacts to no event.
  subs_.Add<core::PlayerLevelUpEvent>(this, &ProgressPanelTutorial::OnPlayerLevelUp);
  subs_.Add<mobskills::OnKillBossEvent>(this, &ProgressPanelTutorial::OnKillBoss);
  subs_.Add<ui::OnJihnInteractEndEvent>(this, &ProgressPanelTutorial::OnJihnInteractEnd);
  subs_.Add<OnMapOpenEvent>(this, &ProgressPanelTutorial::OnMapOpen);
  subs_.Add<OnMapCloseEvent>(this, &ProgressPanelTutorial::OnMapClose);
  canvasGroup_->SetShown(true);
  ShowCurState();
  Refresh();
}

void ProgressPanelTutorial::OnDestroy() {
  subs_.Clear();
  slide_.Kill();
}

bool ProgressPanelTutorial::isShown() const { return canvasGroup_->alpha() > 0.0f; }

void ProgressPanelTutorial::Refresh() {
  finishedTasks_ = 0;
  firstUnfinished_ = -1;
  for (std::size_t i = 0; i < rewards_.size(); ++i) {
    const int index = static_cast<int>(i);
    // Either flag finishes the objective, so this test need not know the task type.
    if (!backend::NetworkPrefs::HasKey(BossFlagKey(world_, index)) &&
        !engine::DeviceSettings::HasKey(LevelFlagKey(world_, index))) {
      // The walk is in order, so the lowest open index wins: with flags on 0 and 2, this becomes
      // 1.
      if (firstUnfinished_ < 0) firstUnfinished_ = index;
      continue;
    }
    const int ID = rewards_[i].ID;
    auto line = std::find_if(tasks_.begin(), tasks_.end(), [ID](const ProgressItem* item) { return item->GetID() == ID; });
    if (line == tasks_.end()) {
      engine::Log::Error("not found progress item with id: " + std::to_string(ID));
      continue;
    }
    (*line)->SetFinished(true);
    // Counts only objectives that have a line, to match tasks_.size() in IsAllDone().
    ++finishedTasks_;
    if (rewards_[i].task.taskType == TaskType::killBoss) {
      if (Map* map = Map::Get()) map->SetBossAsPassed(rewards_[i].task.bossNumber);
    }
  }
  ShowLines();
  SendTaskToArrow();
}

void ProgressPanelTutorial::SetArrow(settings::TutorialArrow* arrow) {
  arrow_ = arrow;
  // An arrow set before Start() is first told -1 and null; once the panel tracks, the refresh
  // ending Start() sends the actual objective.
  SendTaskToArrow();
}

void ProgressPanelTutorial::SendTaskToArrow() const {
  settings::TutorialArrow* arrow = arrow_.get();
  if (!arrow) return;
  if (firstUnfinished_ < 0) {
    arrow->SetTask(-1, nullptr);
  } else {
    // The pointer leads into rewards_ and holds only while that vector is left unchanged.
    arrow->SetTask(firstUnfinished_, &rewards_[static_cast<std::size_t>(firstUnfinished_)]);
  }
}

// All on the full map.
void ProgressPanelTutorial::ShowLines() { ObjectivesSlide::ShowLines(tasks_, mapOpen_); }

void ProgressPanelTutorial::OnPlayerLevelUp(core::PlayerLevelUpEventArgs* const& args) {
  for (std::size_t i = 0; i < rewards_.size(); ++i) {
    const core::Task& task = rewards_[i].task;
    const std::string key = LevelFlagKey(world_, static_cast<int>(i));
    // The level may exceed the goal: level 5 meets a value of 4. An objective already flagged is
    // passed over, so its banner does not come up again.
    if (task.taskType != TaskType::heroLevel || args->level < task.value || engine::DeviceSettings::HasKey(key)) continue;
    if (EndTaskPanel* banner = EndTaskPanel::Get()) banner->ShowPanel(ObjectiveText(rewards_[i]), 0.0f);
    engine::DeviceSettings::SetInt(key, 1);
    break;
  }
  // Follows the write because it reads the flags back; it also runs when nothing matched.
  Refresh();
}

void ProgressPanelTutorial::OnKillBoss(const int& bossNumber) {
  for (std::size_t i = 0; i < rewards_.size(); ++i) {
    const core::Task& task = rewards_[i].task;
    const std::string key = BossFlagKey(world_, static_cast<int>(i));
    // Boss numbers must match exactly, and the flag is looked up in the store rather than on the
    // device. No banner is raised from here.
    if (task.taskType != TaskType::killBoss || task.bossNumber != bossNumber || backend::NetworkPrefs::HasKey(key)) continue;
    backend::NetworkPrefs::SetInt(key, 1);
    break;
  }
  Refresh();
}

void ProgressPanelTutorial::OnJihnInteractEnd(const int& jinnNumber) {
  for (std::size_t i = 0; i < rewards_.size(); ++i) {
    const core::Task& task = rewards_[i].task;
    const std::string key = LevelFlagKey(world_, static_cast<int>(i));
    // For a jinn objective, value holds the jinn's number, so it is compared for equality and not
    // as a threshold.
    if (task.taskType != TaskType::findJinn || task.value != jinnNumber || engine::DeviceSettings::HasKey(key)) continue;
    if (EndTaskPanel* banner = EndTaskPanel::Get()) banner->ShowPanel(ObjectiveText(rewards_[i]), kJinnBannerDelay);
    engine::DeviceSettings::SetInt(key, 1);
    break;
  }
  Refresh();
}

void ProgressPanelTutorial::OnMapOpen() {
  // Set before ShowLines(), which reads it to choose the lines.
  mapOpen_ = true;
  ShowCurState();
  ShowLines();
}

void ProgressPanelTutorial::OnMapClose() {
  mapOpen_ = false;
  ShowCurState();
  // A full refresh rather than ShowLines() alone, so the flags are read again and the arrow is
  // told its objective anew.
  Refresh();
}

}  // namespace hud
