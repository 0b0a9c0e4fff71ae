#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class Transform;
class WidgetTable;
}  // namespace engine

namespace progression {

class QuestSlot;
class SeasonQuestsPanel;
struct QuestsConfig;

// The quests tab of the battle pass window: the daily quests in a two-slot or a four-slot layout,
// chosen by the A/B count of daily quests, the labels of the time to the next quests, and the
// season quests list, which it passes the quest events on to.
class QuestsPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  // Another definitions table than the shipped one.
  void set_questsConfig(const QuestsConfig& config) { questsConfig_ = &config; }

  void Awake() override;

  // Refills the slots, then tells the tab's timers and marks that it opened.
  void Show();
  void Hide();
  bool isShown() const;
  // Slot i of the layout in use shows entry i of the quest list.
  void UpdateQuests();

  const std::vector<QuestSlot*>& shownSlots() const;
  // Where the special and season lists go, below the daily slots.
  engine::Transform* lists() const;

 private:
  void MakeSlots(engine::Transform& into, int count, std::vector<QuestSlot*>& slots);
  bool UsesTwoSlots() const;
  SeasonQuestsPanel* seasonQuestsPanel() const;
  void OnLanguageChange();
  void OnQuestsDataUpdate();
  void OnSeasonQuestsLoad(const bool& isNewSeason);
  void OnBattlePassActive(const bool& explorer);

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::RectTransform> viewport_;
  engine::Ref<engine::RectTransform> content_;
  engine::Ref<engine::GameObject> twoQuestsPanel_;
  engine::Ref<engine::GameObject> fourQuestsPanel_;
  std::vector<QuestSlot*> twoQuests_;
  std::vector<QuestSlot*> fourQuests_;
  const QuestsConfig* questsConfig_ = nullptr;
  core::Subscriptions subs_;
};

}  // namespace progression
