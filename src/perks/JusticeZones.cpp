/*
 * Keeps, for each of the two groups, the list of Angels whose zone holds the hero; Enter and Leave
 * change only that list, and the effect on the hero follows at the next Refresh.
 */
#include "src/perks/JusticeZones.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "src/core/pools/PoolsManager.h"

namespace perks {

// The pointer is an identity only and is never dereferenced. A repeated Enter adds nothing, so a
// single Leave is enough.
void JusticeZones::Enter(bool botAngels, const void* angel) {
  std::vector<const void*>& angels = groups_[botAngels].angels;
  if (std::find(angels.begin(), angels.end(), angel) == angels.end()) angels.push_back(angel);
}

void JusticeZones::Leave(bool botAngels, const void* angel) { std::erase(groups_[botAngels].angels, angel); }

void JusticeZones::Refresh(bool botAngels, const std::string& heroFx, const engine::GameObject* hero) {
  Group& group = groups_[botAngels];
  if (group.angels.empty()) {
    if (group.heroFx) core::PoolsManager::Despawn(group.heroFx.get());
    group.heroFx = {};
    return;
  }
  // A pool emptied by a scene change took the effect back.
  if ((group.heroFx && group.heroFx->activeSelf()) || heroFx.empty() || !hero) return;
  group.heroFx = core::PoolsManager::Inst(heroFx, hero->transform().position(), engine::Quaternion(1, 0, 0, 0));
}

}  // namespace perks
