/*
 * Fills two lists from stored progress: task lines created in Start() from the rewards table, and
 * quest lines already present in the layout. Awake() decides whether the panel tracks anything; if
 * it does not, the later engine callbacks do nothing. Refresh() reads both sources again at start,
 * once more after a delay, on a completed task and when the map closes, while quest progress alone
 * goes through changed_ and Update(). Both paths end in ShowPanel(), which hides the panel when
 * neither list has anything to show.
 */
#include "src/hud/ProgressPanel.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "engine/loc/UpperCase.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/hud/MapEvents.h"
#include "src/hud/ProgressItem.h"
#include "src/hud/map/Map.h"
#include "src/progression/QuestController.h"
#include "src/progression/RewardsTable.h"
#include "src/progression/WorldsData.h"
#include "src/progression/progresspass/ProgressPassEvents.h"
#include "src/progression/quests/QuestData.h"
#include "src/progression/quests/QuestDescription.h"
#include "src/progression/quests/QuestsConfig.h"
#include "src/run/GameModeController.h"

namespace hud {

void ProgressPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &ProgressPanel::panelGroup_);
  t.Widget("panel", &ProgressPanel::canvasGroup_);
  t.Widget("panel/content", &ProgressPanel::content_);
  t.Widget("panel/content/objectivesList", &ProgressPanel::objectivesList_);
  t.Widget("panel/content/questsList", &ProgressPanel::questsList_);
  t.Widget("panel/openListButton", &ProgressPanel::openListButton_);
  t.Widget("panel/closeListButton", &ProgressPanel::closeListButton_);
  t.Click("panel/openListButton", &ProgressPanel::OpenList);
  t.Click("panel/closeListButton", &ProgressPanel::CloseList);
}

ProgressPanel* ProgressPanel::Get() { return engine::Singleton<ProgressPanel>::Get(); }

std::vector<core::ProgressReward> ProgressPanel::WorldTasks(const core::RewardsTable& table, int world) {
  std::vector<core::ProgressReward> tasks;
  if (world < 0) return tasks;
  // IDs run in blocks of five from 1: world 2 gives 5 * 2 + 1 = 11, so a reward with ID 10 is left
  // out and 11 is kept.
  const int firstID = 5 * world + 1;
  // Starting at the world's own entry means a world past the end of the table yields an empty
  // list.
  for (std::size_t w = static_cast<std::size_t>(world); w < table.worldsRewards.size(); ++w) {
    for (const core::ProgressReward& reward : table.worldsRewards[w].rewards) {
      if (reward.ID >= firstID) tasks.push_back(reward);
    }
  }
  return tasks;
}

void ProgressPanel::Awake() {
  engine::Singleton<ProgressPanel>::Remembered() = this;
  // World 0 leaves tracking_ false, so Start() creates no lines and OnDestroy() has no
  // subscription to undo.
  if (core::WorldsData::GetWorldNumber() == 0) {
    panelGroup_->SetShown(false);
    return;
  }
  // The number of quest lines in the layout caps how many quests can show. They stay hidden until
  // RefreshQuests() finds a quest for them.
  for (int i = 0; i < questsList_->transform().childCount(); ++i) {
    if (auto* line = questsList_->transform().GetChild(i).gameObject().GetComponent<ProgressItem>()) {
      line->gameObject().SetActive(false);
      quests_.push_back(line);
    }
  }
  tracking_ = true;
  slide_.Bind(*content_, *openListButton_, *closeListButton_, gameObject());
  subs_.Add<progression::OnTaskCompleteEvent>(this, &ProgressPanel::OnTaskComplete);
  subs_.Add<OnMapOpenEvent>(this, &ProgressPanel::OnMapOpen);
  subs_.Add<OnMapCloseEvent>(this, &ProgressPanel::OnMapClose);
  // The callback captures this, so OnDestroy() must hand the returned id back before the panel is
  // gone.
  progressSubscription_ = progression::QuestController::SubscribeProgressUpdate([this] { changed_ = true; });
}

void ProgressPanel::Start() {
  if (!tracking_) return;
  const core::RewardsTable& table = rewardsTable_ ? *rewardsTable_ : core::RewardsTable::Get();
  rewards_ = WorldTasks(table, core::WorldsData::GetWorldNumber());
  // rewards_ can run on into later worlds, so the line count is capped: 12 rewards give 5 lines, 3
  // rewards give 3.
  for (std::size_t i = 0; i < std::min(kTaskLines, rewards_.size()); ++i) {
    engine::GameObject* line = engine::Layouts::Instantiate(kLineTemplate, &objectivesList_->transform());
    ProgressItem* item = line ? line->GetComponent<ProgressItem>() : nullptr;
    if (!item) {
      engine::Log::Error("World tasks: no line template \"" + std::string(kLineTemplate) + "\"");
      break;
    }
    item->SetDescription(engine::UpperCase(engine::Localization::Translate(kDescriptions[i])));
    // The ID ties the line to its reward; RefreshObjectives() looks the line up by it.
    item->SetID(rewards_[i].ID);
    tasks_.push_back(item);
  }
  // A hard run, or one of reduced rewards, earns no pass task.
  objectivesList_->SetActive(run::GameModeController::gameMode() != run::GameModeType::hard &&
                             run::GameModeController::GetRewardPercent() == 100);
  ObjectivesSlide::CreateState();
  ShowCurState();
  StartCoroutine(RefreshLater());
  Refresh();
}

