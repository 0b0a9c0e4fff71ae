#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace heroes {

class TalentSlot;

// A talent cell's row of level pips, made from talentSlotPrefab under its own object: one pip a
// level, the learned ones lit.
class TalentsSlotsController final : public engine::Component {
 public:
  static constexpr const char* kTalentSlotPrefab = "TalentPip";

  // A new row of maxCount pips, in order.
  void InstanceSlots(int maxCount);
  // Makes the pips when there are none yet, then lights the first count.
  void SetSlots(int maxCount, int count);

  const std::vector<engine::Ref<TalentSlot>>& slots() const { return slots_; }

 private:
  std::vector<engine::Ref<TalentSlot>> slots_;
  bool made_ = false;
};

}  // namespace heroes
