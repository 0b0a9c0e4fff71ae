/*
 * Puts a hero model into the lowest free slot of a fixed array and returns its index, which later
 * reads or frees that slot.
 */
#include "src/hud/PlayersPanelModels.h"

namespace hud {

int PlayersPanelModels::SetPlayerModel(const std::string& model) {
  for (int i = 0; i < kSlots; ++i) {
    std::optional<std::string>& slot = slots_[static_cast<std::size_t>(i)];
    if (slot) continue;
    slot = model;
    return i;
  }
  return -1;
}

void PlayersPanelModels::DeletePlayerModel(int slot) {
  if (slot < 0 || slot >= kSlots) return;
  slots_[static_cast<std::size_t>(slot)].reset();
}

const std::optional<std::string>& PlayersPanelModels::model(int slot) const {
  // The result is a reference, so the out-of-range answer needs an object that outlives the call.
  static const std::optional<std::string> kNone;
  if (slot < 0 || slot >= kSlots) return kNone;
  return slots_[static_cast<std::size_t>(slot)];
}

}  // namespace hud
