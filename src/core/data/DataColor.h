#pragma once
#include "engine/Color.h"

namespace engine {
class DataReader;
}

namespace core {

// A 32-bit colour authored as [r, g, b, a] bytes.
engine::Color ReadColor32(const engine::DataReader& reader);

}  // namespace core
