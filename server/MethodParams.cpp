/*
 * Checks and unpacks a call's positional parameters and builds its result object. The typed
 * readers go through Param, which refuses an index past the end, and then check the value's shape;
 * a mismatch ends in Invalid, whose RpcFault names the parameter's zero-based index.
 */
#include "server/MethodParams.h"

#include <utility>

#include "server/RpcFault.h"

namespace server {

namespace {

[[noreturn]] void Invalid(std::size_t index, const std::string& what) {
  throw RpcFault(RpcFault::kInvalidParams, "parameter " + std::to_string(index) + " " + what);
}

}  // namespace

engine::Json Result(int code, engine::Json data) {
  engine::Json result = engine::Json::object();
  result["code"] = code;
  result["data"] = std::move(data);
  return result;
}

const engine::Json& Param(const engine::Json& params, std::size_t index) {
  if (index >= params.size()) Invalid(index, "is missing");
  return params[index];
}

std::string Text(const engine::Json& params, std::size_t index) {
  const engine::Json& value = Param(params, index);
  if (!value.is_string()) Invalid(index, "must be a string");
  std::string text = value.get<std::string>();
  if (text.empty() || text.size() > kMaxTextBytes) Invalid(index, "must have 1 to " + std::to_string(kMaxTextBytes) + " bytes");
  return text;
}

std::string EventNumber(const engine::Json& params, std::size_t index) {
  std::string number = Text(params, index);
  // Text has already refused an empty string, so there is at least one digit here; leading zeros
  // stay.
  if (number.find_first_not_of("0123456789") != std::string::npos) Invalid(index, "must be an event number's digits");
  return number;
}

std::int64_t WholeNumber(const engine::Json& params, std::size_t index, std::int64_t min, std::int64_t max) {
  const engine::Json& value = Param(params, index);
  // An unsigned value above max is refused before the signed read, where 2^63 would turn negative
  // and could pass for a number in range.
  if (!value.is_number_integer() || (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(max))) {
    Invalid(index, "must be a whole number");
  }
  const std::int64_t number = value.get<std::int64_t>();
  if (number < min || number > max) Invalid(index, "must be from " + std::to_string(min) + " to " + std::to_string(max));
  return number;
}

}  // namespace server
