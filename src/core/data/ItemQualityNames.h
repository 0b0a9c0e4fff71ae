#pragma once
#include <optional>
#include <string_view>

#include "src/core/data/ItemEnums.h"

namespace core {

// The member name of a quality ("epic"), and back; none for a name that is no member.
std::string_view ItemQualityName(ItemQuality quality);
std::optional<ItemQuality> ItemQualityByName(std::string_view name);

}  // namespace core
