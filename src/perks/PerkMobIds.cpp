/*
 * Turns mobs into network view ids for a remote call, and an id back into a mob. The packed list
 * can be shorter than the input, so its positions must not be matched with the input's.
 */
#include "src/perks/PerkMobIds.h"

#include <limits>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/player/health/MobHealth.h"

namespace perks {

void PerkMobIds::Pack(const std::vector<player::MobHealth*>& mobs, std::vector<std::int32_t>& out) {
  out.clear();
  for (player::MobHealth* mob : mobs) {
    const auto* view = mob ? mob->GetComponent<realtime::NetworkView>() : nullptr;
    if (!view) continue;
    // 32767 still passes; 32768 would wrap to -32768 in 16 bits.
    if (view->viewID() > std::numeric_limits<std::int16_t>::max()) {
      engine::Log::Error("mob view id " + std::to_string(view->viewID()) + " does not fit a perk's mob list");
      continue;
    }
    out.push_back(view->viewID());
  }
}

// Also gives null when the view exists but its object has no MobHealth, so callers must check.
player::MobHealth* PerkMobIds::Find(std::int32_t viewId) {
  realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(viewId);
  return view ? view->GetComponent<player::MobHealth>() : nullptr;
}

}  // namespace perks
