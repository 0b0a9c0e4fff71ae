#pragma once
#include "src/player/mutations/Mutation.h"

namespace player {

// Its effect applied once to the hero.
class MutationBaseParams final : public Mutation {
 public:
  void Init(const MutationDescription& description) override;
};

}  // namespace player
