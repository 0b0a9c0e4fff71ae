#pragma once

namespace core {
struct ProgressReward;
}
namespace engine {
class Transform;
}

namespace progression {

// Grants a progress reward's gold and crystals, each flying from its picture (either may be none).
// False, logged, when the reward holds neither: the caller then does not report it collected.
bool GrantProgressResources(const core::ProgressReward& reward, const engine::Transform* goldFrom,
                            const engine::Transform* crystalsFrom);

}  // namespace progression
