#pragma once
#include "src/core/data/AssetRefs.h"
#include "src/core/data/MutationDescription.h"

namespace player {

// An effect applied once to the hero when the mutation comes.
class MutationBaseParamsDescription final : public MutationDescription {
 public:
  const effects::GameEffect* gameEffect = nullptr;

  static constexpr auto OwnFields() {
    return engine::FieldTable{engine::Req("gameEffect", &MutationBaseParamsDescription::gameEffect, core::ReadEffectRef)};
  }
  std::string_view GetMutationScriptName() const override { return "MutationBaseParams"; }
};

}  // namespace player
