#pragma once
#include <vector>

#include "src/core/data/AddInventoryItemEffect.h"
#include "src/core/data/AssetRefs.h"
#include "src/perks/HeroStartPerk.h"

namespace perks {

// The own hero starts with these items in its inventory, in order; its scrolls start known.
class InventoryStartItemsPerk final : public HeroStartPerk {
 public:
  std::vector<const effects::AddInventoryItemEffect*> addItemEffects;

  void Impact(engine::GameObject& hero) const override;

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Req("addItemEffects", &InventoryStartItemsPerk::addItemEffects,
                    engine::EachOf(core::ReadEffectRefOf<effects::AddInventoryItemEffect>)),
    };
  }
};

}  // namespace perks
