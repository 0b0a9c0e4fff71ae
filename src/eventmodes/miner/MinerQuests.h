#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/eventmodes/miner/QuestRows.h"
#include "src/events/QuestGameEventQuestData.h"

namespace engine {
class GameObject;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine
namespace ui {
class Tab;
}

namespace eventmodes::miner {

// The daily quests tab of the miner window, with the countdown to the next draw. The window hands
// it its Tab: selecting the tab shows the page, the tab's badge counts what can be claimed.
class MinerQuests final : public engine::Component {
 public:
  static constexpr const char* kLayout = "MinerQuests";
  static constexpr const char* kTimerColor = "#FEE60BFF";

  static void BindWidgets(engine::WidgetTable& t);

  void SetTab(ui::Tab& tab);
  void SetQuests(const std::vector<events::QuestGameEventQuestData>& quests, std::function<void(int)> onClaim);
  void UpdateQuests(const std::vector<events::QuestGameEventQuestData>& quests);
  void UpdateTimer(engine::TimeSpan remaining);
  void UpdateNotification(const std::vector<events::QuestGameEventQuestData>& quests);
  engine::Vector3 GetAnimationStartPoint(int row) const;
  void Show();
  void Hide();

  const std::vector<engine::Ref<QuestSlot>>& slots() const { return rows_.slots(); }

 private:
  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::Transform> questSlotsParent_;
  engine::Ref<engine::Text> timer_;
  engine::Ref<ui::Tab> tab_;
  QuestRows rows_{false};
  // What the countdown shows, so the once-a-second refresh rebuilds it only when it changes.
  int shownFormat_ = -1;
  long long shownUnits_ = -1;
};

}  // namespace eventmodes::miner