// The quests and the pass may load while the level is already up.
engine::Routine ProgressPanel::RefreshLater() {
  co_await engine::WaitForSeconds{kLateRefreshSeconds};
  Refresh();
}

void ProgressPanel::Update() {
  if (!changed_) return;
  // Cleared before the refresh, so a progress report arriving during it is kept for the next
  // frame. Task lines are not touched here.
  changed_ = false;
  ShowPanel(RefreshQuests());
}

void ProgressPanel::OnDestroy() {
  if (!tracking_) return;
  subs_.Clear();
  slide_.Kill();
  progression::QuestController::UnsubscribeProgressUpdate(progressSubscription_);
}

// Both groups count: Awake() hides the outer one in world 0, and ShowPanel() switches the inner
// one.
bool ProgressPanel::isShown() const { return panelGroup_->alpha() > 0.0f && canvasGroup_->alpha() > 0.0f; }

void ProgressPanel::Refresh() {
  RefreshObjectives();
  ShowPanel(RefreshQuests());
}

// Hidden while neither section has a line to show.
void ProgressPanel::ShowPanel(bool questsShown) {
  // In a hard or reduced-reward run the objectives list is inactive, so task lines alone do not
  // keep the panel up.
  canvasGroup_->SetShown(questsShown || (objectivesList_->activeSelf() && !tasks_.empty()));
}

// A task is done once the pass has recorded it, whatever the record says; later worlds' tasks have
// no line.
void ProgressPanel::RefreshObjectives() {
  // Recounted from zero, so repeated refreshes do not add up.
  finishedTasks_ = 0;
  const std::string prefix = core::RewardsTable::GetPrefix();
  for (std::size_t i = 0; i < rewards_.size(); ++i) {
    const core::ProgressReward& reward = rewards_[i];
    if (!backend::NetworkPrefs::HasKey(prefix + std::to_string(reward.ID))) continue;
    const int ID = reward.ID;
    auto line = std::find_if(tasks_.begin(), tasks_.end(), [ID](const ProgressItem* item) { return item->GetID() == ID; });
    if (line == tasks_.end()) {
      engine::Log::Error("not found progress item with id: " + std::to_string(ID));
      continue;
    }
    (*line)->SetFinished(true);
    // Reached only for a task that has a line, which lets IsAllDone() compare the count with
    // tasks_.size().
    ++finishedTasks_;
    if (reward.task.taskType == core::Task::TaskType::killBoss) {
      if (Map* map = Map::Get()) map->SetBossAsPassed(static_cast<int>(i));
    }
  }
  ObjectivesSlide::ShowLines(tasks_, mapOpen_);
}

bool ProgressPanel::RefreshQuests() {
  const std::vector<progression::QuestData> current = progression::QuestController::GetCurrentMapQuestData();
  const progression::QuestsConfig& config = questsConfig_ ? *questsConfig_ : progression::QuestsConfig::Get();
  for (std::size_t i = 0; i < quests_.size(); ++i) {
    ProgressItem& line = *quests_[i];
    // A line is hidden when there is no quest at its index or the config does not know the quest's
    // type. With 2 known quests and 3 lines, the third line goes.
    const progression::Quest* definition = i < current.size() ? config.Find(current[i].questType) : nullptr;
    line.gameObject().SetActive(definition != nullptr);
    if (!definition) continue;
    const progression::QuestData& quest = current[i];
    line.SetDescription(progression::QuestDescription(quest, *definition) + " (" + std::to_string(quest.progress) + "/" +
                        std::to_string(quest.maxProgress) + ")");
    line.SetFinished(quest.isComplete);
  }
  // A first quest that is complete but not yet collected keeps the section up; an empty list hides
  // it.
  const bool shown = !current.empty() && !(current.front().isComplete && current.front().isCollected);
  questsList_->SetActive(shown);
  return shown;
}

// The key is not needed, since the refresh reads the stored records again.
void ProgressPanel::OnTaskComplete(const std::string&) { Refresh(); }

void ProgressPanel::OnMapOpen() {
  mapOpen_ = true;
  ShowCurState();
  ObjectivesSlide::ShowLines(tasks_, true);
}

void ProgressPanel::OnMapClose() {
  // Must be reset before Refresh(), which hands mapOpen_ on to the line display.
  mapOpen_ = false;
  ShowCurState();
  Refresh();
}

}  // namespace hud
