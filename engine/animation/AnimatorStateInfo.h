#pragma once
#include <string>
#include <string_view>

namespace engine {

// A layer's current state as the animator reports it.
struct AnimatorStateInfo {
  std::string name;
  int shortNameHash = 0;
  float length = 0;          // seconds at the animator's current speed
  float normalizedTime = 0;  // 1 per full play; keeps growing while a state loops
  bool loop = false;

  bool IsName(std::string_view stateName) const { return name == stateName; }
};

}  // namespace engine
