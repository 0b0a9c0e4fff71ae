#pragma once
#include "src/player/mutations/Mutation.h"

namespace player {

// A perk for the local player's hero; the mana-cost refund perk makes the skill controller give
// back a share of an advanced skill's cost.
class MutationAdvanceSkillManaCostReduce final : public Mutation {
 public:
  void Init(const MutationDescription& description) override;
};

}  // namespace player
