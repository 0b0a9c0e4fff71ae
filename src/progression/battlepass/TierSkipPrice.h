#pragma once
#include <optional>

namespace progression {

// The crystals a tier skip costs once progress (0..1) of the tier's tokens are banked: the first
// step of 10 not below what is left of maxPrice; none when no step up to maxPrice covers it.
std::optional<int> TierSkipPrice(float progress, int maxPrice);

}  // namespace progression
