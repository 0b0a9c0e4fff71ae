#pragma once
#include "engine/Ref.h"
#include "src/progression/quests/QuestCard.h"
#include "src/progression/quests/QuestData.h"

namespace progression {

struct Quest;
struct QuestsConfig;

// One daily or special quest of the quests tab: its description, icon or hero portrait, token reward and
// progress, and the claim once it is complete. It shows the quest of its slot number.
class QuestSlot final : public QuestCard {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void set_num(int num) { num_ = num; }
  int num() const { return num_; }

  void UpdateQuest(const QuestData& quest, const QuestsConfig& config);
  // Rebuilds the texts of the quest last shown in the current language.
  void UpdateLanguage();

 private:
  void OnGetRewardClick();
  // Goes to the quest's map or mode; a mode still locked, or a time-mode quest without a running
  // heroic challenge, goes nowhere.
  void OnSlectMapClick();
  void SetIcon(const QuestData& quest);

  engine::Ref<engine::GameObject> selectMapButton_;

  int num_ = 0;
  QuestData quest_;
  const Quest* questConfig_ = nullptr;
};

}  // namespace progression
