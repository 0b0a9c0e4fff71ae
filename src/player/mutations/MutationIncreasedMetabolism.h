#pragma once
#include "src/player/mutations/Mutation.h"

namespace player {

// Raises the hero's heal amplification by a fraction, kept in one perk.
class MutationIncreasedMetabolism final : public Mutation {
 public:
  void Init(const MutationDescription& description) override;
};

}  // namespace player
