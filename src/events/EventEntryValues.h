#pragma once
#include <string_view>

#include "engine/DataAssets.h"
#include "engine/DateTime.h"

namespace events {

// Values of an events configuration entry. The server writes every number of an entry as a JSON
// integer, so a value with a decimal point (5.0 included) is refused: it fails the read with a
// DataError naming the key, like every other wrong value.
int RequiredInt(const engine::DataReader& entry, std::string_view key);
int IntOr(const engine::DataReader& entry, std::string_view key, int fallback);
// A "dd.MM.yyyy" day, as the start (00:00) of that day.
engine::DateTime RequiredDate(const engine::DataReader& entry, std::string_view key);

}  // namespace events
