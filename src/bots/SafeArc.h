#pragma once
#include <array>
#include <cstdint>

namespace bots {

// The 72 directions of a bot's look around, 5 degrees apart from 0 (the forward axis +z), and the
// middle of their widest run of safe directions.
class SafeArc {
 public:
  static constexpr int kAngles = 72;
  static constexpr float kStep = 5.0f;
  enum class Way : std::uint8_t { blocked, dangerous, safe };

  // Runs never wrap from 355 to 0; a strictly longer run wins, so of equal runs the lower one.
  // 0 when no direction is safe.
  static float BestMiddle(const std::array<Way, kAngles>& ways);
};

}  // namespace bots
