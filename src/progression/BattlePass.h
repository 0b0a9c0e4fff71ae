#pragma once

namespace progression {

// The season pass the player progresses through.
class BattlePass {
 public:
  static constexpr const char* battlePassKey = "BattlePass";

  // The premium pass is owned: the server-synced "BattlePass" reads 1.
  static bool IsBattlePassActive();
};

}  // namespace progression
