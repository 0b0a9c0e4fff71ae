#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace hud {

class BuffSlot;

// The row of buff icons on the own hero's bar. The hero's buffs take and give back their slots
// (CurrentBuffs::AddSlot, RemoveSlot) and drive each slot's fill while they run. The icons are
// children of the panel, which may be hidden with its bar.
class BuffPanel final : public engine::Component {
 public:
  // A new icon with the sprite, after the others.
  BuffSlot* AddSlot(const std::string& sprite);
  // Unlisted at once, destroyed at the frame's end; a slot of another panel is left alone.
  void RemoveSlot(BuffSlot* slot);

  std::size_t slotCount() const { return slots_.size(); }
  BuffSlot* slot(std::size_t index) const;

 private:
  std::vector<engine::Ref<BuffSlot>> slots_;
};

}  // namespace hud
