#pragma once

namespace core {

// The base of the hero traits.
class HeroTrait {
 public:
  virtual ~HeroTrait() = default;
};

}  // namespace core
