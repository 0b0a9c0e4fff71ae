/*
 * Builds the daily quest slots of both layouts once, then switches between the layouts and refills
 * the one in use whenever the tab is shown. Quest data is read afresh from QuestController at each
 * refill, and a slot's number is its index into that list. Language, quest and battle pass events
 * arrive through the subscriptions made in Awake; the season list is looked up among the children
 * and gets its share of them. Widgets must be bound before Awake runs, since it adds components to
 * them.
 */
#include "src/progression/quests/QuestsPanel.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/BattlePassEvents.h"
#include "src/progression/QuestController.h"
#include "src/progression/quests/QuestData.h"
#include "src/progression/quests/QuestEvents.h"
#include "src/progression/quests/QuestSlot.h"
#include "src/progression/quests/QuestsConfig.h"
#include "src/progression/quests/SeasonQuestsPanel.h"
#include "src/ui/LanguageEvents.h"
#include "src/ui/widgets/ScrollClip.h"

namespace progression {

void QuestsPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &QuestsPanel::canvasGroup_);
  t.Widget("viewport", &QuestsPanel::viewport_);
  t.Widget("viewport/content", &QuestsPanel::content_);
  t.Widget("viewport/content/twoQuests", &QuestsPanel::twoQuestsPanel_);
  t.Widget("viewport/content/fourQuests", &QuestsPanel::fourQuestsPanel_);
}

void QuestsPanel::Awake() {
  // The daily, special and season lists scroll under the fixed header; the column's height follows them.
  auto& scroll = viewport_->gameObject().AddComponent<engine::ScrollRect>();
  scroll.set_content(content_.get());
  scroll.set_horizontal(false);
  viewport_->gameObject().AddComponent<ui::ScrollClip>();
  content_->gameObject().AddComponent<engine::ContentSizeFitter>().set_verticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  // Slot numbers are the indices into the quest list that the claim uses.
  MakeSlots(twoQuestsPanel_->transform(), 2, twoQuests_);
  MakeSlots(fourQuestsPanel_->transform(), QuestController::MAX_DAILY_QUESTS_COUNT, fourQuests_);
  subs_.Add<ui::OnLanguageChangeEvent>(this, &QuestsPanel::OnLanguageChange);
  subs_.Add<OnQuestsDataUpdateEvent>(this, &QuestsPanel::OnQuestsDataUpdate);
  subs_.Add<OnSeasonQuestLoadEvent>(this, &QuestsPanel::OnSeasonQuestsLoad);
  subs_.Add<OnBattlePassActivateEvent>(this, &QuestsPanel::OnBattlePassActive);
  // Hiding changes only the canvas group, so the subscriptions made above stay in place while the
  // tab is closed.
  Hide();
}

void QuestsPanel::MakeSlots(engine::Transform& into, int count, std::vector<QuestSlot*>& slots) {
  // Numbering starts at 0 for each layout, so the first slot of either one shows entry 0. If the
  // layout cannot be made, the slots already added are kept and the rest are not tried.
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
  // Published after the refill, so the slots are already up to date when listeners hear that the
  // tab opened.
  core::GlobalEventManager::Get().GetEvent<OnQuestPanelOpenEvent>().Publish();
}

void QuestsPanel::Hide() {
  canvasGroup_->SetShown(false);
}

// There is no separate flag: any alpha above 0 counts as shown.
bool QuestsPanel::isShown() const { return canvasGroup_->alpha() > 0.0f; }

// Counts up to 2 use the two-slot layout and 3 or more the four-slot one, so a count of 3 leaves
// the fourth slot to whatever the list holds at index 3.
bool QuestsPanel::UsesTwoSlots() const { return QuestController::GetDailyQuestsCount() < 3; }

const std::vector<QuestSlot*>& QuestsPanel::shownSlots() const { return UsesTwoSlots() ? twoQuests_ : fourQuests_; }

void QuestsPanel::UpdateQuests() {
  twoQuestsPanel_->SetActive(UsesTwoSlots());
  fourQuestsPanel_->SetActive(!UsesTwoSlots());
  // A table given through set_questsConfig wins; otherwise the shipped one is fetched at each
  // refill.
  const QuestsConfig& config = questsConfig_ ? *questsConfig_ : QuestsConfig::Get();
  const auto& list = QuestController::questData();
  for (QuestSlot* slot : shownSlots()) {
    const auto at = static_cast<std::size_t>(slot->num());
    // Before the quests load the list is empty and the slots show no quest.
    slot->UpdateQuest(at < list.size() ? list[at] : QuestData{}, config);
  }
  // The layout swap can change the column's height, so it is laid out again at once.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content_);
}

engine::Transform* QuestsPanel::lists() const { return content_.get(); }

SeasonQuestsPanel* QuestsPanel::seasonQuestsPanel() const {
  // Searched at each call and null when there is no such child, which is why the callers test the
  // result.
  return gameObject().GetComponentInChildren<SeasonQuestsPanel>();
}

void QuestsPanel::OnLanguageChange() {
  if (!QuestController::IsUnlock()) return;
  for (QuestSlot* slot : shownSlots()) slot->UpdateLanguage();
  if (SeasonQuestsPanel* season = seasonQuestsPanel()) season->UpdateLanguage();
}

// The daily slots refresh only when the tab opens.
void QuestsPanel::OnQuestsDataUpdate() {
  if (SeasonQuestsPanel* season = seasonQuestsPanel()) season->UpdateQuests();
}

void QuestsPanel::OnSeasonQuestsLoad(const bool& isNewSeason) {
  SeasonQuestsPanel* season = seasonQuestsPanel();
  const SeasonQuestsConfig* configs = QuestController::seasonQuestsConfigs();
  // If the season list is not there yet, nothing is lost: its own Awake builds from the same
  // configuration once that is available.
  if (season && configs) season->InstantiateQuests(*configs, isNewSeason);
}

void QuestsPanel::OnBattlePassActive(const bool&) {
  if (SeasonQuestsPanel* season = seasonQuestsPanel()) season->UnlockBattlePassQuests();
}

}  // namespace progression
