#pragma once
#include <cstdint>

namespace shop {

// The gold wallet's stored amounts: the balance "Gold" and "LevelGold", the gold account level-ups
// granted and the wallet has not banked yet. Writes are skipped when nothing changes.
class Gold {
 public:
  static std::int64_t GetCurrentGold();
  static int GetLevelGold();
  static void SetLevelGold(int val);
};

}  // namespace shop
