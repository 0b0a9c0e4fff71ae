#pragma once
#include <string>

namespace engine {
class Rng;
}

namespace bots {

// A designer tool: writes one behaviour (the behaviours text's format) with a drawn level for each
// chosen boss and jinn; the last boss is always in it.
class BotBehaviorGenerator {
 public:
  bool boss1 = false;
  bool boss2 = false;
  bool boss3 = false;
  bool jinn1 = false;
  bool jinn2 = false;
  bool jinn3 = false;
  std::string json;

  void GenerateBehaviorConfig(engine::Rng& rng);
};

}  // namespace bots
