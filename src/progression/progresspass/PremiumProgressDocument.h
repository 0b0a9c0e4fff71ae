#pragma once
#include <string>
#include <vector>

namespace progression {

// The premium progress pass as stored under "ProgressPassPremium":
// {"isPremium": 1 or 0, "collected_rewards": [IDs of the free rewards whose premium pair is collected]}.
struct PremiumProgressDocument {
  static constexpr const char* key = "ProgressPassPremium";

  bool isPremium = false;
  std::vector<int> collectedRewards;

  // Absent or empty text: not premium, nothing collected; text that does not read is logged and
  // read the same.
  static PremiumProgressDocument Read(const std::string& text);
  static PremiumProgressDocument Stored();
  std::string Write() const;
};

}  // namespace progression
