#pragma once
#include <string>

namespace bots {

// The bot heroes' behaviour tasks under the names the tree files give them, and the trees.
struct BotTasks {
  // Idempotent; the bot component calls it before its tree loads.
  static void Register();
  // The tree of a behaviour number, under data/.
  static std::string TreeFile(int behavior);
};

}  // namespace bots
