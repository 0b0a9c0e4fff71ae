#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/AssetRefs.h"
#include "src/core/data/ItemDescription.h"

namespace effects {
class GameEffect;
}

namespace items {

// A vessel that stores up to value heal runes: icons[n] shows it holding n, gameEffect is applied
// per stored rune on use, hearRuneEffect is the rune pick-up's effect that fills it.
class VesselOfLifeDescription final : public ItemDescription {
 public:
  std::vector<std::string> icons;
  const effects::GameEffect* gameEffect = nullptr;
  const effects::GameEffect* hearRuneEffect = nullptr;

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Req("icons", &VesselOfLifeDescription::icons),
        engine::Req("gameEffect", &VesselOfLifeDescription::gameEffect, core::ReadEffectRef),
        engine::Req("hearRuneEffect", &VesselOfLifeDescription::hearRuneEffect, core::ReadEffectRef),
    };
  }
  std::string_view GetItemScriptName() const override { return "VesselOfLifeController"; }
};

}  // namespace items
