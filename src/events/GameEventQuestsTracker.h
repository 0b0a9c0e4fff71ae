#pragma once
#include <memory>

#include "engine/Component.h"
#include "src/events/QuestsGameEventData.h"

namespace events {

// Counts the running quests event's progress from what happens in runs and menus, on this
// client's bus only, and asks for a save at most once a second of game time. Kept beside the
// quests event controller.
class GameEventQuestsTracker final : public engine::Component {
 public:
  void SetQuestsData(std::shared_ptr<QuestsGameEventData> data) { questsGameEventData_ = std::move(data); }
  const std::shared_ptr<QuestsGameEventData>& questsData() const { return questsGameEventData_; }

 private:
  std::shared_ptr<QuestsGameEventData> questsGameEventData_;
};

}  // namespace events
