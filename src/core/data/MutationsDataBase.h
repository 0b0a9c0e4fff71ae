#pragma once
#include <vector>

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
  static MutationsDataBase FromData(const engine::DataReader& reader);
};

}  // namespace core
