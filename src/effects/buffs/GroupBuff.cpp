/*
 * Gives every linked buff to its own target, with the same source and owner, and keeps the
 * instances so that ForceStop can end them.
 */
#include "src/effects/buffs/GroupBuff.h"

#include "engine/DataAssets.h"
#include "src/effects/buffs/BuffAssets.h"

namespace effects {

void GroupBuff::LinkAssets(const engine::DataReader& entry, const BuffAssets& assets) {
  // Cleared first, so linking again does not double the list.
  group.clear();
  if (!entry.Has("group")) return;
  const engine::DataReader list = entry.Child("group");
  for (std::size_t i = 0; i < list.size(); ++i) group.push_back(assets.Ref(list.At(i)));
}

void GroupBuff::OnStart() {
  if (engine::GameObject* target = affectedObject()) {
    for (const BuffBase* buff : group) {
      // A null result means that buff was not given; the others still are.
      if (std::shared_ptr<BuffBase> given = BuffBase::AddBuff(*buff, *target, affectingObject(), GetOwner())) {
        groupInstanses_.push_back(std::move(given));
      }
    }
  }
  BuffBase::OnStart();
}

void GroupBuff::ForceStop() {
  for (const std::shared_ptr<BuffBase>& given : groupInstanses_) {
    // Some may have ended by themselves already, so only running ones are stopped.
    if (given->isRun()) given->ForceStop();
  }
  groupInstanses_.clear();
  BuffBase::ForceStop();
}

}  // namespace effects
