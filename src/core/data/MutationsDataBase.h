#pragma once
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/ApplyMutationEffect.h"
#include "src/core/data/AssetRefs.h"

namespace core {

// The pool of random mutations (data/heroes/MutationsDataBase.json): mutation effects only.
struct MutationsDataBase {
  std::vector<const effects::ApplyMutationEffect*> mutations;

  static const MutationsDataBase& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("mutations", &MutationsDataBase::mutations, engine::EachOf(ReadEffectRefOf<effects::ApplyMutationEffect>)),
    };
  }
};

}  // namespace core
