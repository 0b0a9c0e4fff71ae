#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/progression/quests/QuestData.h"

namespace engine {
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace progression {

struct Quest;
struct QuestsConfig;

// One daily quest of the quests tab: its description, icon or hero portrait, token reward and
// progress, and the claim once it is complete. It shows the quest of its slot number.
class QuestSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void set_num(int num) { num_ = num; }
  int num() const { return num_; }

  void UpdateQuest(const QuestData& quest, const QuestsConfig& config);
  // Rebuilds the texts of the quest last shown in the current language.
  void UpdateLanguage();

 private:
  enum class State { empty, progress, complete };

  void OnGetRewardClick();
  void ShowState(State state);
  void SetIcon(const QuestData& quest);

  engine::Ref<engine::GameObject> progressBg_;
  engine::Ref<engine::GameObject> completeBg_;
  engine::Ref<engine::GameObject> emptyBg_;
  // The quest's icon, text and reward; an empty slot shows none of them.
  engine::Ref<engine::GameObject> face_;
  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::Image> heroIcon_;
  engine::Ref<engine::Text> description_;
  engine::Ref<engine::Text> reward_;
  engine::Ref<engine::Image> progressBar_;
  engine::Ref<engine::Text> progressText_;
  engine::Ref<engine::Text> getRewardText_;
  int num_ = 0;
  QuestData quest_;
  const Quest* questConfig_ = nullptr;
};

}  // namespace progression
