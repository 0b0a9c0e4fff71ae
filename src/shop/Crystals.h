#pragma once
#include <cstdint>
#include <string>

namespace shop {

// The crystal wallet's stored amounts: bought "Crystals" and earned "CrystalsEarned"; the player
// sees their sum. Writes are skipped when nothing changes.
class Crystals {
 public:
  static int GetEarnedCrystals();
  // A rise is reported to analytics as crystals earned from source.
  static void SetEarnedCrystals(int val, const std::string& source);
  static std::int64_t GetAllCrystals();
  // Reloads the shown total, then publishes CrystalsCountChangedEvent.
  static void UpdateCrystals();
  // The total the counters show.
  static std::int64_t curCount();
};

}  // namespace shop
