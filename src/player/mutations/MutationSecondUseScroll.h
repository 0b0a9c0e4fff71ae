#pragma once
#include "src/player/mutations/SecondUseMutation.h"

namespace core {
struct InventoryItemUseEventArgs;
}

namespace player {

// Every scroll of the run's set the player reads works once more after the delay, once for each
// place the set holds it.
class MutationSecondUseScroll final : public SecondUseMutation {
 public:
  void Init(const MutationDescription& description) override;

 private:
  void OnGameEffectApply(core::InventoryItemUseEventArgs* const& args);
};

}  // namespace player
