#pragma once
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/EffectNames.h"

namespace engine {
class DataReader;
}
namespace effects {
class GameEffect;
}

namespace core {

// The pool of random mutations (data/heroes/MutationsDataBase.json).
struct MutationsDataBase {
  std::vector<const effects::GameEffect*> mutations;

  static const MutationsDataBase& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("mutations", &MutationsDataBase::mutations, ReadEffectList),
    };
  }
};

}  // namespace core
