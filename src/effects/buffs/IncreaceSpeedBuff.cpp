/*
 * Multiplies the target's speed while it runs by adding a modifier to its speed stat.
 */
#include "src/effects/buffs/IncreaceSpeedBuff.h"

#include "src/player/stats/PlayerParams.h"

namespace effects {

void IncreaceSpeedBuff::OnStart() {
  if (player::PlayerParams* params = player::PlayerParams::GetPlayerParams(affectedObject())) {
    // Each start adds one more modifier, so the handles are gathered in a list and the end removes
    // them all.
    handles_.push_back(params->speed.AddMultValue(speedMult));
  }
  BuffBase::OnStart();
}

void IncreaceSpeedBuff::OnEnd() {
  if (player::PlayerParams* params = player::PlayerParams::GetPlayerParams(affectedObject())) {
    for (int handle : handles_) params->speed.RemoveMultValue(handle);
  }
  handles_.clear();
  BuffBase::OnEnd();
}

}  // namespace effects
