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

// A list field of effect asset names, each resolved; an unknown name fails the file.
std::vector<const effects::GameEffect*> ReadEffectList(const engine::DataReader& reader, std::string_view field);

}  // namespace core
