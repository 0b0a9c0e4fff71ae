#include "src/hud/ProgressPanel.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/hud/ProgressItem.h"
#include "src/progression/QuestController.h"
#include "src/progression/WorldsData.h"
#include "src/progression/quests/QuestData.h"
#include "src/progression/quests/QuestDescription.h"
#include "src/progression/quests/QuestsConfig.h"

namespace hud {

void ProgressPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &ProgressPanel::canvasGroup_);
  t.Widget("questsList", &ProgressPanel::questsList_);
}

void ProgressPanel::Awake() {
  if (core::WorldsData::GetWorldNumber() == 0) {
    canvasGroup_->SetShown(false);
    return;
  }
  for (int i = 0; i < questsList_->transform().childCount(); ++i) {
    if (auto* line = questsList_->transform().GetChild(i).gameObject().GetComponent<ProgressItem>()) {
      quests_.push_back(line);
    }
  }
  tracking_ = true;
  progressSubscription_ = progression::QuestController::SubscribeProgressUpdate([this] { changed_ = true; });
}

void ProgressPanel::Start() {
  if (!tracking_) return;
  RefreshQuests();
  StartCoroutine(RefreshLater());
}

// The quests may load while the level is already up.
engine::Routine ProgressPanel::RefreshLater() {
  co_await engine::WaitForSeconds{kLateRefreshSeconds};
  RefreshQuests();
}

void ProgressPanel::Update() {
  if (!changed_) return;
  changed_ = false;
  RefreshQuests();
}

void ProgressPanel::OnDestroy() {
  if (tracking_) progression::QuestController::UnsubscribeProgressUpdate(progressSubscription_);
}

bool ProgressPanel::isShown() const { return canvasGroup_->alpha() > 0.0f; }

void ProgressPanel::RefreshQuests() {
  const std::vector<progression::QuestData> current = progression::QuestController::GetCurrentMapQuestData();
  const progression::QuestsConfig& config = questsConfig_ ? *questsConfig_ : progression::QuestsConfig::Get();
  for (std::size_t i = 0; i < quests_.size(); ++i) {
    ProgressItem& line = *quests_[i];
    const progression::Quest* definition = i < current.size() ? config.Find(current[i].questType) : nullptr;
    line.gameObject().SetActive(definition != nullptr);
    if (!definition) continue;
    const progression::QuestData& quest = current[i];
    line.SetDescription(progression::QuestDescription(quest, *definition) + " (" + std::to_string(quest.progress) + "/" +
                        std::to_string(quest.maxProgress) + ")");
    line.SetFinished(quest.isComplete);
  }
  const bool shown = !current.empty() && !(current.front().isComplete && current.front().isCollected);
  questsList_->SetActive(shown);
  canvasGroup_->SetShown(shown);
}

}  // namespace hud
