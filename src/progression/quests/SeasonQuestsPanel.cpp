/*
 * Builds a row of season quest slots by matching the quests in play with their configurations, and
 * refreshes those slots in place afterwards. The build can start from Awake or from the load
 * event, whichever finds the data first, and a filled row is kept until a new season is announced.
 * The order on screen comes from sibling order, not from the order of slots_, so the moves made by
 * the slots and by the build depend on their sequence.
 */
#include "src/progression/quests/SeasonQuestsPanel.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/WidgetTable.h"
#include "src/progression/QuestController.h"
#include "src/progression/quests/SeasonQuestSlot.h"
#include "src/progression/quests/SeasonQuestsConfig.h"
#include "src/ui/widgets/ScrollClip.h"

namespace progression {

void SeasonQuestsPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("viewport", &SeasonQuestsPanel::viewport_);
  t.Widget("viewport/content", &SeasonQuestsPanel::contentRT_);
}

void SeasonQuestsPanel::Awake() {
  scroll_ = &viewport_->gameObject().AddComponent<engine::ScrollRect>();
  scroll_->set_content(contentRT_.get());
  scroll_->set_vertical(false);
  // The row grows with its cards, so the window scrolls along them.
  contentRT_->gameObject().AddComponent<engine::ContentSizeFitter>().set_horizontalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  viewport_->gameObject().AddComponent<ui::ScrollClip>();
  // The season's quests may have loaded before this menu was built.
  if (const SeasonQuestsConfig* configs = QuestController::seasonQuestsConfigs()) InstantiateQuests(*configs, false);
}

SeasonQuestSlot* SeasonQuestsPanel::MakeSlot() {
  engine::GameObject* made = engine::Layouts::Instantiate(kSlotTemplate, contentRT_.get());
  SeasonQuestSlot* slot = made ? made->GetComponent<SeasonQuestSlot>() : nullptr;
  if (!slot) engine::Log::Error("SeasonQuestsPanel: no SeasonQuestSlot layout with its SeasonQuestSlot");
  return slot;
}

void SeasonQuestsPanel::InstantiateQuests(const SeasonQuestsConfig& configs, bool isNewSeason) {
  if (isNewSeason) {
    for (SeasonQuestSlot* slot : slots_) engine::Destroy(slot->gameObject());
    // Without clearing the list, the check below would take the old season's row for a finished
    // build.
    slots_.clear();
  }
  // An earlier build that found no quests in play leaves this list empty, so a later call may
  // still fill the row.
  if (!slots_.empty()) return;
  std::vector<SeasonQuestSlot*> premium;
  // The configuration drives the outer loop, so quests in play with IDs 7 and 3 appear as 3, 7 if
  // the file lists them that way. A quest whose ID the file lacks gets no slot.
  for (const SeasonQuestConfig& config : configs.quests) {
    for (const SeasonQuestData& quest : QuestController::seasonQuestData()) {
      if (quest.ID != config.ID) continue;
      SeasonQuestSlot* slot = MakeSlot();
      if (!slot) return;
      slot->SetQuestData(quest, config);
      slot->UpdateQuest();
      slots_.push_back(slot);
      if (quest.isBattlePass) premium.push_back(slot);
    }
  }
  // UpdateQuest has moved finished quests to the front, premium ones included, so this must come
  // after the loop. Free A and finished B, then premium P and finished Q, stand as Q, B, A, P
  // after it and as B, A, P, Q once P and Q have moved to the end.
  for (SeasonQuestSlot* slot : premium) slot->transform().SetAsLastSibling();
  // Blank slots from an earlier build would otherwise stand before the new quests, so they are
  // replaced at the end of the row.
  for (SeasonQuestSlot* slot : blankSlots_) engine::Destroy(slot->gameObject());
  blankSlots_.clear();
  for (int i = 0; i < kBlankSlots; ++i) {
    SeasonQuestSlot* slot = MakeSlot();
    if (!slot) return;
    slot->SetAsBlank();
    blankSlots_.push_back(slot);
  }
  // Scrolls back to the start sideways and leaves the vertical position alone.
  contentRT_->set_anchoredPosition(engine::Vector2(0, contentRT_->anchoredPosition().y));
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*contentRT_);
}

void SeasonQuestsPanel::UpdateQuests() {
  const std::vector<SeasonQuestData>& inPlay = QuestController::seasonQuestData();
  for (SeasonQuestSlot* slot : slots_) {
    // A claimed quest has left the list; its slot stays empty until the next build.
    const int ID = slot->questData().ID;
    const auto quest = std::find_if(inPlay.begin(), inPlay.end(), [ID](const SeasonQuestData& q) { return q.ID == ID; });
    if (quest == inPlay.end()) continue;
    // The configuration passed here is the slot's own, so only the quest's state changes.
    slot->SetQuestData(*quest, slot->questConfig());
    slot->UpdateQuest();
  }
  // A finished tier moved to the front.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*contentRT_);
}

void SeasonQuestsPanel::UnlockBattlePassQuests() {
  // Goes to free quests too; each slot checks for itself whether it has a lock to lift.
  for (SeasonQuestSlot* slot : slots_) slot->UnlocBattlePassQuests();
}

void SeasonQuestsPanel::UpdateLanguage() {
  for (SeasonQuestSlot* slot : slots_) slot->UpdateLanguage();
}

}  // namespace progression
