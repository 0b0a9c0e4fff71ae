#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Transform;
class WidgetTable;
}  // namespace engine

namespace progression {

class QuestSlot;
struct QuestsConfig;

// The quests tab of the battle pass window: the daily quests in a two-slot or a four-slot layout,
// chosen by the A/B count of daily quests, and the labels of the time to the next quests.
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

 private:
  void MakeSlots(engine::Transform& into, int count, std::vector<QuestSlot*>& slots);
  bool UsesTwoSlots() const;
  void OnLanguageChange();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::GameObject> twoQuestsPanel_;
  engine::Ref<engine::GameObject> fourQuestsPanel_;
  std::vector<QuestSlot*> twoQuests_;
  std::vector<QuestSlot*> fourQuests_;
  const QuestsConfig* questsConfig_ = nullptr;
  core::Subscriptions subs_;
};

}  // namespace progression
