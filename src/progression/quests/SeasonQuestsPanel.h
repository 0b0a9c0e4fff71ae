#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class RectTransform;
class ScrollRect;
class WidgetTable;
}  // namespace engine

namespace progression {

class SeasonQuestSlot;
struct SeasonQuestsConfig;

// The quests tab's sideways list of the season's quests: the free ones in the configuration's
// order, then the premium pass's, then three blank slots. Built once per season; the quest events
// the tab hears refresh it.
class SeasonQuestsPanel final : public engine::Component {
 public:
  static constexpr int kBlankSlots = 3;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  // A new season starts the list over; otherwise a built list stays.
  void InstantiateQuests(const SeasonQuestsConfig& configs, bool isNewSeason);
  void UpdateQuests();
  void UnlockBattlePassQuests();
  void UpdateLanguage();

  const std::vector<SeasonQuestSlot*>& slots() const { return slots_; }
  const std::vector<SeasonQuestSlot*>& blankSlots() const { return blankSlots_; }

 private:
  static constexpr const char* kSlotTemplate = "SeasonQuestSlot";

  SeasonQuestSlot* MakeSlot();

  engine::Ref<engine::RectTransform> viewport_;
  engine::Ref<engine::RectTransform> contentRT_;
  engine::Ref<engine::ScrollRect> scroll_;
  std::vector<SeasonQuestSlot*> slots_;
  std::vector<SeasonQuestSlot*> blankSlots_;
};

}  // namespace progression
