#include "src/progression/quests/QuestsPanel.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/QuestController.h"
#include "src/progression/quests/QuestData.h"
#include "src/progression/quests/QuestEvents.h"
#include "src/progression/quests/QuestSlot.h"
#include "src/progression/quests/QuestsConfig.h"
#include "src/ui/LanguageEvents.h"

namespace progression {

void QuestsPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &QuestsPanel::canvasGroup_);
  t.Widget("twoQuests", &QuestsPanel::twoQuestsPanel_);
  t.Widget("fourQuests", &QuestsPanel::fourQuestsPanel_);
}

void QuestsPanel::Awake() {
  // Slot numbers are the indices into the quest list that the claim uses.
  MakeSlots(twoQuestsPanel_->transform(), 2, twoQuests_);
  MakeSlots(fourQuestsPanel_->transform(), QuestController::MAX_DAILY_QUESTS_COUNT, fourQuests_);
  subs_.Add<ui::OnLanguageChangeEvent>(this, &QuestsPanel::OnLanguageChange);
  Hide();
}

void QuestsPanel::MakeSlots(engine::Transform& into, int count, std::vector<QuestSlot*>& slots) {
  for (int num = 0; num < count; ++num) {
    engine::GameObject* made = engine::Layouts::Instantiate("QuestSlot", &into);
    QuestSlot* slot = made ? made->GetComponent<QuestSlot>() : nullptr;
    if (!slot) {
      engine::Log::Error("QuestsPanel: no QuestSlot layout with its QuestSlot");
      return;
    }
    slot->set_num(num);
    slots.push_back(slot);
  }
}

void QuestsPanel::Show() {
  canvasGroup_->SetShown(true);
  UpdateQuests();
  core::GlobalEventManager::Get().GetEvent<OnQuestPanelOpenEvent>().Publish();
}

void QuestsPanel::Hide() {
  canvasGroup_->SetShown(false);
}

bool QuestsPanel::isShown() const { return canvasGroup_->alpha() > 0.0f; }

bool QuestsPanel::UsesTwoSlots() const { return QuestController::GetDailyQuestsCount() < 3; }

const std::vector<QuestSlot*>& QuestsPanel::shownSlots() const { return UsesTwoSlots() ? twoQuests_ : fourQuests_; }

void QuestsPanel::UpdateQuests() {
  twoQuestsPanel_->SetActive(UsesTwoSlots());
  fourQuestsPanel_->SetActive(!UsesTwoSlots());
  const QuestsConfig& config = questsConfig_ ? *questsConfig_ : QuestsConfig::Get();
  const auto& list = QuestController::questData();
  for (QuestSlot* slot : shownSlots()) {
    const auto at = static_cast<std::size_t>(slot->num());
    // Before the quests load the list is empty and the slots show no quest.
    slot->UpdateQuest(at < list.size() ? list[at] : QuestData{}, config);
  }
}

void QuestsPanel::OnLanguageChange() {
  if (!QuestController::IsUnlock()) return;
  for (QuestSlot* slot : shownSlots()) slot->UpdateLanguage();
}

}  // namespace progression
