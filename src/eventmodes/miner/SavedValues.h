#pragma once
#include <cstdint>
#include <string_view>

#include "engine/DataAssets.h"
#include "engine/DateTime.h"
#include "engine/Json.h"

namespace eventmodes::miner {

// A stored date-time as Unix seconds of its clock value; a number no date can hold fails the read.
engine::DateTime ReadUnixTime(const engine::DataReader& record, std::string_view key);
std::int64_t UnixTime(engine::DateTime time);
// Stored flags are the numbers 1 and 0.
inline int Flag(bool value) { return value ? 1 : 0; }

}  // namespace eventmodes::miner
