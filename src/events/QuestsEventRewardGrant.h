#pragma once

namespace engine {
class Transform;
}

namespace events {

struct QuestsEventReward;

// Grants one reward of the quests event's points track by its kind, flying from `from` (may be
// none). Returns false when it grants nothing (no kind, a missing chest, hero or skin).
bool GrantQuestsEventReward(const QuestsEventReward& reward, const engine::Transform* from);

}  // namespace events
