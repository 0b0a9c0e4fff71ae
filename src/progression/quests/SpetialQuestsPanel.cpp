/*
 * Lists the special daily quests not yet collected and hides its title when there are none. A
 * quest data update rebuilds the list from scratch, while a claim takes out just the one slot
 * after a short delay. Both paths work on quests_, which holds the slots still open to a claim,
 * and both end by laying out the column again. Slots are identified by their index in
 * QuestController's list.
 */
#include "src/progression/quests/SpetialQuestsPanel.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTable.h"
#include "src/progression/QuestController.h"
#include "src/progression/quests/QuestData.h"
#include "src/progression/quests/QuestEvents.h"
#include "src/progression/quests/QuestSlot.h"
#include "src/progression/quests/QuestsConfig.h"

namespace progression {

void SpetialQuestsPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("title", &SpetialQuestsPanel::title_);
}

void SpetialQuestsPanel::Awake() {
  // The tab's column places what follows below however many slots the list holds.
  gameObject().AddComponent<engine::ContentSizeFitter>().set_verticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  subs_.Add<OnQuestsDataUpdateEvent>(this, &SpetialQuestsPanel::OnQuestsLoaded);
  subs_.Add<OnSpetialQuestRewardCollectEvent>(this, &SpetialQuestsPanel::OnRewardCollected);
  // Quests loaded before this panel woke are picked up here, since their update event has already
  // gone by.
  OnQuestsLoaded();
}

void SpetialQuestsPanel::OnDestroy() { subs_.Clear(); }

bool SpetialQuestsPanel::isTitleShown() const { return title_->activeSelf(); }

void SpetialQuestsPanel::OnQuestsLoaded() {
  for (QuestSlot* slot : quests_) engine::Destroy(slot->gameObject());
  quests_.clear();
  const QuestsConfig& config = questsConfig_ ? *questsConfig_ : QuestsConfig::Get();
  const auto& list = QuestController::questData();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i].isSpecial || list[i].isCollected) continue;
    engine::GameObject* made = engine::Layouts::Instantiate(kSlotTemplate, &transform());
    QuestSlot* slot = made ? made->GetComponent<QuestSlot>() : nullptr;
    if (!slot) {
      engine::Log::Error("SpetialQuestsPanel: no QuestSlot layout with its QuestSlot");
      break;
    }
    // The number is the index in the full quest list, not the position in this panel: special
    // quests at entries 2 and 4 get 2 and 4. OnRewardCollected finds the slot by the same number.
    slot->set_num(static_cast<int>(i));
    slot->UpdateQuest(list[i], config);
    quests_.push_back(slot);
  }
  title_->SetActive(!quests_.empty());
  RefreshLayout();
}

// The tab's column places what follows by this list's new height.
void SpetialQuestsPanel::RefreshLayout() {
  auto* column = dynamic_cast<engine::RectTransform*>(transform().parent());
  // A parent that is no RectTransform cannot be laid out, so the panel then lays out itself.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(column ? *column : *GetComponent<engine::RectTransform>());
}

void SpetialQuestsPanel::OnRewardCollected(const int& num) {
  const auto claimed = std::find_if(quests_.begin(), quests_.end(), [num](const QuestSlot* slot) { return slot->num() == num; });
  // A claim for a quest that has no slot here is ignored.
  if (claimed == quests_.end()) return;
  // Taken before the erase, which makes the iterator invalid.
  engine::Ref<engine::GameObject> slot((*claimed)->gameObject());
  quests_.erase(claimed);
  StartCoroutine(RemoveClaimed(slot));
}

engine::Routine SpetialQuestsPanel::RemoveClaimed(engine::Ref<engine::GameObject> slot) {
  co_await engine::WaitForSeconds{kClaimedSlotSeconds};
  // A rebuild in the meantime has destroyed it already.
  if (slot) engine::Destroy(*slot);
  co_await engine::NextFrame{};
  // Asked only after the waits, because a rebuild during them may have added new slots that still
  // need the title.
  if (quests_.empty()) title_->SetActive(false);
  RefreshLayout();
}

}  // namespace progression
