#pragma once
#include <vector>

namespace engine {

// An authored curve: keys with slopes, Hermite-interpolated; held flat outside its keys.
class EaseCurve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
  };
  EaseCurve() = default;
  explicit EaseCurve(std::vector<Key> keys);  // sorted by time here

  float Evaluate(float time) const;  // 0 for a curve without keys
  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
};

}  // namespace engine
