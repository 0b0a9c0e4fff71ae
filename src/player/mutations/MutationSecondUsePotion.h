#pragma once
#include "engine/Ref.h"
#include "src/player/mutations/SecondUseMutation.h"

namespace core {
struct InventoryItemUseEventArgs;
}
namespace effects {
class CurrentBuffs;
}

namespace player {

// Every potion the player drinks works once more after the delay, while the hero has room for
// another potion buff when it is drunk.
class MutationSecondUsePotion final : public SecondUseMutation {
 public:
  void Init(const MutationDescription& description) override;

 private:
  void OnPotionApply(core::InventoryItemUseEventArgs* const& args);

  engine::Ref<effects::CurrentBuffs> buffs_;
};

}  // namespace player
