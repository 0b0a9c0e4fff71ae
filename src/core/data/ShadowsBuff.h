#pragma once
#include <string>

namespace effects {

// The buff asset that the witch's trait gives to the shadows it raises.
class ShadowsBuff {
 public:
  std::string name;
};

}  // namespace effects
