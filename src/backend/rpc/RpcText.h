#pragma once
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace backend {

// The wire text of a JSON value: compact, members in order, and every character outside 32..126
// escaped ("\n" and its kin as two characters, the rest as \u and a lowercase UTF-16 unit).
// Invalid UTF-8 is sent as U+FFFD rather than failing.
std::string WriteRpcText(const engine::Json& value);

// Parses a reply text; a discarded value when it is not JSON.
engine::Json ReadRpcText(std::string_view text);

// The text form of a reply's "id": a string as it is, null as empty, anything else as JSON.
std::string RpcIdText(const engine::Json& id);

}  // namespace backend
