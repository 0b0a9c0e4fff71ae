#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/eventmodes/miner/QuestRows.h"
#include "src/events/QuestGameEventQuestData.h"

namespace engine {
class GameObject;
class LocalizedText;
class Transform;
class WidgetTable;
}  // namespace engine
namespace ui {
class Tab;
}

namespace eventmodes::miner {

// The weekly quests tab of the miner window. Its title's term, set in the layout, also names the
// tab it is handed.
class MinerWeeklyQuests final : public engine::Component {
 public:
  static constexpr const char* kLayout = "MinerWeeklyQuests";

  static void BindWidgets(engine::WidgetTable& t);

  void SetTab(ui::Tab& tab);
  void SetQuests(const std::vector<events::QuestGameEventQuestData>& quests, std::function<void(int)> onClaim);
  // Also rewrites each reward: a claimed levelled quest pays its next level's.
  void UpdateQuests(const std::vector<events::QuestGameEventQuestData>& quests);
  void UpdateNotification(const std::vector<events::QuestGameEventQuestData>& quests);
  engine::Vector3 GetAnimationStartPoint(int row) const;
  void Show();
  void Hide();

  const std::vector<engine::Ref<QuestSlot>>& slots() const { return rows_.slots(); }

 private:
  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::Transform> questSlotsParent_;
  engine::Ref<engine::LocalizedText> title_;
  engine::Ref<ui::Tab> tab_;
  QuestRows rows_{true};
};

}  // namespace eventmodes::miner
