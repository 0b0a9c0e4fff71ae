#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine

namespace events {

struct QuestsGameEventData;
class QuestEventRewardSlot;

// The quests event window's points track: the shown total beside the event's coin and the reward
// slots in order, each with its bar towards the next. Landing coins raise the total and fill the
// bars; the controller's update then sets the exact state.
class QuestsEventRewardsPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void InstantiateSlots(const std::shared_ptr<QuestsGameEventData>& data);
  void UpdateUI(const std::shared_ptr<QuestsGameEventData>& data);
  void AddProgressUI(float price);

  bool built() const { return built_; }
  float totalPoints() const { return totalPoints_; }
  const std::vector<engine::Ref<QuestEventRewardSlot>>& slots() const { return slots_; }
  engine::Transform& coinTransform() const;

 private:
  // Walks the slots up to the first one not reached at points; reached ones get markReached.
  template <class F>
  void Walk(float points, F markReached);
  void ShowTotal(float total);

  std::string slotPrefab_ = "QuestEventRewardSlot";
  engine::Ref<engine::RectTransform> content_;
  engine::Ref<engine::Text> totalPointsText_;
  engine::Ref<engine::Image> coinImage_;
  std::vector<engine::Ref<QuestEventRewardSlot>> slots_;
  float totalPoints_ = 0;
  bool built_ = false;
};

}  // namespace events
