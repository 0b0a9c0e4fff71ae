#pragma once
#include <string_view>
#include <vector>

namespace engine {
class DataReader;
}
namespace effects {
class GameEffect;
}

namespace core {

// A list of effect asset names, each resolved; an unknown name fails the file.
std::vector<const effects::GameEffect*> ReadEffectList(const engine::DataReader& list);

}  // namespace core
