#pragma once
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/events/QuestGameEventQuestData.h"

namespace engine {
class Transform;
}
namespace ui {
class Tab;
}

namespace eventmodes::miner {

class QuestSlot;

// The rows of a daily or a weekly quests tab, in quest order. The two tabs differ only in the
// reward shown (the daily pool's flat points, the weekly quest's level) and in the full row's count.
class QuestRows {
 public:
  explicit QuestRows(bool weekly) : weekly_(weekly) {}

  // Rebuilds one row per quest under parent, then refreshes them.
  void Set(engine::Transform& parent, const std::vector<events::QuestGameEventQuestData>& quests,
           const std::function<void(int)>& onClaim);
  // The same list in the same order: buttons, progress, and claimable rows first, claimed ones last.
  void Update(const std::vector<events::QuestGameEventQuestData>& quests);
  // The tab's badge counts the quests that can be claimed.
  static void UpdateNotification(ui::Tab* tab, const std::vector<events::QuestGameEventQuestData>& quests);
  // Where the row's reward is; the origin for a row that does not exist.
  engine::Vector3 GetAnimationStartPoint(int row) const;

  const std::vector<engine::Ref<QuestSlot>>& slots() const { return slots_; }

 private:
  int RewardOf(const events::QuestGameEventQuestData& quest) const;

  bool weekly_;
  std::vector<engine::Ref<QuestSlot>> slots_;
};

}  // namespace eventmodes::miner
