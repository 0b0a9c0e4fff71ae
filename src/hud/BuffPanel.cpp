#include "src/hud/BuffPanel.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/UiBuilder.h"
#include "src/hud/BuffSlot.h"

namespace hud {

BuffSlot* BuffPanel::AddSlot(const std::string& sprite) {
  auto& slot = engine::UiBuilder("BuffSlot", &transform()).object().AddComponent<BuffSlot>();
  slot.Build(sprite);
  slots_.push_back(&slot);
  return &slot;
}

void BuffPanel::RemoveSlot(BuffSlot* slot) {
  const auto found = std::find_if(slots_.begin(), slots_.end(), [slot](const auto& held) { return held.get() == slot; });
  if (!slot || found == slots_.end()) return;
  slots_.erase(found);
  engine::Destroy(slot->gameObject());
}

BuffSlot* BuffPanel::slot(std::size_t index) const { return index < slots_.size() ? slots_[index].get() : nullptr; }

}  // namespace hud
