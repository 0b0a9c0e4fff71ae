#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Json.h"

namespace server {

constexpr std::size_t kMaxTextBytes = 256;  // ids, keys, rank names and values

// The result object of a method: "code", 0 for success, and "data".
engine::Json Result(int code, engine::Json data = nullptr);

// Positional parameters; each throws RpcFault (invalid params) when missing or of the wrong shape.
const engine::Json& Param(const engine::Json& params, std::size_t index);
// A string of 1 to kMaxTextBytes bytes.
std::string Text(const engine::Json& params, std::size_t index);
// An event's number as decimal digits.
std::string EventNumber(const engine::Json& params, std::size_t index);
// A JSON integer from min to max; text and numbers with a decimal point are refused.
std::int64_t WholeNumber(const engine::Json& params, std::size_t index, std::int64_t min, std::int64_t max);

}  // namespace server
