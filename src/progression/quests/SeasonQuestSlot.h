#pragma once
#include "engine/Ref.h"
#include "src/progression/quests/QuestCard.h"
#include "src/progression/quests/SeasonQuestConfig.h"
#include "src/progression/quests/SeasonQuestData.h"

namespace engine {
class Button;
class GameObject;
class WidgetTable;
}  // namespace engine

namespace progression {

// One season quest of the quests tab: its current tier's description, icon or hero portrait, token
// reward and progress, the claim of a finished tier, and a lock while it waits for the premium pass.
// A blank one only fills the list's end.
class SeasonQuestSlot final : public QuestCard {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // Keeps copies: the claim removes the quest from the quests' list.
  void SetQuestData(const SeasonQuestData& quest, const SeasonQuestConfig& config);
  const SeasonQuestData& questData() const { return quest_; }
  const SeasonQuestConfig& questConfig() const { return config_; }
  // False for a blank slot.
  bool hasQuest() const { return hasQuest_; }
  // Shows the current tier; a quest past its last tier hides the slot.
  void UpdateQuest();
  void UpdateLanguage();
  void SetAsBlank();
  void UnlocBattlePassQuests();

 private:
  void OnGetRewardClick();
  // Goes to the quest's map, or to the best unlocked world it may be played on; a locked map or a
  // premium quest without the pass goes nowhere.
  void OnSlectMapClick();

  engine::Ref<engine::Button> getRewardButton_;
  engine::Ref<engine::Button> selectMapButton_;
  engine::Ref<engine::GameObject> battlePassPanel_;
  SeasonQuestData quest_;
  SeasonQuestConfig config_;
  bool hasQuest_ = false;
};

}  // namespace progression
