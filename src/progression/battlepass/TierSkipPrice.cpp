#include "src/progression/battlepass/TierSkipPrice.h"

namespace progression {

std::optional<int> TierSkipPrice(float progress, int maxPrice) {
  // Single precision on purpose: 0.2 x 30 falls just below 6 and truncates to 5.
  const int needed = static_cast<int>((1.0f - progress) * static_cast<float>(maxPrice));
  for (int price = 10; price <= maxPrice; price += 10) {
    if (price >= needed) return price;
  }
  return std::nullopt;
}

}  // namespace progression
